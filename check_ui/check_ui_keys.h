// The names that the check dialogs, their lists and the report share, beyond those of the result model.
#pragma once

#include "check_engine/check_result.h"

inline const CString kCheckLayoutFile = u"数据检测界面配置.xml"_s;
inline constexpr int kShownDecimals = 2;

/// Stands where a module is absent, in place of the text that says all is well.
inline const CString kNotCheckedText = u"该项未进行检测！"_s;

/// The image strip of the dialogs' trees.
namespace check_image {
inline const CString kFile = u"check.bmp"_s;
inline constexpr int kMarked = 0;
inline constexpr int kUnmarked = 1;
inline constexpr int kHasFindings = 2;
} // namespace check_image

namespace column_key {
inline const CString kSerial = u"序号"_s;
inline const CString kCategory = u"目录名称"_s;
inline const CString kGroupName = u"名称"_s;
} // namespace column_key

/// Flags of the nodes of a model tree.
namespace tree_flag {
inline const CString kLeadsToFinding = u"属性缺失"_s; ///< the node, or one below it, has a finding
inline const CString kHasFindings = u"缺失标记"_s;    ///< the node itself has
inline const CString kTicked = u"勾选"_s;
} // namespace tree_flag

inline bool HasPassed(const CheckResultRow& row)
{
    return row.GetData(row_key::kResult).ToBool();
}

inline CString GetResultSign(const CheckResultRow& row)
{
    return HasPassed(row) ? u"√"_s : u"×"_s;
}
