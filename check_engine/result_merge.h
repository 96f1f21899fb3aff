// Folds rows that report the same thing into one, by the rules of a merge-rule file.
#pragma once

#include "check_engine/check_result.h"

/// Whose rule file is used. The first two go by module type, scoring by its statistics category.
enum class MergePurpose { Dialog, Report, Scoring };

CString GetMergeRuleFile(MergePurpose purpose);

struct MergedRow
{
    std::unique_ptr<CheckResultRow> representative; ///< a copy of the first member, with the others merged in
    std::vector<CheckResultRow*> members;
};

/// What a representative shows in the columns that its rule does not collect.
enum class OtherColumns {
    FirstRow,
    Union, ///< the distinct ";"-separated items of all members
};

/// Groups the children of `rows` by the rule's key columns, in the order of first appearance, and joins the distinct
/// values of its merge columns with "、". Without a rule for the type, or a readable file, every row stays alone.
std::vector<MergedRow> MergeCheckResults(const CString& ruleFile, int type, const KNode& rows,
                                         OtherColumns otherColumns = OtherColumns::FirstRow);
