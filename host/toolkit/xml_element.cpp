/*
 * Keeps the links of an element tree consistent: a parent owns its children through unique
 * pointers, and each child points back to its parent. Children enter through InsertChild and leave
 * singly through RemoveChild, which set and clear that back pointer. Look-ups by name are linear
 * and give the first match.
 */
#include "host/toolkit/xml_element.h"

#include <algorithm>

namespace toolkit {

CString CXmlElement::GetAttribute(const CString& name) const
{
    const auto found = std::ranges::find(m_attributes, name, &Attribute::name);
    return found == m_attributes.end() ? CString() : found->value;
}

bool CXmlElement::HasAttribute(const CString& name) const
{
    return std::ranges::find(m_attributes, name, &Attribute::name) != m_attributes.end();
}

void CXmlElement::SetAttribute(const CString& name, CString value)
{
    // A new value takes the place of the old one, so the attribute keeps its position in the
    // written order.
    if (const auto found = std::ranges::find(m_attributes, name, &Attribute::name); found != m_attributes.end())
        found->value = std::move(value);
    else
        m_attributes.push_back({name, std::move(value)});
}

int CXmlElement::GetIndex() const
{
    if (!m_parent)
        return -1;
    const auto siblings = m_parent->GetChildren();
    // The position is searched for on every call, so insertions and removals have no stored index
    // to correct.
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

CXmlElement* CXmlElement::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_children[index].get() : nullptr;
}

CXmlElement* CXmlElement::FindChild(const CString& name) const
{
    // Looks at direct children only, not at deeper levels.
    const auto found = std::ranges::find(m_children, name, &CXmlElement::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

CXmlElement* CXmlElement::AddChild(CString name)
{
    return InsertChild(std::make_unique<CXmlElement>(std::move(name)));
}

CXmlElement* CXmlElement::InsertChild(std::unique_ptr<CXmlElement> child, int position)
{
    // The child must not be null. With three children, position 1 puts it before the second; 3 and
    // -1 both find no child there and append.
    child->m_parent = this;
    const auto place = GetChild(position) ? m_children.begin() + position : m_children.end();
    return m_children.insert(place, std::move(child))->get();
}

std::unique_ptr<CXmlElement> CXmlElement::RemoveChild(const CXmlElement* child)
{
    // Once the parent matches, GetIndex is sure to find the child, so the iterator below is valid.
    if (!child || child->m_parent != this)
        return nullptr;
    const auto place = m_children.begin() + child->GetIndex();
    // Ownership is taken out before the erase, which would otherwise delete the element.
    std::unique_ptr<CXmlElement> removed = std::move(*place);
    m_children.erase(place);
    removed->m_parent = nullptr;
    return removed;
}

std::unique_ptr<CXmlElement> CXmlElement::Clone() const
{
    auto copy = std::make_unique<CXmlElement>(m_name);
    copy->m_text = m_text;
    copy->m_attributes = m_attributes;
    // InsertChild points each copied child at its new parent. The topmost copy has no parent until
    // it is inserted somewhere.
    for (const auto& child : m_children)
        copy->InsertChild(child->Clone());
    return copy;
}

} // namespace toolkit
