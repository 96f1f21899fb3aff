// Lets the user choose which of the server's solutions and projects to take. It changes only the entries' marks, and
// they stand however it is closed.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "plugin/projects/project_list.h"

/// An entry without a mark is chosen.
bool IsChosen(const CXmlElement& entry);

class CSolutionSelectDlg final : public CBaseDialog
{
public:
    explicit CSolutionSelectDlg(CXmlElement& listRoot);
};
