// The Chinese device types by which the substation's attribute rules are filed.
#pragma once

#include "host/toolkit/text.h"

/// The type of a device of that class (the TYPE of its model); empty for an unknown class. Some classes are split
/// further by the device's classify name or its model's symbol name.
CString ResolveDeviceType(const CString& className, const CString& classifyName, const CString& symbolName);
