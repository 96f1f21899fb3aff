/*
 * Writes the check report of one package as a .docx file. Results are secured first, then a worker
 * thread builds the document behind a modal progress window, and the user is told where to look
 * once it is there. Each step runs only if the one before it succeeded. The menu command and the
 * check dialog share this path through CheckAndReport.
 */
#include "check_ui/check_report_cmd.h"

#include "check_engine/data_check_manage.h"
#include "check_engine/data_check_thread.h"
#include "check_ui/report/create_report_thread2.h"
#include "check_ui/run_data_check.h"
#include "host/business/solution/solution_tools.h"
#include "host/business/update_services.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/paths.h"
#include "shared/review_outputs.h"
#include "shared/solution_getters.h"

namespace {

bool EnsureResults(const IGim& item)
{
    CDataCheckManage& store = CDataCheckManage::GetInstance();
    // The sources are tried from cheap to costly: results in memory, then stored check data, and a
    // new run only if both have nothing. The general checked state is not enough, since results
    // are asked for by item.
    if ((store.IsChecked() && store.HasResults(&item)) || store.LoadCheckData(&item))
        return true;
    return RunDataCheck({GetCheckedKind(item), u"正在生成检测报告，请稍候..."_s});
}

CString MakeReportPath(const IGim& item)
{
    return GetGimItemDir(&item) + review_output::kAttachmentFolder + GetGimItemBaseName(&item) + u"数据检查报告.docx"_s;
}

void WriteReport(const IGim& item)
{
    // The old report is replaced only once the new one is complete, but whether it can be is known now.
    const CString path = MakeReportPath(item);
    if (!ReportFailure(review_output::CheckReplaceable(path, toolkit::GetFileBaseName(path)),
                       MessageIcon::Information))
        return;

    ModalProgressInfo progress{.message = u"正在生成报告，请稍候..."_s, .value = 90};
    CCreateReportThread2 thread({path, GetGimProjectType(&item)}, item);
    CProgressAgent::RunThread(thread, progress, [&] { thread.Cancel(); });
    // The status and the written flag are both needed: without a written file there is neither a
    // message nor a refresh of the file manager.
    if (!ReportFailure(thread.GetStatus()) || !thread.IsWritten())
        return;
    ShowMessage(review_output::kSeeAttachments);
    CallService(&IUpdateFileManager::RefreshFileManager);
}

} // namespace

void CCheckReportCmd::Execute()
{
    if (!CBusinessCommonTools::CheckGims())
        return;
    ClearHighlightAndProperties();
    if (const std::vector<IGim*> items = GetCurSolutionGimList(); !items.empty())
        CheckAndReport(items.front());
}

void CCheckReportCmd::CheckAndReport(const IGim* item)
{
    // A null item stops here, so the dialog can pass its current package without testing it.
    if (item && EnsureResults(*item))
        WriteReport(*item);
}
