/*
 * Folds check rows in three steps: the rule for a type is read from XML, rows are grouped by a
 * text key built from the rule's key columns, and each group of several rows is merged into a
 * clone of its first one. The source rows are only read, but the groups point to them, so the
 * caller has to keep them alive as long as it uses `members`. The clone already holds what the
 * first member says, so both merging steps begin with the second.
 */
#include "check_engine/result_merge.h"

#include "check_engine/check_rule_files.h"

#include <QHash>
#include <QSet>

#include <map>

using toolkit::CStringToolkit::SplitString;

namespace {

struct MergeRule
{
    QStringList keyColumns;
    QStringList mergeColumns;
};

// The first rule with this type wins. A file that does not load and a type that is not listed both
// give a rule without columns, which leads to an empty key for every row.
MergeRule ReadRule(const CString& ruleFile, int type)
{
    toolkit::CXmlDocument document;
    if (!document.LoadFile(ruleFile))
        return {};
    for (const toolkit::CXmlElement* rule : document.GetRoot()->GetChildren()) {
        if (toolkit::CStringToolkit::StrToIntW(rule->GetAttribute(u"type"_s)) == type)
            return {SplitString(rule->GetAttribute(u"key"_s), u"$"_s),
                    SplitString(rule->GetAttribute(u"mergeCol"_s), u"$"_s)};
    }
    return {};
}

CString BuildMergeKey(const QStringList& keyColumns, const CheckResultRow& row)
{
    using namespace row_key;
    CString key;
    for (const CString& column : keyColumns) {
        // This column stands for a whole finding, so the five lists behind it join the key too:
        // rows with the same summary but different missing attributes stay apart.
        if (column == kMissing) {
            for (const CString& list :
                 {kProjectMissing, kProjectMissingValues, kCommonMissing, kCommonMissingValues, kNonConforming})
                key += row.GetText(list) + u'&';
        }
        // The mark after each value keeps neighbours apart: "ab", "c" gives "ab&c&" while "a",
        // "bc" gives "a&bc&". It also means that a row with no text in its key columns has a key
        // such as "&", which is not empty, so such rows are grouped together.
        key += row.GetText(column) + u'&';
    }
    return key;
}

/// A separated list that grows by the items it does not hold yet.
class ItemList
{
public:
    ItemList(CString text, CString separator) : m_text(std::move(text)), m_separator(std::move(separator))
    {
        Remember(m_text);
    }

    void Add(const CString& item)
    {
        if (m_items.contains(item))
            return;
        if (!m_text.isEmpty())
            m_text += m_separator;
        m_text += item;
        m_changed = true;
        Remember(item);
    }

    void StoreIn(CheckResultRow& row, const CString& column) const
    {
        // When no item was added the column is not written at all, so it keeps its value and its
        // type.
        if (m_changed)
            row.SetData(column, m_text);
    }

private:
    void Remember(const CString& text)
    {
        if (m_text.isEmpty())
            return;
        // The text is held whole as well as by its parts: once "A、B" is in the list, adding "A、B",
        // "A" or "B" changes nothing.
        m_items.insert(text);
        for (const CString& item : SplitString(text, m_separator))
            m_items.insert(item);
    }

    CString m_text;
    CString m_separator;
    QSet<CString> m_items;
    bool m_changed = false;
};

// Joins the members' texts column by column: "A", "B" and "A" become "A、B".
void MergeColumnValues(const QStringList& mergeColumns, MergedRow& group)
{
    for (const CString& column : mergeColumns) {
        ItemList values(group.representative->GetText(column), u"、"_s);
        for (const CheckResultRow* member : group.members | std::views::drop(1))
            values.Add(member->GetText(column));
        values.StoreIn(*group.representative, column);
    }
}

// Fills the columns that the rule does not merge. A column that the representative lacks is taken
// over with its type from the first member that has it; later text is split at ";" and only new
// items are added, so "a;b" and "b;c" give "a;b;c". Values of other types never replace one that
// is already there.
void UniteOtherColumns(const QStringList& mergeColumns, MergedRow& group)
{
    CheckResultRow& united = *group.representative;
    std::map<CString, ItemList> lists;
    for (const CheckResultRow* member : group.members | std::views::drop(1)) {
        for (const auto& [column, value] : member->GetDataList()) {
            if (mergeColumns.contains(column))
                continue;
            if (!united.HasData(column)) {
                united.SetData(column, value);
            } else if (value.GetType() == CAny::Type::Text) {
                // The list starts from the representative's text when the column is first met
                // again, and from then on it holds the current state. The row itself is updated
                // only after the last member.
                ItemList& list = lists.try_emplace(column, united.GetText(column), u";"_s).first->second;
                for (const CString& item : value.ToString().split(u';', Qt::SkipEmptyParts))
                    list.Add(item);
            }
        }
    }
    for (const auto& [column, list] : lists)
        list.StoreIn(united, column);
}

std::vector<MergedRow> GroupRows(const QStringList& keyColumns, const KNode& rows)
{
    std::vector<MergedRow> groups;
    QHash<CString, size_t> groupOfKey;
    for (CheckResultRow* row : rows.GetNodeList()) {
        const CString key = BuildMergeKey(keyColumns, *row);
        // A row with an empty key opens a group each time. The insert overwrites the index kept
        // for that key, so the lookup below finds the group just made and not an earlier one.
        if (key.isEmpty() || !groupOfKey.contains(key)) {
            groupOfKey.insert(key, groups.size());
            groups.push_back({row->Clone(), {}});
        }
        groups[groupOfKey.value(key)].members.push_back(row);
    }
    return groups;
}

} // namespace

CString GetMergeRuleFile(MergePurpose purpose)
{
    switch (purpose) {
    case MergePurpose::Dialog:
        return GetCheckConfigPath() + u"数据检测合并规则.xml"_s;
    case MergePurpose::Report:
        return GetCheckConfigPath() + u"检查报告合并规则.xml"_s;
    case MergePurpose::Scoring:
        return GetCheckConfigPath() + u"三维设计评分/三维设计评分数据合并规则.xml"_s;
    }
    return {};
}

std::vector<MergedRow> MergeCheckResults(const CString& ruleFile, int type, const KNode& rows,
                                         OtherColumns otherColumns)
{
    const MergeRule rule = ReadRule(ruleFile, type);
    std::vector<MergedRow> groups = GroupRows(rule.keyColumns, rows);
    for (MergedRow& group : groups) {
        if (group.members.size() == 1)
            continue;
        MergeColumnValues(rule.mergeColumns, group);
        // The rule's merge columns are left out of the union, so their "、" lists are not split or
        // joined again with ";".
        if (otherColumns == OtherColumns::Union)
            UniteOtherColumns(rule.mergeColumns, group);
    }
    return groups;
}
