// The context menus of the design library's tree, as "右键菜单.xml" gives them.
#pragma once

#include "host/data_model/k_node.h"

enum class LibCommand {
    NewFolder = 33000,
    ExportLibrary = 33001,
    ImportLibrary = 33002,
    ImportGim = 33003,
    DeleteFile = 33005,
    ClearFolder = 33006,
};

struct LibMenuItem
{
    CString text; ///< empty for a separator
    LibCommand command;
    bool isEnabled;
};

/// Empty when the file, or the menu for that kind of entry, is missing.
std::vector<LibMenuItem> LoadContextMenu(const KNode& entry);
