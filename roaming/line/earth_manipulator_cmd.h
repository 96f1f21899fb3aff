// The view tool of line roaming. Its dialog is open for as long as it is the active tool, and clicks do nothing.
#pragma once

#include "host/views/tools/tool.h"
#include "roaming/line/model_cruise_debug_dlg.h"

#include <QPointer>

class EarthManipulatorCmd : public CTool
{
public:
    explicit EarthManipulatorCmd(CGlobeViewPort& viewPort) : m_viewPort(viewPort) {}

    void _OnInstall() override;
    void _PreExitTool() override;
    void _OnDataButton(const ButtonEvent&) override {}
    void _OnResetButton(const ButtonEvent&) override {}

private:
    CGlobeViewPort& m_viewPort;
    std::optional<CRoamingView> m_view;
    QPointer<ModelCruiseDebugDlg> m_dialog;
};
