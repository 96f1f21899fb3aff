/*
 * Carries out the ribbon's scoring commands, each of which returns early when its preconditions
 * fail. The scoring command moves from picking a package through the data check to collecting
 * statistics under a progress window, then hands all of it to a modeless dialog. The quality
 * command exports a sheet, refreshes the file manager and previews the result, and the library
 * command toggles one window.
 */
#include "scoring/score_commands.h"

#include "check_engine/data_check_thread.h"
#include "check_ui/run_data_check.h"
#include "host/business/solution/solution_tools.h"
#include "host/business/update_services.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/views/tools/sel_tool_manager.h"
#include "scoring/assist/assist_score_dlg.h"
#include "scoring/assist/line_select_dlg.h"
#include "scoring/engine/score_statistics.h"
#include "scoring/library/intell_review_lib_dlg.h"
#include "scoring/library/intell_score_lib_store.h"
#include "scoring/sheets/quality_score_sheet.h"
#include "shared/review_outputs.h"
#include "shared/solution_getters.h"

namespace {

const IGim* PickItem()
{
    const CProject* project = GetCurProject();
    if (!project)
        return nullptr;
    CLineSelectDlg picker(project->GetGims());
    return picker.DoModal() ? picker.GetSelectedItem() : nullptr;
}

/// False when the user cancelled.
bool EnsureChecked(const IGim& item)
{
    DataCheckRequest request{GetCheckedKind(item)};
    if (request.kind == GimRootType::Line) {
        // A count that is absent becomes -1 and asks for the check, as a negative one does, while
        // 0 is a valid result. With 3 crossings and no gap count, only electricalGaps becomes
        // true.
        request.crossings = item.GetCrossCount().value_or(-1) < 0;
        request.electricalGaps = item.GetElecGapCount().value_or(-1) < 0;
    }
    if (request.crossings)
        CCommandMgr::GetCmdManager().ExecuteFunc(u"CMD_DOWNLOADTILE"_s);
    return IsProjectChecked() || RunDataCheck(request);
}

void EnsureTemplatesLoaded()
{
    // Templates are reloaded only while no names are known. A failed reload is reported but does
    // not stop the caller, so the dialog opens all the same.
    if (GetTemplateNames().isEmpty())
        ReportFailure(CIntellScoreLibStore::Instance().Reload(ScoreLibrary::Templates), MessageIcon::Information);
}

} // namespace

void CAssistScoreCmd::Execute()
{
    if (!CBusinessCommonTools::CheckGims() || !CDlgMgrTool::CloseDialog())
        return;
    CSelToolManager::Instance().UninstallSelectTool();
    ClearHighlightAndProperties();
    const IGim* item = PickItem();
    if (!item || !EnsureChecked(*item))
        return;

    // Declared outside the progress step, which fills them by reference, because the dialog needs
    // both afterwards.
    ScoreEvidence evidence;
    std::unique_ptr<KNode> statistics;
    CProgressAgent::Run(u"正在加载界面数据，请稍候..."_s, [&] {
        evidence = CollectEvidence(*item);
        statistics = CollectScoreNodes(evidence);
    });
    EnsureTemplatesLoaded();
    (new CAssistScoreDlg(*item, evidence, std::move(statistics)))->ShowModeless();
}

void CQualityScoreCmd::Execute()
{
    // A project that is reviewed from its drawings has question records too, but no package to wait for.
    const CProject* project = GetCurProject();
    const bool hasOnlyDrawings = project && project->GetGims().empty();
    // A null project leaves hasOnlyDrawings false, so CheckGims runs first and the last test then
    // returns.
    if (!(hasOnlyDrawings || CBusinessCommonTools::CheckGims()) || !project)
        return;

    const CQualityScoreSheet sheet(*project);
    if (!ReportFailure(sheet.Export()))
        return;
    CallService(&IUpdateFileManager::RefreshFileManager);
    PreviewDocument(sheet.GetPath(), review_output::kSheetNotOpened);
}

void CIntellReviewLibCmd::Execute()
{
    if (!CBusinessCommonTools::CheckGims())
        return;
    // A minimised window comes back: there may be no task bar to bring it.
    if (CIntellReviewLibDlg& window = GetIntellReviewLibDlg(); window.isVisible() && !window.isMinimized())
        window.hide();
    else
        window.Show();
}
