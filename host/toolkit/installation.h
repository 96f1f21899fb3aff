// Brings the shipped files (rules, layouts, templates, libraries) into the user's start path.
#pragma once

#include "host/toolkit/result.h"

namespace toolkit {

/// The folder of the running program, ending with a separator.
CString ProgramFolder();

/// The shipped files, and the sample projects and library packages, beside the folder of the running program.
CString ShippedInstallationPath();
CString ShippedSamplesPath();

/// Copies the files that are missing, and renews those that the user has not changed. Projects and library files
/// belong to the user once they are there, so one that was deleted does not come back.
Status FillStartPath(const CString& shippedFolder, const CString& startPath);

} // namespace toolkit
