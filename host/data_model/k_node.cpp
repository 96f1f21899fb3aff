/*
 * Keeps a tree in which a parent owns its children and each child points back to it, beside a net
 * of links that own nothing. InsertNode goes through Adopt, which sets the back pointer, and the
 * removals clear it. A link is recorded at both ends, so that deleting either node can wipe it
 * from the other.
 */
#include "host/data_model/k_node.h"

#include <algorithm>

namespace PlatformKernel {

// Made when a node first takes part in a link, so other nodes carry just a null pointer. A node
// stands in parents exactly when one of its outgoing lists names this one; Unlink relies on that.
struct KNode::Links
{
    struct Named
    {
        CString key;
        std::vector<KNode*> targets;
    };

    std::vector<Named> outgoing;
    std::vector<KNode*> parents;
};

namespace {

// Pushing the child before descending gives the pre-order. The search goes on below nodes that do
// not match, and the starting node itself is not tested.
void CollectDescendants(const KNode& node, int tag, std::vector<KNode*>& found)
{
    for (KNode* child : node.GetNodeList()) {
        if (tag == KNode::kAnyTag || child->GetTag() == tag)
            found.push_back(child);
        CollectDescendants(*child, tag, found);
    }
}

} // namespace

KNode::KNode(int tag) : m_tag(tag) {}

KNode::~KNode()
{
    // Must run before the members go: m_links is destroyed ahead of m_children, and when the
    // children then unlink themselves, none may still name this node.
    Unlink();
}

const CAny& KNode::GetData(const CString& key) const
{
    // Static, because the result is a reference and must outlive the call.
    static const CAny absent;
    const auto found = std::ranges::find(m_data, key, &Datum::key);
    return found == m_data.end() ? absent : found->value;
}

bool KNode::HasData(const CString& key) const
{
    return std::ranges::find(m_data, key, &Datum::key) != m_data.end();
}

void KNode::SetData(const CString& key, CAny value)
{
    if (const auto found = std::ranges::find(m_data, key, &Datum::key); found != m_data.end())
        found->value = std::move(value);
    else
        m_data.push_back({key, std::move(value)});
}

void KNode::RemoveData(const CString& key)
{
    if (const auto found = std::ranges::find(m_data, key, &Datum::key); found != m_data.end())
        m_data.erase(found);
}

int KNode::GetIndex() const
{
    if (!m_parent)
        return -1;
    const auto siblings = m_parent->GetNodeList();
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

KNode* KNode::GetNode(int index) const
{
    return index >= 0 && index < GetNodeCount() ? m_children[index].get() : nullptr;
}

KNode* KNode::FindSubNode(int tag) const
{
    const auto found = std::ranges::find(m_children, tag, &KNode::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

KNode* KNode::FindSubNode(int tag, bool create)
{
    KNode* found = FindSubNode(tag);
    return !found && create ? InsertNode(kAppend, tag) : found;
}

std::vector<KNode*> KNode::GetAllNode(int tag) const
{
    std::vector<KNode*> found;
    CollectDescendants(*this, tag, found);
    return found;
}

KNode* KNode::InsertNode(int position, int tag)
{
    return Adopt(std::make_unique<KNode>(tag), position);
}

KNode* KNode::Adopt(std::unique_ptr<KNode> child, int position)
{
    if (position == kFront)
        position = 0;
    child->m_parent = this;
    // GetNode is null for kAppend and for a position past the last child, so both append. With
    // three children, 1 inserts before the second and 7 adds at the end.
    const auto place = GetNode(position) ? m_children.begin() + position : m_children.end();
    return m_children.insert(place, std::move(child))->get();
}

std::unique_ptr<KNode> KNode::RemoveFromParent()
{
    if (!m_parent)
        return nullptr;
    const auto place = m_parent->m_children.begin() + GetIndex();
    // Taken out first, so that the erase below destroys an empty pointer and not this node.
    std::unique_ptr<KNode> self = std::move(*place);
    std::exchange(m_parent, nullptr)->m_children.erase(place);
    return self;
}

std::vector<std::unique_ptr<KNode>> KNode::RemoveAllNode()
{
    for (const auto& child : m_children)
        child->m_parent = nullptr;
    return std::exchange(m_children, {});
}

void KNode::CopyFrom(const KNode& other, bool withChildren)
{
    m_tag = other.m_tag;
    m_data = other.m_data;
    if (!withChildren)
        return;

    // The other node may be one of our descendants, so the old children go last.
    std::vector<std::unique_ptr<KNode>> copies;
    copies.reserve(other.m_children.size());
    // Clone makes plain KNodes, whatever the child's class, and takes the whole subtree; the GIM
    // node is not carried over.
    for (const auto& child : other.m_children)
        copies.emplace_back(child->Clone())->m_parent = this;
    m_children = std::move(copies);
}

std::unique_ptr<KNode> KNode::Clone(bool withChildren) const
{
    auto copy = std::make_unique<KNode>();
    copy->CopyFrom(*this, withChildren);
    return copy;
}

KNode::Links& KNode::OwnLinks()
{
    if (!m_links)
        m_links = std::make_unique<Links>();
    return *m_links;
}

void KNode::AddLink(const CString& key, KNode* target)
{
    auto& outgoing = OwnLinks().outgoing;
    auto named = std::ranges::find(outgoing, key, &Links::Named::key);
    if (named == outgoing.end())
        named = outgoing.insert(named, {key, {}});
    named->targets.push_back(target);

    // A target may be linked under several keys, yet its parents list holds this node once.
    if (auto& parents = target->OwnLinks().parents; std::ranges::find(parents, this) == parents.end())
        parents.push_back(this);
}

std::span<KNode* const> KNode::GetLinks(const CString& key) const
{
    if (!m_links)
        return {};
    const auto named = std::ranges::find(m_links->outgoing, key, &Links::Named::key);
    return named == m_links->outgoing.end() ? std::span<KNode* const>() : named->targets;
}

std::span<KNode* const> KNode::GetLinkParents() const
{
    return m_links ? m_links->parents : std::span<KNode* const>();
}

void KNode::Unlink()
{
    if (!m_links)
        return;
    // The target's m_links is not null here, as AddLink made it.
    for (const Links::Named& named : m_links->outgoing)
        for (KNode* target : named.targets)
            std::erase(target->m_links->parents, this);
    for (KNode* parent : m_links->parents)
        for (Links::Named& named : parent->m_links->outgoing)
            std::erase(named.targets, this);
}

} // namespace PlatformKernel
