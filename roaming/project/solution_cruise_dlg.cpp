/*
 * Runs project roaming as a front for a view tool that holds the route and the flight. The buttons
 * call the tool, and its signals lead back to one method that sets the buttons from the flight
 * state and the number of points. The tool is installed with the dialog; after it has ended,
 * picking installs a new one with an empty route.
 */
#include "roaming/project/solution_cruise_dlg.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/views/tools/operator_manager.h"
#include "host/views/tools/sel_tool_manager.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

const CString kRouteButtonLook = uR"(
    QPushButton { background: #EEEEEE; border: 1px solid #C8CCD2; padding: 3px 12px; }
    QPushButton:enabled { color: #0000FF; }
    QPushButton:pressed { background: #969696; border-color: #111111; })"_s;

} // namespace

CSolutionCruiseDlg::CSolutionCruiseDlg(CGlobeViewPort& viewPort)
    : CFlightDlg(u"solutionCruise"_s, u"项目漫游"_s), m_viewPort(viewPort),
      m_pick(CreateButton(u"pick"_s, u"拾取"_s, [this] { OnPick(); })),
      m_clear(CreateButton(u"clear"_s, u"清除"_s, [this] { OnClear(); }))
{
    QFormLayout* rows = CreateSettingRows();
    rows->addRow(u"路径设置:"_s, CreateRouteButtons());
    auto* settings = new QGroupBox(u"漫游设置"_s);
    settings->setLayout(rows);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addLayout(CreateFlightButtons());

    InstallTool();
}

void CSolutionCruiseDlg::done(int result)
{
    // Once ForgetTool has run, the active tool is not this dialog's and must be left alone.
    if (m_tool)
        CSelToolManager::Instance().UninstallSelectTool();
    CFlightDlg::done(result);
}

void CSolutionCruiseDlg::OnStartPause()
{
    m_tool->SetPickMode(false);
    // Stopped and paused both lead to Fly, which decides between starting and resuming. Without
    // valid settings nothing happens.
    if (m_tool->GetState() == FlightState::Flying)
        m_tool->Pause();
    else if (const auto settings = ReadSettings())
        m_tool->Fly(*settings);
    UpdateButtons();
}

void CSolutionCruiseDlg::OnStop()
{
    m_tool->SetPickMode(false);
    m_tool->Stop();
    UpdateButtons();
}

QBoxLayout* CSolutionCruiseDlg::CreateRouteButtons()
{
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {m_pick, m_clear}) {
        button->setStyleSheet(kRouteButtonLook);
        row->addWidget(button);
    }
    return row;
}

void CSolutionCruiseDlg::InstallTool()
{
    m_tool = new CCruiseTool(m_viewPort);
    connect(m_tool.get(), &CCruiseTool::RouteChanged, this, &CSolutionCruiseDlg::UpdateButtons);
    connect(m_tool.get(), &CCruiseTool::FlightEnded, this, &CSolutionCruiseDlg::UpdateButtons);
    connect(m_tool.get(), &CCruiseTool::Ended, this, &CSolutionCruiseDlg::ForgetTool);
    COperatorManager::GetInst().SetActiveTool(m_tool);
    // GetState reads the view that the tool creates in _OnInstall, so the buttons are updated only
    // after the tool has become active.
    UpdateButtons();
}

void CSolutionCruiseDlg::ForgetTool()
{
    // Ended arrives after the tool has dropped its view, so its state can no longer be read. With
    // the pointer null, UpdateButtons falls back to stopped and no points.
    m_tool = nullptr;
    UpdateButtons();
}

void CSolutionCruiseDlg::OnPick()
{
    if (!m_tool)
        InstallTool();
    m_tool->SetPickMode(true);
}

void CSolutionCruiseDlg::OnClear()
{
    // The button is disabled in flight, so only a paused flight can be lost here.
    if (m_tool->GetState() == FlightState::Paused &&
        !AskYesNo(u"当前处于暂停状态,清除路线将停止当前飞行,是否继续清除?"_s))
        return;
    m_tool->SetPickMode(false);
    m_tool->ClearRoute();
    UpdateButtons();
}

void CSolutionCruiseDlg::UpdateButtons()
{
    const FlightState state = m_tool ? m_tool->GetState() : FlightState::Stopped;
    const size_t points = m_tool ? m_tool->GetRoutePoints().size() : 0;
    // One point can already be cleared, but a route needs two.
    ShowFlightState(state, points >= 2);
    m_pick->setEnabled(state != FlightState::Flying);
    m_clear->setEnabled(state != FlightState::Flying && points >= 1);
}
