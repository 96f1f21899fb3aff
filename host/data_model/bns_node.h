// A node of a display tree. It stands for an element of another tree and reports that element's tag, but has its own
// children and display data, and never owns the element. A grouping node stands for itself.
#pragma once

#include "host/data_model/k_node.h"

namespace PlatformKernel {

class BnsNode : public KNode
{
public:
    /// A grouping node.
    explicit BnsNode(int tag = 0) : KNode(tag), m_object(this) {}
    /// Made over another BnsNode, it stands for what that node stands for.
    explicit BnsNode(KNode* element) : KNode(element->GetTag()), m_object(ObjectOf(element)) {}

    KNode* GetObject() const { return m_object; }
    bool IsGroup() const { return m_object == this; }

    /// What any node stands for: a BnsNode its object, every other node (and null) itself.
    static KNode* ObjectOf(KNode* node)
    {
        const auto* display = dynamic_cast<BnsNode*>(node);
        return display ? display->GetObject() : node;
    }

private:
    KNode* m_object;
};

} // namespace PlatformKernel

using PlatformKernel::BnsNode;
