/*
 * Writes a node tree into XML elements and reads it back, with a Data element for each value and a
 * Node element for each child. Both directions recurse over the children, and values travel as
 * text beside a type name, from which TypedValue restores them. The element passed in stands for
 * the node itself, and its name is neither set nor checked.
 */
#include "host/data_model/k_node.h"

#include "host/toolkit/xml_element.h"

namespace PlatformKernel {
namespace {

using toolkit::CXmlElement;

const CString kNode = u"Node"_s;
const CString kData = u"Data"_s;
const CString kTag = u"tag"_s;
const CString kKey = u"key"_s;
const CString kType = u"type"_s;
const CString kValue = u"value"_s;

// In the order of CAny::Type.
const QStringList kTypeNames{u"empty"_s, u"bool"_s, u"int"_s, u"double"_s, u""_s, u"vector"_s, u"matrix"_s};

CAny TypedValue(const CString& typeName, const CAny& text)
{
    // The position in the list is the enum's number: "double" is at 3, so "2.5" becomes a number.
    // A name not in the list gives -1, which matches no case and leaves the value as text.
    switch (CAny::Type(kTypeNames.indexOf(typeName))) {
    case CAny::Type::Empty:
        return {};
    case CAny::Type::Bool:
        return text.ToBool();
    case CAny::Type::Int:
        return text.ToInt();
    case CAny::Type::Double:
        return text.ToDouble();
    case CAny::Type::Vector:
        return text.ToVec3d();
    case CAny::Type::Matrix:
        return text.ToMatrix();
    default:
        return text;
    }
}

} // namespace

void KNode::SaveToXmlElm(CXmlElement& element) const
{
    // Whatever the element held before would otherwise be loaded along with the new children.
    element.RemoveAllChildren();
    element.SetAttribute(kTag, CString::number(m_tag));
    for (const auto& [key, value] : m_data) {
        CXmlElement* datum = element.AddChild(kData);
        datum->SetAttribute(kKey, key);
        if (value.GetType() != CAny::Type::Text)
            datum->SetAttribute(kType, kTypeNames[int(value.GetType())]);
        datum->SetAttribute(kValue, value.ToString());
    }
    for (const auto& child : m_children)
        child->SaveToXmlElm(*element.AddChild(kNode));
}

void KNode::LoadFromXmlElm(const CXmlElement& element)
{
    // A tag that is no number reads as 0.
    m_tag = element.GetAttribute(kTag).toInt();
    m_data.clear();
    m_children.clear();
    for (const CXmlElement* child : element.GetChildren()) {
        if (child->GetName() == kData)
            SetData(child->GetAttribute(kKey), TypedValue(child->GetAttribute(kType), child->GetAttribute(kValue)));
        else if (child->GetName() == kNode)
            InsertNode(kAppend, 0)->LoadFromXmlElm(*child);
    }
}

} // namespace PlatformKernel
