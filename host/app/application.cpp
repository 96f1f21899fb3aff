#include "host/app/application.h"

#include "host/business/host_services.h"
#include "host/common_tools/singleton_tool.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/common_tools/windows/application_look.h"
#include "host/framework/bundle_context.h"
#include "host/framework/plugin_loader.h"
#include "host/platform/main_frame.h"
#include "host/toolkit/installation.h"
#include "host/toolkit/path_config.h"

using sof::framework::CBundleContext;

namespace {
const CString kActivatorKey = u"tarvex::rcp::app::BrindlexPlugin"_s;
}

toolkit::Status CApplication::Prepare(const CString& startPath)
{
    ApplyApplicationLook();
    CPathConfig::SetAppStartPath(startPath);
    RegisterHostServices();
    return toolkit::FillStartPath(toolkit::ShippedInstallationPath(), CPathConfig::GetAppStartPath());
}

CApplication::CApplication() = default;

CApplication::~CApplication()
{
    ITasksManager::StopAll();
    m_frame.reset();
    CSingletonTool::InitSingletonList();
    CFrameManager::RemoveAllListeners();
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
    m_frame->showMaximized();
    CFrameManager::SendMainFrameCreated();
    return {};
}
