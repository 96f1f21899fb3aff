/*
 * Runs the host around one plug-in: it sets the start path, registers the services, starts the
 * activator, then builds the main frame around the globe and tells the frame's listeners. The
 * program calls UseStartPath before Start, so a starting plug-in finds the services registered.
 * The destructor takes the run down in a fixed order and still touches widgets, so the
 * QApplication must outlive the object.
 */
#include "host/app/application.h"

#include "host/business/host_services.h"
#include "host/business/solution/solution_manager_service.h"
#include "host/common_tools/singleton_tool.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/common_tools/windows/application_look.h"
#include "host/framework/bundle_context.h"
#include "host/framework/plugin_loader.h"
#include "host/gis_view/globe_view_port.h"
#include "host/platform/main_frame.h"
#include "host/toolkit/installation.h"
#include "host/toolkit/path_config.h"
#include "host/views/tools/operator_manager.h"

#include <QApplication>
#include <QDialog>

using sof::framework::CBundleContext;

namespace {

const CString kActivatorKey = u"tarvex::rcp::app::BrindlexPlugin"_s;

IOsgViewPort& AddGlobeView(CMainFrame& frame)
{
    // The frame owns the view from setCentralWidget on, so the returned reference is good only as
    // long as the frame.
    auto* view = new CGlobeViewPort;
    frame.setCentralWidget(view);
    QObject::connect(&COperatorManager::GetInst(), &COperatorManager::PromptChanged, &frame, &CMainFrame::SetPrompt);
    return *view;
}

} // namespace

toolkit::Status CApplication::Prepare(const CString& startPath)
{
    ApplyApplicationLook();
    return UseStartPath(startPath);
}

toolkit::Status CApplication::UseStartPath(const CString& startPath)
{
    // Set before the services are registered, which are to know this path, and read back below as
    // the folder to fill.
    CPathConfig::SetAppStartPath(startPath);
    RegisterHostServices();
    return toolkit::FillStartPath(toolkit::ShippedInstallationPath(), CPathConfig::GetAppStartPath());
}

CApplication::CApplication() = default;

CApplication::~CApplication()
{
    // Lists read their rows when they are hidden, which a dialog's destructor would do only after the rows have gone.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(window))
            window->hide();
    ITasksManager::StopAll();
    if (auto* solutions = ISolutionManagerService::Find())
        solutions->CloseSolution();
    m_frame.reset();
    CSingletonTool::InitSingletonList();
    CFrameManager::RemoveAllListeners();
    // Null when Start was not called or could not create the activator; the steps above run all
    // the same.
    if (m_activator)
        m_activator->stop(CBundleContext::Instance());
}

toolkit::Status CApplication::Start(sof::framework::CreateObjectFunction createObject)
{
    auto activator = sof::framework::CreateActivator(createObject, kActivatorKey);
    if (!activator)
        return activator.Error();
    m_activator = std::move(*activator);
    m_activator->start(CBundleContext::Instance());

    m_frame = std::make_unique<CMainFrame>();
    IOsgViewPort& view = AddGlobeView(*m_frame);
    m_frame->showMaximized();
    // Both events follow the activator's start, so listeners that it added there hear them.
    CFrameManager::SendViewCreated(view);
    CFrameManager::SendMainFrameCreated();
    return {};
}
