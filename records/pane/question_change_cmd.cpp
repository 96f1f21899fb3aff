#include "records/pane/question_change_cmd.h"

#include "host/common_tools/windows/user_prompts.h"
#include "records/pane/question_change_dlg.h"
#include "shared/solution_getters.h"

namespace {

QPointer<CQuestionChangeDlg> g_pane;

void OpenPane()
{
    const CProject* project = GetCurProject();
    if (!project)
        return ShowMessage(u"请先打开工程。"_s);
    g_pane = new CQuestionChangeDlg(project->GetFolder());
    QObject::connect(g_pane, &QDialog::finished, [] { g_pane.clear(); });
    g_pane->ShowModeless();
}

} // namespace

void CQuestionChangeCmd::Execute()
{
    if (!g_pane)
        OpenPane();
    else if (g_pane->isVisible() && !g_pane->isMinimized())
        g_pane->hide();
    else
        g_pane->showNormal();
}
