/*
 * Opening makes the entry the current solution first and then parses its packages one at a time
 * behind a modal progress window, until one can be read. That package is located in the view and
 * those after it go to a background queue. A failed package is reported and the next one tried,
 * while a cancel closes the solution again.
 */
#include "plugin/projects/solution_opening.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/business/solution/solution_tools.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/common_tools/windows/user_prompts.h"
#include "panels/model_data_operate.h"
#include "plugin/projects/gim_parse_task.h"
#include "plugin/projects/solution_closing.h"
#include "plugin/projects/workspace.h"
#include "shared/solution_getters.h"

namespace {

enum class Parse { Done, Failed, Cancelled };

Parse ParseWhileUserWaits(IGim& item, const CString& kindWord, Cancelling cancelling)
{
    CSolutionOpenThread thread(item);
    ModalProgressInfo progress{.message = u"正在打开%1，请稍候..."_s.arg(kindWord), .value = 90};
    // Left empty when cancelling is not allowed, so the progress run receives nothing with which
    // to stop the thread.
    std::function<void()> cancel;
    if (cancelling == Cancelling::Allowed)
        cancel = [&] { thread.StopOpen(); };
    if (CProgressAgent::RunThread(thread, progress, cancel) == CProgressAgent::Outcome::Cancelled)
        return Parse::Cancelled;
    return ReportFailure(thread.GetOutcome()) ? Parse::Done : Parse::Failed;
}

void ParseInBackground(std::vector<IGim*> items)
{
    if (items.empty())
        return;
    const auto task = CTaskManager::GetInstance().NewGimParseTask();
    task->SetGims(std::move(items));
    ITasksManager::Inst(kSolutionTaskQueue).AddTask(task);
}

} // namespace

bool OpenListEntry(const CXmlElement& entry, Cancelling cancelling)
{
    const auto solution =
        ISolutionManagerService::Find()->OpenSolution(SolutionInfo::FromListEntry(entry, GetProjectFolder(entry)));
    if (!ReportFailure(solution))
        return false;
    // Has to follow the opening, because the ribbon is chosen from the current project.
    SwitchReviewRibbon();

    const std::vector<IGim*> items = (*solution)->GetGims();
    for (auto item = items.begin(); item != items.end(); ++item) {
        const Parse parse = ParseWhileUserWaits(**item, KindWordOf(entry), cancelling);
        if (parse == Parse::Cancelled) {
            CloseOpenSolution();
            return false;
        }
        if (parse == Parse::Done) {
            LocateGimItem(**item);
            // Only the packages after the shown one are queued. With A, B and C, where A cannot be
            // read, B is shown and C queued; A has been reported and is not tried again.
            ParseInBackground({item + 1, items.end()});
            return true;
        }
    }
    // Reached when there are no packages or none could be read. The solution stays open with its
    // ribbon.
    return false;
}
