// How grave a question or a frequent problem is. These texts are shown and stored as they stand.
#pragma once

#include "host/toolkit/text.h"

namespace severity {

inline const CString kGeneral = u"一般问题"_s;
inline const CString kSerious = u"严重问题"_s;

/// Every text but that of a serious problem means a general one.
inline CString Normalized(const CString& text)
{
    return text == kSerious ? kSerious : kGeneral;
}

} // namespace severity
