// The dialog "漫游设置": the reviewer chooses two towers, then one of the routes between them, and flies along it.
// Closing it ends its tool.
#pragma once

#include "roaming/flight_dlg.h"
#include "roaming/line/tower_lists.h"
#include "roaming/line/tower_paths.h"

class CTreeComboBox;
class QTableWidget;

class ModelCruiseDebugDlg : public CFlightDlg
{
public:
    explicit ModelCruiseDebugDlg(CRoamingView& view);

    /// The tool is ending: the dialog lets go of the view and closes.
    void Shutdown();
    void done(int result) override;

protected:
    void OnStartPause() override;
    void OnStop() override;

private:
    void ArrangeControls();
    void LoadStartTowerList();
    void OnStartTowerChanged();
    void OnEndTowerChanged();
    void ClearRoutes();
    void StartRoute(int row);
    void UpdatePlayControls();

    CRoamingView* m_view; ///< null after Shutdown
    CTowerLists m_towerLists;
    std::vector<TowerPath> m_routes;
    CTreeComboBox* m_startList;
    CTreeComboBox* m_endList;
    QTableWidget* m_routeList;
};
