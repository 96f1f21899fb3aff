#include "host/common_tools/dynamic_enum.h"

#include "host/toolkit/xml_document.h"

namespace CDynamicEnum {
namespace {
QHash<std::pair<CString, int>, CString> g_texts;
}

toolkit::Status LoadEnumConfig(const CString& path)
{
    toolkit::CXmlDocument document;
    const toolkit::Status loaded = document.LoadFile(path);
    for (const toolkit::CXmlElement* enumeration : document.GetRoot()->GetChildren())
        for (const toolkit::CXmlElement* item : enumeration->GetChildren())
            g_texts.insert({enumeration->GetAttribute(u"name"_s), item->GetAttribute(u"value"_s).toInt()},
                           item->GetAttribute(u"text"_s));
    return loaded;
}

CString Enum2Text(const CString& enumeration, int value)
{
    return g_texts.value({enumeration, value});
}

} // namespace CDynamicEnum
