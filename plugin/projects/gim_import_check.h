// Whether a GIM package fits the project that it is imported into.
#pragma once

#include "plugin/projects/project_list.h"

/// The message, ending in a line break, with which the file is refused; empty when it passes. Only .gim files that go
/// into a project are looked at.
CString CheckGimPackage(const CXmlElement& entry, const CString& path);
