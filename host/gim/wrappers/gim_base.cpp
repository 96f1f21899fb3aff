/*
 * Reads and changes an element through a bare pointer, with the checks for an empty view kept here
 * so that the typed views need none. Values set on the element itself win over those of its parsed
 * node, which is only read. Structure is followed in two ways: through the parent of a node and
 * through named links.
 */
#include "host/gim/wrappers/gim_base.h"

#include "host/data_model/bns_node.h"
#include "host/gim/parser/gim_node.h"

CGimBase::CGimBase(KNode* node) : m_node(BnsNode::ObjectOf(node)) {}

CString CGimBase::GetData(const CString& key) const
{
    const CAny& own = GetValue(key);
    // An own value that is empty counts as missing, so setting one brings the parsed entry's value
    // back.
    return own.IsEmpty() && GetGIMNode() ? GetGIMNode()->GetProperty(key) : own.ToString();
}

CString CGimBase::GetGimFileName() const
{
    const CAny& own = GetValue(gim_key::kFileName);
    return own.IsEmpty() && GetGIMNode() ? GetGIMNode()->GetFileName() : own.ToString();
}

FamNode* CGimBase::GetFamNode(const CString& family) const
{
    return GetGIMNode() ? GetGIMNode()->GetFamily(family) : nullptr;
}

CString CGimBase::GetFamValue(const CString& key, const CString& family) const
{
    const FamNode* node = GetFamNode(family);
    return node ? node->GetValue(key) : CString();
}

// The search begins with the element itself, so a root returns itself; null when no ancestor has
// the tag.
KNode* CGimBase::GetRoot() const
{
    KNode* node = m_node;
    while (node && node->GetTag() != gim_tag::kRoot)
        node = node->GetParent();
    return node;
}

// The nodes that link to the element come before the tree, where it has just one parent. An
// element without a tree parent has an empty list, whatever links to it.
std::vector<CGimBase> CGimBase::GetParentList() const
{
    if (!m_node || !m_node->GetParent())
        return {};
    const auto linking = m_node->GetLinkParents();
    if (linking.empty())
        return {CGimBase(m_node->GetParent())};
    return std::vector<CGimBase>(linking.begin(), linking.end());
}

CGimBase CGimBase::GetParentByIndex(int index) const
{
    const std::vector<CGimBase> parents = GetParentList();
    // A negative index becomes a huge size_t and fails the same test as one past the end: with two
    // parents, -1 and 2 both give an empty view.
    return size_t(index) < parents.size() ? parents[size_t(index)] : CGimBase();
}

KNode* CGimBase::AddLinkNumNode(int tag, const CString& link) const
{
    if (!m_node)
        return nullptr;
    KNode* child = m_node->InsertNode(KNode::kAppend, tag);
    // Both steps are needed: the insertion puts the child in the tree, while the link getters find
    // only what is linked.
    m_node->AddLink(link, child);
    return child;
}

const CAny& CGimBase::GetValue(const CString& key) const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const CAny absent;
    return m_node ? m_node->GetData(key) : absent;
}

// Const because the view itself stays the same; the element behind it changes. Does nothing on an
// empty view.
void CGimBase::SetValue(const CString& key, CAny value) const
{
    if (m_node)
        m_node->SetData(key, std::move(value));
}

KNode* CGimBase::GetLinkNode(const CString& link, int index) const
{
    const auto nodes = GetLinkNodes(link);
    return size_t(index) < nodes.size() ? nodes[size_t(index)] : nullptr;
}

std::span<KNode* const> CGimBase::GetLinkNodes(const CString& link) const
{
    return m_node ? m_node->GetLinks(link) : std::span<KNode* const>();
}
