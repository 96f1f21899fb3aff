/*
 * Reads one section of the module-type XML file into a tree of entries, calling itself for nested
 * elements so that a group carries its children.
 */
#include "check_ui/module_types.h"

#include "check_engine/check_rule_files.h"

using namespace toolkit::CStringToolkit;

namespace {

std::vector<ModuleEntry> ReadEntries(const RuleElement& parent)
{
    std::vector<ModuleEntry> entries;
    for (const RuleElement* element : parent.GetChildren()) {
        // Titles and widths are split alike, so a width belongs to the title at the same position.
        // A type of 0 makes the entry a group.
        entries.push_back({.type = CheckModuleType(StrToIntW(element->GetAttribute(u"type"_s))),
                           .name = element->GetAttribute(u"名称"_s),
                           .heading = element->GetAttribute(u"Heading"_s),
                           .tips = element->GetAttribute(u"Tips"_s),
                           .columns = SplitString(element->GetAttribute(u"tableHead"_s), u","_s),
                           .columnWidths = SplitString(element->GetAttribute(u"colWidth"_s), u","_s),
                           .children = ReadEntries(*element)});
    }
    return entries;
}

} // namespace

toolkit::Result<std::vector<ModuleEntry>> LoadModuleEntries(const CString& section)
{
    toolkit::CXmlDocument document;
    // A failed load returns here, before the root is dereferenced below.
    if (const toolkit::Status loaded = document.LoadFile(GetCheckConfigPath() + u"数据检测模块类型.xml"_s); !loaded)
        return loaded.Error();
    return ReadEntries(FindRules(*document.GetRoot(), section));
}
