#include "scoring/library/level_tree.h"

#include "scoring/score_keys.h"

namespace {

int LevelOf(const KNode& node)
{
    return node.GetData(library_key::kLevel).ToInt();
}

std::unique_ptr<CLevelNode> BuildNode(const KNode& flattened, bool isStandard)
{
    auto node = std::make_unique<CLevelNode>(flattened);
    node->SetData(library_key::kIsStandard, isStandard);
    for (const KNode* child : flattened.GetNodeList()) {
        const qint64 depth = qint64(LevelOf(*child)) - LevelOf(flattened);
        if (depth == 0) {
            node->InsertNode(BuildNode(*child, isStandard));
        } else if (depth == 1) {
            KNode* held = node->EnsureSubRoot().InsertNode(BuildNode(*child, isStandard));
            if (held->GetTag() == score_tag::kNote)
                held->SetData(library_key::kIsListed, false);
        }
    }
    return node;
}

} // namespace

CLevelNode::CLevelNode(const KNode& source)
{
    CopyFrom(source, false);
    // Files from elsewhere may hold a memory address under this key.
    RemoveData(u"子根节点"_s);
}

KNode& CLevelNode::EnsureSubRoot()
{
    if (!m_subRoot) {
        m_subRoot = std::make_unique<KNode>(GetTag());
        m_subRoot->SetData(library_key::kLevel, LevelOf(*this) + 1);
    }
    return *m_subRoot;
}

bool IsListed(const KNode& node)
{
    return !node.HasData(library_key::kIsListed) || node.GetData(library_key::kIsListed).ToBool();
}

KNode* GetSubRoot(const KNode* node)
{
    const auto* owner = dynamic_cast<const CLevelNode*>(node);
    return owner ? owner->GetSubRoot() : nullptr;
}

void BuildLevelTree(const KNode& flattened, int level, KNode& target, bool isStandard)
{
    for (const KNode* child : flattened.GetNodeList())
        if (LevelOf(*child) == level)
            target.InsertNode(BuildNode(*child, isStandard));
}

std::unique_ptr<KNode> DeepCopyWithSubRoots(const KNode& source)
{
    std::unique_ptr<KNode> copy = source.Clone(false);
    if (const KNode* subRoot = GetSubRoot(&source))
        for (const KNode* child : subRoot->GetNodeList())
            copy->InsertNode(DeepCopyWithSubRoots(*child));
    for (const KNode* child : source.GetNodeList())
        copy->InsertNode(DeepCopyWithSubRoots(*child));
    return copy;
}
