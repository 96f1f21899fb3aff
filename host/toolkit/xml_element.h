// An XML element with its attributes in their written order. It owns its children, whose addresses never change.
#pragma once

#include "host/toolkit/text.h"

#include <memory>
#include <ranges>
#include <vector>

namespace toolkit {

class CXmlElement
{
public:
    struct Attribute
    {
        CString name;
        CString value;
    };

    explicit CXmlElement(CString name) : m_name(std::move(name)) {}
    Q_DISABLE_COPY_MOVE(CXmlElement)

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

    /// The text directly inside the element.
    const CString& GetText() const { return m_text; }
    void SetText(CString text) { m_text = std::move(text); }

    /// An absent attribute reads as the empty text.
    CString GetAttribute(const CString& name) const;
    bool HasAttribute(const CString& name) const;
    void SetAttribute(const CString& name, CString value);
    const std::vector<Attribute>& GetAttributes() const { return m_attributes; }

    CXmlElement* GetParent() const { return m_parent; }
    /// The position among its parent's children; -1 without a parent.
    int GetIndex() const;

    int GetChildCount() const { return int(m_children.size()); }
    /// Null when there is no such child.
    CXmlElement* GetChild(int index) const;
    CXmlElement* FindChild(const CString& name) const;
    /// A range of `CXmlElement*`.
    auto GetChildren() const
    {
        return m_children | std::views::transform([](const auto& child) { return child.get(); });
    }

    CXmlElement* AddChild(CString name);
    /// A position that is out of range appends.
    CXmlElement* InsertChild(std::unique_ptr<CXmlElement> child, int position = -1);
    /// Hands the child over; dropping the result deletes it.
    std::unique_ptr<CXmlElement> RemoveChild(const CXmlElement* child);
    void RemoveAllChildren() { m_children.clear(); }

    std::unique_ptr<CXmlElement> Clone() const;

private:
    CString m_name;
    CString m_text;
    std::vector<Attribute> m_attributes;
    std::vector<std::unique_ptr<CXmlElement>> m_children;
    CXmlElement* m_parent = nullptr;
};

} // namespace toolkit
