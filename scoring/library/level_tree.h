// The trees of the scoring libraries. Besides its children, a node can own a sub-root with the nodes of the next level:
// a stage its score items, an item its rules. Files hold the flattened form, in which the nodes of a sub-root stand
// among the node's children and are told apart by their "Level".
#pragma once

#include "host/data_model/k_node.h"

class CLevelNode final : public KNode
{
public:
    /// Takes the tag and data of `source`, but not its children.
    explicit CLevelNode(const KNode& source);

    KNode* GetSubRoot() const { return m_subRoot.get(); }
    /// Makes an empty one when there is none, with this node's tag and the "Level" below this node's.
    KNode& EnsureSubRoot();
    void RemoveSubRoot() { m_subRoot.reset(); }

private:
    std::unique_ptr<KNode> m_subRoot;
};

/// Null for a null node, and for one without a sub-root.
KNode* GetSubRoot(const KNode* node);

/// Appends the children of a flattened node to `target`, leaving out those that are not of `level`. A note that lands
/// in a sub-root is marked as not listed.
void BuildLevelTree(const KNode& flattened, int level, KNode& target, bool isStandard);

/// Whether a library's lists show the node.
bool IsListed(const KNode& node);

/// The flattened copy of a node.
std::unique_ptr<KNode> DeepCopyWithSubRoots(const KNode& source);
