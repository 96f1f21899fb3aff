// The steps that the check, report and scoring commands share: clearing what the user last picked, and running the
// data check of the open project while the user waits in the progress window.
#pragma once

#include "host/gim/gim_keys.h"

struct DataCheckRequest
{
    GimRootType kind = GimRootType::None;
    CString message = u"正在数据检测，请稍候..."_s;
    /// Whether the checks of the crossing and electrical-gap plug-ins are wanted too.
    bool crossings = false;
    bool electricalGaps = false;
};

void ClearHighlightAndProperties();

/// Whether every package of the open project has its full results.
bool IsProjectChecked();

/// False when the user cancelled. What kept a package from a full verdict has been shown when it returns.
bool RunDataCheck(const DataCheckRequest& request);
