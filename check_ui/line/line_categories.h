// The categories that the line dialog knows by name. The module-type file lists them all.
#pragma once

#include "host/toolkit/text.h"

namespace line_category {
inline const CString kTower = u"杆塔"_s;
inline const CString kInsulator = u"绝缘子"_s;
inline const CString kBase = u"基础"_s;
inline const CString kConductor = u"导线"_s;
inline const CString kGroundWire = u"地线"_s;
inline const CString kFitting = u"金具"_s;

inline const CString kProject = u"工程"_s;
inline const QStringList kWithOneFamily{u"分段"_s, u"耐张段"_s, u"交叉跨越"_s};

inline bool IsWire(const CString& category)
{
    return category == kConductor || category == kGroundWire;
}
} // namespace line_category
