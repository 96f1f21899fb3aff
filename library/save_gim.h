// Saving a library package while the user waits.
#pragma once

#include "host/gim/parser/gim_project.h"

/// Writes the package with the values that were set in it. On failure a file at the path is untouched.
toolkit::Status SaveGim(const IProject& package, const CString& path);

/// Copies the file that the package was parsed from, in the same way.
toolkit::Status CopyGim(const IProject& package, const CString& path);
