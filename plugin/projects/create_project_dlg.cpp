/*
 * Asks for a name and a type, and on OK makes the project's folder inside the solution's and then
 * adds the entry. The name passes through TidyEntryName both when the OK button is enabled and
 * when the input is accepted, so the two agree on what counts as empty.
 */
#include "plugin/projects/create_project_dlg.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/paths.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void AddRequiredField(QGridLayout& grid, int row, const CString& label, QWidget* field)
{
    auto* asterisk = new QLabel(u"*"_s);
    asterisk->setStyleSheet(u"color: red"_s);
    grid.addWidget(new QLabel(label), row, 0);
    grid.addWidget(field, row, 1);
    grid.addWidget(asterisk, row, 2);
}

} // namespace

CCreateProjectDlg::CCreateProjectDlg(CXmlElement& solution, QWidget* parent)
    : CBaseDialog(u"createProject"_s, u"创建工程"_s, parent), m_solution(solution), m_name(new QLineEdit),
      m_type(new QComboBox)
{
    m_name->setObjectName("name");
    m_name->setMinimumWidth(240);
    m_type->setObjectName("type");
    m_type->addItems({project_type::kOverheadLine, project_type::kNewSubstation, project_type::kSubstationExtension});
    m_type->setCurrentText(project_type::kNewSubstation);

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(12);
    AddRequiredField(*grid, 0, u"工程名称："_s, m_name);
    AddRequiredField(*grid, 1, u"工程类型："_s, m_type);
    grid->addLayout(CreateOkCancelRow(), 2, 0, 1, 3);
    m_name->setFocus();

    // CreateOkCancelRow makes this button, so the lookup must come after it. It is disabled by
    // hand because textChanged has not fired yet for the empty field.
    auto* ok = findChild<QPushButton*>("ok");
    ok->setEnabled(false);
    connect(m_name, &QLineEdit::textChanged, ok,
            [ok](const CString& text) { ok->setEnabled(!TidyEntryName(text).isEmpty()); });
}

// The entry is added last, so a taken name or a failed folder leaves the list as it was and the
// dialog open. The disk is not asked about a name that is not plain.
void CCreateProjectDlg::accept()
{
    const CString name = TidyEntryName(m_name->text());
    const CString folder = GetProjectFolder(m_solution) + name;
    const bool isPlain = toolkit::IsPlainName(name);
    if (isPlain && QFileInfo::exists(folder))
        return ShowMessage(u"存在重名工程或文件资料名称，请调整工程名称!"_s);
    if (!isPlain || !toolkit::CreateDirectory(folder))
        return ShowMessage(u"创建工程文件夹失败，请修改工程名称！"_s);

    AddProjectEntry(m_solution, name, m_type->currentText());
    CBaseDialog::accept();
}
