// One package's results as the report reads them: each module as it was checked, and merged by the report's rules.
#pragma once

#include "check_engine/result_merge.h"
#include "check_ui/module_types.h"

#include <map>

class IGim;

class CReportResults
{
public:
    /// Merges the modules that the report has a section for.
    CReportResults(const IGim& item, const std::vector<ModuleEntry>& sections);

    /// Null when that check was not made.
    const CheckModuleNode* FindModule(CheckModuleType type) const;
    /// One for each kind of problem; none for a module without a section.
    std::span<const MergedRow> GetMergedRows(CheckModuleType type) const;

private:
    void CollectModuleRows(const std::vector<ModuleEntry>& sections);

    const IGim& m_item;
    std::map<CheckModuleType, std::vector<MergedRow>> m_mergedRows;
};

/// What a row shows in a column of the report. Those of missing attributes gather several of its lists, joined by ";".
CString GetReportCellText(const CheckResultRow& row, const CString& column);
