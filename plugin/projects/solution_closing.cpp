/*
 * Closes the open solution on a thread run by the progress agent. Dialogs come first because the
 * user can refuse there, while nothing has been taken down yet; the panes follow, and then the
 * thread closes the solution, clears the GIM caches and resets the singletons, in that order.
 */
#include "plugin/projects/solution_closing.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/common_tools/singleton_tool.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/gim/gim_cache_mgr.h"
#include "plugin/projects/workspace.h"
#include "shared/solution_getters.h"

#include <OpenThreads/Thread>

namespace {

class CSolutionCloseThread final : public OpenThreads::Thread
{
    void run() override
    {
        ISolutionManagerService::Find()->CloseSolution();
        CGimCacheMgr::Instance().ClearAllGimCache();
        CSynchronizer::syncExec(CSingletonTool::InitSingletonList);
    }
};

void CloseCurSolution(const CSolution& solution)
{
    CSolutionCloseThread thread;
    // The message is chosen before the thread starts, because the thread closes the very solution
    // that is asked here.
    ModalProgressInfo progress{.message = solution.IsMultiProject() ? u"正在关闭项目，请稍候..."_s
                                                                    : u"正在关闭工程，请稍候..."_s,
                               .value = 90};
    CProgressAgent::RunThread(thread, progress);
}

} // namespace

bool CloseOpenSolution()
{
    if (!CDlgMgrTool::CloseDialog())
        return false;
    // With nothing open there is nothing more to do, and the answer is still true.
    if (const CSolution* solution = GetCurSolution()) {
        CloseSolutionPanes();
        CloseCurSolution(*solution);
    }
    return true;
}
