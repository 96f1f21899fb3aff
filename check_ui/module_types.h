// The installation's list of check modules, "数据检测模块类型.xml": the sections of the report and the categories of
// the line dialog.
#pragma once

#include "check_engine/check_result.h"
#include "host/toolkit/result.h"

struct ModuleEntry
{
    CheckModuleType type{}; ///< 0 for a group
    CString name;           ///< of a category
    CString heading;
    CString tips; ///< in a group, a pattern whose "%s" stands for a child's
    QStringList columns;
    QStringList columnWidths;
    std::vector<ModuleEntry> children;

    bool IsGroup() const { return type == CheckModuleType{}; }
};

/// The entries of one section, in order; none when the file lacks it.
toolkit::Result<std::vector<ModuleEntry>> LoadModuleEntries(const CString& section);
