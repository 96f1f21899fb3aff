#include "library/context_menu.h"

#include "host/toolkit/path_config.h"
#include "host/toolkit/xml_document.h"
#include "library/library_files.h"

namespace {

const CString kNameAttribute = u"Name"_s;

CString MenuName(const KNode& entry)
{
    if (!IsFolderEntry(entry))
        return u"GIM文件"_s;
    return IsRootEntry(entry) ? u"一级目录"_s : u"二级目录"_s;
}

bool IsEnabled(LibCommand command, const KNode& entry)
{
    switch (command) {
    case LibCommand::NewFolder:
        return CanAddFolder(entry);
    case LibCommand::ImportGim:
        return CanImportGim(entry);
    case LibCommand::DeleteFile:
        return !IsRootEntry(entry);
    case LibCommand::ClearFolder:
        return entry.GetNodeCount() > 0;
    default:
        return true;
    }
}

std::vector<LibMenuItem> ReadItems(const toolkit::CXmlElement& menu, const KNode& entry)
{
    std::vector<LibMenuItem> items;
    for (const toolkit::CXmlElement* item : menu.GetChildren()) {
        const auto command = LibCommand(toolkit::CStringToolkit::StrToIntW(item->GetAttribute(u"ID"_s)));
        items.push_back({item->GetAttribute(kNameAttribute), command, IsEnabled(command, entry)});
    }
    return items;
}

} // namespace

std::vector<LibMenuItem> LoadContextMenu(const KNode& entry)
{
    toolkit::CXmlDocument document;
    if (!document.LoadFile(CPathConfig::GetResourcePath() + u"右键菜单.xml"_s))
        return {};
    for (const toolkit::CXmlElement* menu : document.GetRoot()->GetChildren())
        if (menu->GetAttribute(kNameAttribute) == MenuName(entry))
            return ReadItems(*menu, entry);
    return {};
}
