// The readings of Chinese characters, for putting names in order. Any thread may ask.
#pragma once

#include "host/toolkit/text.h"

namespace toolkit::CPinyin {

bool IsChinese(QChar character);

/// The usual reading in plain lower-case letters, such as "bei"; the character itself when none is known.
CString GetPinyin(QChar character);

} // namespace toolkit::CPinyin
