/*
 * Merges the rows of each listed module once, in the constructor, and serves them from
 * m_mergedRows afterwards. The unmerged module is looked up in CDataCheckManage on each call.
 * GetReportCellText works on either kind of row and turns a column name into text.
 */
#include "check_ui/report/report_results.h"

#include "check_engine/data_check_manage.h"
#include "check_ui/check_ui_keys.h"

using namespace row_key;

namespace {

// A column made of several fields. The second list is read only when the first yields no entry at
// all.
struct GatheredColumn
{
    QStringList keys;
    QStringList otherwise;
};

CString JoinRowFields(const CheckResultRow& row, const QStringList& keys)
{
    // A field may hold several entries itself. Splitting drops the empty ones, so "a;;b", "" and
    // "c" become "a;b;c".
    QStringList entries;
    for (const CString& key : keys)
        entries += row.GetText(key).split(u';', Qt::SkipEmptyParts);
    return entries.join(u';');
}

/// A long list of files gives way to their number and kinds.
void FoldFileLocations(CheckResultRow& row)
{
    constexpr int kMostListedFiles = 10;
    const CString location = row.GetText(kLocation);
    // Ten separators mean eleven files, the smallest list that is folded. An empty location counts
    // as 1 and stays.
    const qsizetype count = location.count(u'、') + 1;
    if (count <= kMostListedFiles)
        return;
    QStringList kinds{u"CBM"_s, u"DEV"_s, u"PHM"_s, u"MOD"_s};
    // Kinds are found by plain text search: "a.cbm、b.mod" and more of the same leave CBM and MOD.
    kinds.removeIf([&](const CString& kind) { return !location.contains(kind, Qt::CaseInsensitive); });
    row.SetData(kLocation, u"当前类型错误共有%1个，请统一排查%2文件"_s.arg(count).arg(kinds.join(u'、')));
}

} // namespace

CReportResults::CReportResults(const IGim& item, const std::vector<ModuleEntry>& sections) : m_item(item)
{
    // Folding needs the merged rows, so this comes first.
    CollectModuleRows(sections);
    for (const MergedRow& row : GetMergedRows(CheckModuleType::Compliance))
        FoldFileLocations(*row.representative);
}

void CReportResults::CollectModuleRows(const std::vector<ModuleEntry>& sections)
{
    for (const ModuleEntry& section : sections) {
        // An unchecked module gets no entry here, which GetMergedRows later answers with an empty
        // span.
        if (section.IsGroup())
            CollectModuleRows(section.children);
        else if (const CheckModuleNode* module = FindModule(section.type))
            m_mergedRows[section.type] =
                MergeCheckResults(GetMergeRuleFile(MergePurpose::Report), int(section.type), *module);
    }
}

const CheckModuleNode* CReportResults::FindModule(CheckModuleType type) const
{
    return CDataCheckManage::GetInstance().FindResult(&m_item, type);
}

std::span<const MergedRow> CReportResults::GetMergedRows(CheckModuleType type) const
{
    // The span looks into the map's vector, so it must not outlive this object.
    const auto found = m_mergedRows.find(type);
    return found == m_mergedRows.end() ? std::span<const MergedRow>() : found->second;
}

CString GetReportCellText(const CheckResultRow& row, const CString& column)
{
    static const std::map<CString, GatheredColumn> kGathered{
        {kMissing,
         {{kMissing, kMissingValues, kNonConforming},
          {kCommonMissing, kProjectMissing, kCommonMissingValues, kProjectMissingValues, kProjectNonConforming,
           kCommonNonConforming}}},
        {kProjectNotChecked,
         {{kProjectNotChecked, kMissingValues, kNonConforming},
          {kProjectMissing, kProjectMissingValues, kProjectNonConforming}}},
        {kCommonNotChecked,
         {{kCommonNotChecked, kMissingValues, kNonConforming},
          {kCommonMissing, kCommonMissingValues, kCommonNonConforming}}},
    };
    // For the column kMissing, "a;b" in kMissing and "c" in kNonConforming show as "a;b;c". If all
    // three first fields are empty, the separate common and project lists are joined instead.
    if (const auto gathered = kGathered.find(column); gathered != kGathered.end()) {
        const CString text = JoinRowFields(row, gathered->second.keys);
        return text.isEmpty() ? JoinRowFields(row, gathered->second.otherwise) : text;
    }
    return column == kResult ? GetResultSign(row) : row.GetText(column);
}
