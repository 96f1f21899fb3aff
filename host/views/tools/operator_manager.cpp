#include "host/views/tools/operator_manager.h"

COperatorManager& COperatorManager::GetInst()
{
    static COperatorManager manager;
    return manager;
}

void COperatorManager::SetActiveTool(osg::ref_ptr<CTool> tool)
{
    if (tool == m_active)
        return;
    // A tool that closes its dialog on the way out may thereby bring the default tool back, which then has to end too.
    while (const osg::ref_ptr ending = std::exchange(m_active, nullptr)) {
        ending->_PreExitTool();
        SetCurCursor(Qt::ArrowCursor);
    }
    m_active = tool;
    ShowPrompt(tool ? tool->GetPrompt() : CString());
    if (tool)
        tool->_OnInstall();
}

void COperatorManager::OnClick(Qt::MouseButton button, const ButtonEvent& event)
{
    const osg::ref_ptr tool = m_active; // it may end itself
    if (tool && button == Qt::LeftButton)
        tool->_OnDataButton(event);
    else if (tool && button == Qt::RightButton)
        tool->_OnResetButton(event);
}
