// The tool tip of a cell in a list: its whole text as it stands, with line breaks and runs of blanks. The text comes
// from packages and from users, so it is never taken for HTML.
#pragma once

#include "host/toolkit/text.h"

inline CString CellToolTip(const CString& text)
{
    return u"<p style='white-space:pre-wrap'>%1</p>"_s.arg(text.toHtmlEscaped());
}
