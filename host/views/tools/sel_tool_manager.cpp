#include "host/views/tools/sel_tool_manager.h"

#include "host/views/tools/operator_manager.h"

CSelToolManager& CSelToolManager::Instance()
{
    static CSelToolManager manager;
    return manager;
}

void CSelToolManager::InstallSelectTool(osg::ref_ptr<CTool> tool, ToolRole role, const CString& prompt)
{
    tool->SetPrompt(prompt);
    if (role == ToolRole::Default)
        m_default = tool;
    COperatorManager::GetInst().SetActiveTool(std::move(tool));
}

void CSelToolManager::UninstallSelectTool()
{
    COperatorManager::GetInst().SetActiveTool(m_default);
}

void CSelToolManager::Reset()
{
    m_default = new CElementSetTool;
    COperatorManager::GetInst().SetActiveTool(nullptr);
}
