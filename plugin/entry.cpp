/*
 * Ties the library to the host in two steps. While the library loads, the initialiser of
 * g_registeredAtLoad runs RegisterWithHost, which enters commands and service objects under string
 * keys. Later, createObject hands out a CBrindlexPlugin for the activator's key, and its start
 * method does the rest of the set-up.
 */
#include "plugin/entry.h"

#include "check_ui/check_report_cmd.h"
#include "check_ui/data_check_cmd.h"
#include "host/platform/comand_base.h"
#include "library/library_commands.h"
#include "panels/panel_commands.h"
#include "panels/update_objects.h"
#include "plugin/brindlex_plugin.h"
#include "plugin/command_listener_manager.h"
#include "plugin/projects/solution_manage_cmd.h"
#include "plugin/server_set_dlg.h"
#include "plugin/start/app_start_impl_gq.h"
#include "records/document/word_operate.h"
#include "records/pane/question_change_cmd.h"
#include "roaming/roaming_commands.h"
#include "scoring/score_commands.h"
#include "terrain/terrain_commands.h"

#include <string_view>

namespace {

// Everything that the host reaches by name.
void RegisterWithHost()
{
    CObjectFactory& objects = GetObjectFactory();
    // Keys are plain text, so a misspelt one still compiles. Some differ from the class name:
    // CMD_CHANGEFILEMANAGER leads to CFileManagementCmd, and CMD_MODELLIST to ModelStructureCmd.
    RegisterCommand<CIntellReviewLibCmd>(u"CMD_IntelligentReviewLib"_s);
    RegisterCommand<CQuestionChangeCmd>(u"CMD_CHANGEQUESTIONRECORD"_s);
    RegisterCommand<CSimulateTerrainCmd>(u"CMD_CREATETERRAIN"_s);
    RegisterCommand<CTerrainManageCmd>(u"CMD_TERRAINMANAGER"_s);
    objects.RegisterSingle<CAppStartInterface>(u"APPSTARTSERVICE"_s);
    objects.RegisterSingle<CAppStartImplKQ>(u"APPSTARTSERVICE_KQ"_s);
    objects.RegisterSingle<CAppStartImplGQ>(u"APPSTARTSERVICE_GQ"_s);
    objects.RegisterSingle<CAppStartImplXR>(u"APPSTARTSERVICE_XR"_s);
    objects.RegisterSingle<CAppStartImplYM>(u"APPSTARTSERVICE_YM"_s);
    RegisterCommand<CAssistScoreCmd>(u"CMD_ASSISTSCORE"_s);
    RegisterCommand<CBDDataCheckCmd>(u"CMD_BDDATACHECK"_s);
    RegisterCommand<CCheckReportCmd>(u"CMD_CHECKREPORT"_s);
    RegisterCommand<CQualityScoreCmd>(u"CMD_QUALITYSCORE"_s);
    RegisterCommand<CSDDataCheckCmd>(u"CMD_SDDATACHECK"_s);
    RegisterCommand<CDevEarthCubicMeterCmd>(u"CMD_DEVEARTHCUBICMETER"_s);
    RegisterCommand<CEarthCubicMeterCmd>(u"CMD_EARTHCUBICMETER"_s);
    RegisterCommand<CFileManagementCmd>(u"CMD_CHANGEFILEMANAGER"_s);
    RegisterCommand<ModelStructureCmd>(u"CMD_MODELLIST"_s);
    RegisterCommand<CServerSetCmd>(u"CMD_SERVERSET"_s);
    objects.RegisterSingle<CWordOperate>(IWordOperateAccess::kName);
    RegisterCommand<CSolutionManageCmd>(u"CMD_PROGRAMMEMANAGER"_s);
    RegisterCommand<CSolutionCruiseCmd>(u"CMD_SOLUTIONROAM"_s);
    RegisterCommand<CPropertyBandCmd>(u"CMD_CHANGEPROPERTYBAR"_s);
    RegisterCommand<CSelectToolCmd>(u"CMD_SELECTTOOL"_s);
    RegisterCommand<CCommonModleLibCmd>(u"CMD_COMMONMODLELIB"_s);
    RegisterCommand<CUniDesLibCmd>(u"CMD_DESIGNLIB"_s);
    RegisterCommand<CUniDevLibCmd>(u"CMD_EQUIPMENTLIB"_s);
    // These services take their keys from the interfaces, so that registration and a lookup
    // through the same constant cannot drift apart.
    objects.RegisterSingle<CCommandListenerManager>(ICommandListenerManager::kName);
    objects.RegisterSingle<CUpdateFileManager>(IUpdateFileManager::kName);
    objects.RegisterSingle<CUpdateModelStructure>(IUpdateModelStructure::kName);
    objects.RegisterSingle<CUpdateProjList>(IUpdateProjList::kName);
    objects.RegisterSingle<CUpdatePropertyBand>(IUpdatePropertyBand::kName);
    RegisterCommand<AddEarthManipulator>(u"CMD_THREEDCRUISE"_s);
    RegisterCommand<CNodeViewCmd>(u"CMD_MODELNODE"_s);
}

// The comma operator turns the void call into a bool initialiser, so that it runs during static
// initialisation. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool g_registeredAtLoad = (RegisterWithHost(), true);

} // namespace

sof::framework::IObject* createObject(const wchar_t* key)
{
    // Null is ruled out first, because a wstring_view may not be built from a null pointer. The
    // comparison is exact, including upper and lower case.
    const bool isActivatorKey = key && std::wstring_view(key) == L"tarvex::rcp::app::BrindlexPlugin";
    // The caller receives a raw pointer that nothing here keeps for deletion; its construction
    // also makes it the activator that GetInstance returns.
    return isActivatorKey ? new CBrindlexPlugin : nullptr;
}
