// Creates a project inside a solution: its folder, and its entry as the solution's last child.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "plugin/projects/project_list.h"

class QComboBox;
class QLineEdit;

class CCreateProjectDlg final : public CBaseDialog
{
public:
    CCreateProjectDlg(CXmlElement& solution, QWidget* parent);

    void accept() override;

private:
    CXmlElement& m_solution;
    QLineEdit* m_name;
    QComboBox* m_type;
};
