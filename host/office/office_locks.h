// Whether an office program has a document open. The programs mark an open document with a lock file beside it and
// leave that file behind when they end without closing it, so the file alone is not believed: where the system can
// tell, the program must still be running or still hold the document.
#pragma once

#include "host/toolkit/result.h"

namespace office {

/// Whether another process holds a lock on the file, or keeps other programs from writing to it.
bool IsLockedBySystem(const CString& path);

/// Whether a lock file marks the document as open in a program that is still at work. A lock file that cannot be
/// read, or that another machine made, counts: what runs there cannot be seen from here.
bool IsOpenInOfficeProgram(const CString& path);

} // namespace office
