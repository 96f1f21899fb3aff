// The nodes of a model tree: BnsNodes that stand for GIM elements, and grouping nodes between them. Their data are
// their own, so several trees can show one model.
#pragma once

#include "host/data_model/bns_node.h"
#include "host/gim/wrappers/gim_base.h"

namespace model_key {
inline const CString kName = u"模型名称"_s;
inline const CString kDisplay = u"Display"_s;   ///< whether the node is listed
inline const CString kExpanded = u"IsExpand"_s; ///< whether its children are shown
inline const CString kRootType = u"RootType"_s; ///< a GimRootType
} // namespace model_key

/// Tags of the nodes that group a substation's systems. Those that group wires carry gim_tag::kWireGroup and, for one
/// type, gim_tag::kWireSubDevice.
namespace model_tag {
inline constexpr int kFirstLevelGroup = 1;
inline constexpr int kSecondLevelGroup = 2;
} // namespace model_tag

/// These append a listed node that has its parent's root type.
BnsNode& AddElementNode(KNode& parent, const CGimBase& element, const CString& name);
BnsNode& AddGroupNode(KNode& parent, int tag, const CString& name);

bool IsGroupNode(KNode& node);
/// A wire has a node, but no name and no row.
bool IsWireNode(KNode& node);

/// The elements that nodes stand for.
std::vector<KNode*> ElementsOf(std::ranges::input_range auto&& nodes)
{
    std::vector<KNode*> elements;
    for (const auto& node : nodes)
        elements.push_back(CGimBase(node).get());
    return elements;
}

/// Lists the nodes whose names contain the text, with their ancestors, and no others. Answers whether there are any.
bool FilterModelTree(KNode& node, const CString& text);
void RestoreFullTree(KNode& root);

/// Expands the node and so many levels below it, and collapses the rest.
void ExpandLevels(KNode& node, int levels);
inline constexpr int kAllLevels = std::numeric_limits<int>::max();
