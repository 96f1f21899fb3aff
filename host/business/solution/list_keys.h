// The names in the project list file: its entries and their attributes. The plug-in keeps the list, and the host
// reads an entry of it to open a solution.
#pragma once

#include "host/toolkit/text.h"

namespace list_key {
inline const CString kSolution = u"SolutionConfig"_s;
inline const CString kProject = u"ProjectConfig"_s;
inline const CString kNumber = u"ProNum"_s;
inline const CString kName = u"ProName"_s;
inline const CString kFolderName = u"ProFileName"_s;
inline const CString kProjectType = u"ProjectType"_s;
inline const CString kOnLine = u"OnLine"_s;
inline const CString kId = u"Id"_s;
inline const CString kVersion = u"version"_s;
inline const CString kChosen = u"选择"_s;
} // namespace list_key
