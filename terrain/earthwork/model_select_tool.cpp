/*
 * Links the life of the view tool to that of its dialog and passes picked foundations on. A left
 * click runs the inherited search, whose hits _OnPostLocate filters into m_located; a right click
 * hands that element to the dialog.
 */
#include "terrain/earthwork/model_select_tool.h"

#include "host/views/tools/operator_manager.h"
#include "host/views/tools/sel_tool_manager.h"
#include "shared/solution_getters.h"
#include "shared/workspace_pane.h"

void CModelSelectTool::_OnInstall()
{
    ResetHighlightAndSelection();
    m_endWithDialog =
        QObject::connect(m_dialog, &QDialog::finished, [] { CSelToolManager::Instance().UninstallSelectTool(); });
    m_dialog->Open();
}

void CModelSelectTool::_PreExitTool()
{
    // Cut first, so that nothing done to the dialog below can ask for the tool to be uninstalled
    // again.
    QObject::disconnect(m_endWithDialog);
    if (m_dialog) {
        m_dialog->ReleaseDialog();
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    ResetHighlightAndSelection();
}

void CModelSelectTool::_OnDataButton(const ButtonEvent& event)
{
    ResetHighlightAndSelection();
    const KNode* before = m_located;
    CElementSetTool::_OnDataButton(event);
    COperatorManager::GetInst().ShowPrompt(m_located == before ? u"未找到元素"_s : GetPrompt());
}

void CModelSelectTool::_OnResetButton(const ButtonEvent&)
{
    ResetHighlightAndSelection();
    // Taking the element out means that a second right click adds nothing until another foundation
    // is located.
    if (KNode* foundation = std::exchange(m_located, nullptr))
        m_dialog->AddFoundationRow(foundation);
}

bool CModelSelectTool::_OnPostLocate(const ElementRef& element, const osg::Vec3d& hitPoint)
{
    KNode* candidate = GetCurSolution()->FindElement(element.GetNode());
    if (candidate == m_located || !m_dialog->IsInRegion(hitPoint) || !m_dialog->IsFoundation(candidate))
        return false;
    m_located = candidate;
    return true;
}
