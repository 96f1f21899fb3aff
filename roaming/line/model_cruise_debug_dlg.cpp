#include "roaming/line/model_cruise_debug_dlg.h"

#include "host/common_tools/controls/still_under_clicks.h"
#include "host/common_tools/controls/tree_combo_box.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/views/tools/sel_tool_manager.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kDialogHeight = 400;
constexpr int kNarrowestColumn = 48;

// A tower whose foot lies below the ground is flown over from the ground.
Route ToFlightRoute(const TowerPath& path)
{
    Route route;
    for (const CGimTowerPackage& tower : path.towers) {
        osg::Vec3d position = tower.GetPosition();
        if (const auto ground = CGISCommonTool::GetAccurateAlt(position.x(), position.y()))
            position.z() = std::max(position.z(), *ground);
        route.emplace_back(position);
    }
    return route;
}

// The highlight marks the route that is flown, so a click does not move it.
QTableWidget* CreateRouteList()
{
    auto* list = new QTableWidget(0, 2);
    list->setObjectName("routes");
    list->setHorizontalHeaderLabels({u"序号"_s, u"线路信息"_s});
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    list->verticalHeader()->hide();
    QHeaderView& header = *list->horizontalHeader();
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setMinimumSectionSize(kNarrowestColumn);
    header.setStretchLastSection(true);
    header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header.setHighlightSections(false);
    KeepStillUnderClicks(*list); // a double-click starts the route under the pointer
    return list;
}

void AppendRow(QTableWidget& list, const CString& text)
{
    const int row = list.rowCount();
    list.insertRow(row);
    list.setItem(row, 0, new QTableWidgetItem(CString::number(row + 1)));
    list.setItem(row, 1, new QTableWidgetItem(text));
}

} // namespace

ModelCruiseDebugDlg::ModelCruiseDebugDlg(CRoamingView& view)
    : CFlightDlg(u"lineCruise"_s, u"漫游设置"_s), m_view(&view), m_startList(new CTreeComboBox(u"startTower"_s)),
      m_endList(new CTreeComboBox(u"endTower"_s)), m_routeList(CreateRouteList())
{
    ArrangeControls();
    connect(m_startList, &CTreeComboBox::AboutToDropDown, this, [this] {
        if (m_startList->count() == 0)
            LoadStartTowerList();
    });
    connect(m_startList, &QComboBox::activated, this, &ModelCruiseDebugDlg::OnStartTowerChanged);
    connect(m_endList, &QComboBox::activated, this, &ModelCruiseDebugDlg::OnEndTowerChanged);
    connect(m_routeList, &QTableWidget::cellDoubleClicked, this, &ModelCruiseDebugDlg::StartRoute);
    connect(m_view, &CRoamingView::FlightEnded, this, &ModelCruiseDebugDlg::UpdatePlayControls);

    LoadStartTowerList();
    UpdatePlayControls();
}

void ModelCruiseDebugDlg::Shutdown()
{
    if (std::exchange(m_view, nullptr))
        reject();
}

void ModelCruiseDebugDlg::done(int result)
{
    if (std::exchange(m_view, nullptr))
        CSelToolManager::Instance().UninstallSelectTool();
    CFlightDlg::done(result);
}

void ModelCruiseDebugDlg::OnStartPause()
{
    if (m_view->GetState() == FlightState::Flying)
        m_view->Pause();
    else if (const auto settings = ReadSettings())
        m_view->Fly(*settings);
    UpdatePlayControls();
}

void ModelCruiseDebugDlg::OnStop()
{
    m_view->Stop();
    UpdatePlayControls();
}

void ModelCruiseDebugDlg::ArrangeControls()
{
    auto* towers = new QFormLayout;
    towers->addRow(u"漫游起点："_s, m_startList);
    towers->addRow(u"漫游终点："_s, m_endList);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(towers);
    layout->addWidget(new QLabel(u"漫游线路列表"_s));
    layout->addWidget(m_routeList);
    layout->addLayout(CreateSettingRows());
    layout->addLayout(CreateFlightButtons());
    resize(width(), kDialogHeight);
    m_startList->setFocus();
}

void ModelCruiseDebugDlg::LoadStartTowerList()
{
    if (ReportFailure(m_towerLists.WriteStartFile()))
        ReportFailure(m_startList->LoadXmlData(CTowerLists::GetStartFile()));
}

void ModelCruiseDebugDlg::OnStartTowerChanged()
{
    m_endList->clear();
    if (ReportFailure(m_towerLists.WriteEndFile(m_startList->GetCurrentSelData())))
        ReportFailure(m_endList->LoadXmlData(CTowerLists::GetEndFile()));
    ClearRoutes();
}

void ModelCruiseDebugDlg::OnEndTowerChanged()
{
    ClearRoutes();
    const CGimTowerPackage end = m_towerLists.FindTower(m_endList->GetCurrentSelData());
    if (!end)
        return;

    m_routes = FindTowerPaths(m_towerLists.FindTower(m_startList->GetCurrentSelData()), end);
    if (m_routes.empty())
        return ShowMessage(u"所选点间无连接线路信息，无法漫游!"_s);
    for (const TowerPath& route : m_routes)
        AppendRow(*m_routeList, route.keyNumbers.join(u','));
    StartRoute(0);
}

void ModelCruiseDebugDlg::ClearRoutes()
{
    m_routes.clear();
    m_routeList->setRowCount(0);
    m_view->SetRoute({});
    m_view->DrawRouteLine({});
    UpdatePlayControls();
}

void ModelCruiseDebugDlg::StartRoute(int row)
{
    m_routeList->selectionModel()->select(m_routeList->model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const Route route = ToFlightRoute(m_routes[size_t(row)]);
    m_view->DrawRouteLine(route);
    m_view->SetRoute(route);
    OnStop();
}

void ModelCruiseDebugDlg::UpdatePlayControls()
{
    const bool isFlying = m_view->GetState() == FlightState::Flying;
    ShowFlightState(m_view->GetState(), m_view->HasRoute());
    m_startList->setEnabled(!isFlying);
    m_endList->setEnabled(!isFlying && m_endList->count() > 0);
    m_routeList->setEnabled(!isFlying);
}
