/*
 * Turns the attribute lists of one finding into child rows of a holder node. Both adders build
 * their rows through AddFileRow, and the grouped one runs AddFieldRows below a row of its own.
 */
#include "check_ui/field_rows.h"

#include "check_engine/result_rows.h"
#include "check_ui/check_ui_keys.h"

KNode& AddFileRow(const CheckResultRow& finding, const CString& location, KNode& holder)
{
    return *holder.InsertNode(
        MakeRow({{row_key::kLocation, location}, {row_key::kStandardFile, finding.GetText(row_key::kStandardFile)}}));
}

void AddFieldRows(const CheckResultRow& finding, const FamilyLists& lists, const CString& location, KNode& holder)
{
    // Names in a list are separated by semicolons: "a;b" under lists.missing gives two rows that
    // share location, standard file and problem text.
    const auto add = [&](const CString& list, const CString& problem) {
        for (const CString& name : toolkit::CStringToolkit::SplitString(finding.GetText(list), u";"_s))
            SetRowData(AddFileRow(finding, location, holder),
                       {{row_key::kMissing, name}, {row_key::kProblem, problem}});
    };
    add(lists.missing, problem_text::kMissing);
    add(lists.missingValues, problem_text::kMissingValue);
    add(lists.nonConforming, u"字段属性值不规范"_s);
}

void AddGroupFieldRows(const CheckResultRow& finding, const FamilyLists& lists, const CString& location, KNode& holder)
{
    KNode& group = AddFileRow(finding, location, holder);
    group.SetData(column_key::kGroupName, lists.missing);
    AddFieldRows(finding, lists, location, group);
    // Whether anything falls below the group is known only after the three lists are split, so it
    // is inserted first and taken out again if childless.
    if (group.GetNodeCount() == 0)
        group.RemoveFromParent();
}
