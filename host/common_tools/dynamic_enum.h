// The texts of enumeration values, from a file of the installation:
//     <Enums> <Enum name="ENodeType"> <Item value="10005" text="杆塔组"/>
#pragma once

#include "host/toolkit/result.h"

namespace CDynamicEnum {

toolkit::Status LoadEnumConfig(const CString& path);

/// Empty for an unknown enumeration or value.
CString Enum2Text(const CString& enumeration, int value);

} // namespace CDynamicEnum
