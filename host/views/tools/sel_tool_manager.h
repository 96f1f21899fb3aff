// Installs pick tools, and goes back to the default select tool when they end.
#pragma once

#include "host/views/tools/element_set_tool.h"

/// Whether a tool serves one job, or is the one to go back to until the solution closes.
enum class ToolRole { Temporary, Default };

class CSelToolManager
{
public:
    static CSelToolManager& Instance();

    CTool* GetDefaultTool() const { return m_default.get(); }

    void InstallSelectTool(osg::ref_ptr<CTool> tool, ToolRole role, const CString& prompt);
    /// Ends whatever other tool is active and makes the default tool the active one.
    void UninstallSelectTool();

    /// Ends the active tool and lets go of an installed default tool.
    void Reset();

private:
    osg::ref_ptr<CTool> m_default = new CElementSetTool;
};
