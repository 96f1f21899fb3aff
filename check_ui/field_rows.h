// Splits an attribute finding into one row for each attribute that is missing, has no value or does not conform.
#pragma once

#include "check_engine/check_result.h"

/// The keys under which a finding lists the attributes of one family.
struct FamilyLists
{
    CString missing;
    CString missingValues;
    CString nonConforming;
};

namespace family_lists {
inline const FamilyLists kOnly{row_key::kMissing, row_key::kMissingValues, row_key::kNonConforming};
inline const FamilyLists kCommon{row_key::kCommonMissing, row_key::kCommonMissingValues, row_key::kCommonNonConforming};
inline const FamilyLists kProject{row_key::kProjectMissing, row_key::kProjectMissingValues,
                                  row_key::kProjectNonConforming};
} // namespace family_lists

/// The layout sections of a list of such rows.
namespace field_layout {
inline const CString kOneFamily = u"模型缺失属性"_s;
inline const CString kTwoFamilies = u"模型公共工程属性"_s;
} // namespace field_layout

/// Appends a row that names the file at `location` and the finding's standard document.
KNode& AddFileRow(const CheckResultRow& finding, const CString& location, KNode& holder);

void AddFieldRows(const CheckResultRow& finding, const FamilyLists& lists, const CString& location, KNode& holder);

/// The same below a group, which is left out when it would be empty. It is called "公共属性" or "工程属性", as its
/// list of missing attributes is.
void AddGroupFieldRows(const CheckResultRow& finding, const FamilyLists& lists, const CString& location, KNode& holder);
