/*
 * Sets up the plug-in when the host starts it, and keeps track of its current activator. The
 * constructor records the object in g_instance, and start stores the host's context, through which
 * GetService finds services until stop clears it. After that, start removes the cache folder, sets
 * up the mini-dumper, loads configuration, registers the library service, tests the GIS server and
 * installs the frame listener, in that order.
 */
#include "plugin/brindlex_plugin.h"

#include "host/business/online/app_start_interface.h"
#include "host/business/online/gis_server.h"
#include "host/common_tools/dynamic_enum.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gis_view/high_light_manager.h"
#include "host/platform/config_manager.h"
#include "host/platform/mini_dumper_ex.h"
#include "host/toolkit/path_config.h"
#include "library/res_lib_tool_service.h"
#include "plugin/main_frame_event.h"

#include <QDir>

namespace {

CBrindlexPlugin* g_instance = nullptr;

void LoadConfiguration()
{
    const CString start = CPathConfig::GetAppStartPath();
    ReportFailure(CConfigManager::GetInst().LoadConfig(start + u"cfgs/PluginsConfig.xml"_s));
    ReportFailure(CDynamicEnum::LoadEnumConfig(start + u"System/AppConfig/枚举转换.xml"_s));
    ReportFailure(
        GetHighLightManager().LoadSettings(start + u"System/Glenvar_Setting/HighLightManager/HighLightSetting.xml"_s));
}

void TestGisServer()
{
    const CString sceneFile = CBusinessCommonTools::GetEarthTempFile();
    // A scene file that is already there is tested as it stands; the local address goes only into
    // a new one. If none can be made, the edition is told nothing.
    if (!QFile::exists(sceneFile) && !CBusinessCommonTools::CreateEarthTempFile(u"127.0.0.1:8000"_s))
        return;
    if (IAppStartInterface* edition = CBusinessCommonTools::GetCurAppStartService())
        edition->SetGisServerConnected(CCheckIpPort::CheckIpPortConnect(sceneFile));
}

} // namespace

CBrindlexPlugin::CBrindlexPlugin()
{
    g_instance = this;
}

CBrindlexPlugin::~CBrindlexPlugin()
{
    // A newer activator may have taken the place meanwhile, and its pointer must stay.
    if (g_instance == this)
        g_instance = nullptr;
}

CBrindlexPlugin* CBrindlexPlugin::GetInstance()
{
    return g_instance;
}

void CBrindlexPlugin::start(sof::framework::CBundleContext& context)
{
    m_context = &context;
    QDir(CPathConfig::GetSystemPath() + u"cache_dir"_s).removeRecursively();
    CMiniDumperEx::CreateMiniDumperEx(u"Vexlorin"_s, CPathConfig::GetAppStartPath())
        .SetAppPath(QCoreApplication::applicationFilePath());
    LoadConfiguration();
    context.RegisterService(IResLibToolService::kName, std::make_shared<CResLibToolService>());
    TestGisServer();
    CFrameManager::AddFrameEventListener(std::make_unique<CMainFrameEvent>());
}

void CBrindlexPlugin::stop(sof::framework::CBundleContext& context)
{
    // The libraries' service belongs to the plug-in, and ends with it.
    context.RegisterService(IResLibToolService::kName, nullptr);
    // From here on GetService returns empty, even while the activator itself still exists.
    m_context = nullptr;
}
