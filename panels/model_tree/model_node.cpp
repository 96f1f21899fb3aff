/*
 * Creates tree nodes, either for an element or for a bare tag, and sets the flags that decide
 * which rows are listed and which are open. Filtering and expanding only rewrite these flags, so
 * the tree keeps its nodes.
 */
#include "panels/model_tree/model_node.h"

namespace {

BnsNode& Append(KNode& parent, std::unique_ptr<BnsNode> node, const CString& name)
{
    node->SetData(model_key::kName, name);
    node->SetData(model_key::kDisplay, true);
    node->SetData(model_key::kRootType, parent.GetData(model_key::kRootType));
    // The parent takes ownership; the reference is good for as long as the node stays in the tree.
    return *parent.InsertNode(std::move(node));
}

} // namespace

BnsNode& AddElementNode(KNode& parent, const CGimBase& element, const CString& name)
{
    return Append(parent, std::make_unique<BnsNode>(element.get()), name);
}

BnsNode& AddGroupNode(KNode& parent, int tag, const CString& name)
{
    return Append(parent, std::make_unique<BnsNode>(tag), name);
}

bool IsGroupNode(KNode& node)
{
    // A node made from a tag alone is its own object.
    return BnsNode::ObjectOf(&node) == &node;
}

bool IsWireNode(KNode& node)
{
    return node.GetTag() == gim_tag::kWireSubDevice && !IsGroupNode(node);
}

bool FilterModelTree(KNode& node, const CString& text)
{
    bool listed = node.GetText(model_key::kName).contains(text);
    // Visits every child even after a match, since each needs its own flag set. Wires have empty
    // names, so no text with characters in it lists them.
    for (KNode* child : node.GetNodeList())
        listed |= FilterModelTree(*child, text);
    node.SetData(model_key::kDisplay, listed);
    return listed;
}

void RestoreFullTree(KNode& root)
{
    for (KNode* node : root.GetAllNode())
        node->SetData(model_key::kDisplay, !IsWireNode(*node));
}

void ExpandLevels(KNode& node, int levels)
{
    // With 1 level the node and its children open and the grandchildren close.
    node.SetData(model_key::kExpanded, levels >= 0);
    for (KNode* child : node.GetNodeList())
        ExpandLevels(*child, levels - 1);
}
