// The view tool that goes with an earthwork dialog: a left click finds a foundation, and a right click then adds it to
// the list. Tool and dialog end together, whichever is ended first.
#pragma once

#include "host/views/tools/element_set_tool.h"
#include "terrain/earthwork/earth_cubic_meter_dlg.h"

#include <QPointer>

class CModelSelectTool final : public CElementSetTool
{
public:
    /// The dialog is not open yet.
    explicit CModelSelectTool(CEarthCubicMeterDlg* dialog) : m_dialog(dialog) {}

    void _OnInstall() override;
    void _PreExitTool() override;
    void _OnDataButton(const ButtonEvent& event) override;
    void _OnResetButton(const ButtonEvent& event) override;

private:
    bool _OnPostLocate(const ElementRef& element, const osg::Vec3d& hitPoint) override;

    QPointer<CEarthCubicMeterDlg> m_dialog;
    QMetaObject::Connection m_endWithDialog;
    KNode* m_located = nullptr;
};
