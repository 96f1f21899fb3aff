/*
 * Runs the data check on a worker thread behind a progress window, and offers the small steps that
 * go with it: resetting the highlight and asking whether results are complete.
 */
#include "check_ui/run_data_check.h"

#include "check_engine/data_check_manage.h"
#include "check_engine/data_check_thread.h"
#include "host/business/update_services.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gis_view/high_light_manager.h"
#include "shared/solution_getters.h"

void ClearHighlightAndProperties()
{
    GetHighLightManager().Reset();
    CallService(&IUpdatePropertyBand::ClearProperty);
}

bool IsProjectChecked()
{
    const CDataCheckManage& store = CDataCheckManage::GetInstance();
    // For an empty package list all_of is true, so IsChecked alone decides then.
    return store.IsChecked() &&
           std::ranges::all_of(GetCurSolutionGimList(), [&](const IGim* item) { return store.HasResults(item); });
}

bool RunDataCheck(const DataCheckRequest& request)
{
    ModalProgressInfo progress{.message = request.message, .value = 90};
    CDataCheckThread thread(progress, request.kind);
    // Both options are set before RunThread starts the work.
    thread.SetCrossAll(request.crossings);
    thread.SetElecGapAll(request.electricalGaps);

    const auto outcome = CProgressAgent::RunThread(thread, progress, [&] { thread.CancelCheck(); });
    // A run that ended without success also returns false, and its problems are not shown here.
    if (outcome == CProgressAgent::Outcome::Cancelled || !thread.IsSucceeded())
        return false;
    if (!thread.GetProblems().isEmpty())
        ShowMessage(thread.GetProblems().join(u'\n'), kPromptCaption, MessageIcon::Warning);
    return true;
}
