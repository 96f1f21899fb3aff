// The dialog "项目漫游": the reviewer picks a route on the models and flies along it. When another tool takes over the
// view, the route is gone and the dialog stays; 拾取 then begins anew.
#pragma once

#include "roaming/flight_dlg.h"
#include "roaming/project/cruise_tool.h"

class CSolutionCruiseDlg : public CFlightDlg
{
public:
    explicit CSolutionCruiseDlg(CGlobeViewPort& viewPort);

    void done(int result) override;

protected:
    void OnStartPause() override;
    void OnStop() override;

private:
    QBoxLayout* CreateRouteButtons();
    void InstallTool();
    void ForgetTool();
    void OnPick();
    void OnClear();
    void UpdateButtons();

    CGlobeViewPort& m_viewPort;
    osg::ref_ptr<CCruiseTool> m_tool; ///< null unless it is the active one
    QPushButton* m_pick;
    QPushButton* m_clear;
};
