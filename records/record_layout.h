// The layout file of the question pane's list and of its two FAQ pickers.
#pragma once

#include "host/toolkit/text.h"

inline const CString kRecordLayoutFile = u"问题记录界面配置.xml"_s;
