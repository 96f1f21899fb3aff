/*
 * Holds the one open solution and swaps it when another is opened or closed. Closing stops the
 * solution's tasks, then clears the view, tells the listeners and takes the solution out on the UI
 * thread, and frees it last. A mutex guards the pointer alone, not the solution behind it, so a
 * pointer from GetCurSolution is good only until the solution is closed.
 */
#include "host/business/solution/solution_manager_service.h"

#include "host/business/solution/review_event_listener.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/design_file/model_manager.h"
#include "host/gis_view/globe_view_port.h"
#include "host/gis_view/high_light_manager.h"
#include "host/gis_view/model_hide_tool.h"
#include "host/views/tools/sel_tool_manager.h"

#include <QFileInfo>

namespace {

// Items add their elements to the active model when they load, so this has to run before the first
// Load.
void PrepareView()
{
    CModelManager::GetInst().SetActiveModel(new DesignModel);
    CSelToolManager::Instance().UninstallSelectTool();
}

// Tools end first, while the solution that they work on is still there.
void ClearView()
{
    CSelToolManager::Instance().Reset();
    CModelHideTool::Instance().RemoveMenu();
    CModelManager::GetInst().SetActiveModel(nullptr);
    GetHighLightManager().RestoreAll();
    if (CGlobeViewPort* view = CGlobeViewPort::GetActive())
        view->Clear();
}

class CSolutionManagerService final : public ISolutionManagerService
{
public:
    toolkit::Result<CSolution*> OpenSolution(const SolutionInfo& info) override
    {
        // A project opened alone is checked by its own folder, since the solution's folder may
        // exist without it. The check comes before the closing, so a failure leaves the open
        // solution untouched.
        const CString folder = info.multiProject || info.projects.empty() ? info.folder : info.projects[0].folder;
        if (!QFileInfo(folder).isDir())
            return toolkit::Failure{u"文件夹不存在：%1"_s.arg(folder)};

        CloseSolution();
        // The constructor searches the folders before Exchange takes the lock, so threads that
        // call GetCurSolution do not wait for the disk.
        Exchange(std::make_unique<CSolution>(info));
        CSynchronizer::syncExec(PrepareView);
        return GetCurSolution();
    }

    CSolution* GetCurSolution() const override
    {
        const std::scoped_lock lock(m_mutex);
        return m_solution.get();
    }

    void CloseSolution() override
    {
        if (!GetCurSolution())
            return;
        // The tasks work on the items, so they must have ended before the view is cleared and the
        // items are freed.
        ITasksManager::Inst(kSolutionTaskQueue).Stop(true);
        std::unique_ptr<CSolution> closed; // freed on the calling thread, which can take a while
        CSynchronizer::syncExec([&] {
            ClearView();
            // Listeners are told while the solution is still the current one, so they can still
            // reach it through the service.
            CProferssionReviewEventListener::NotifySolutionClosing();
            closed = Exchange(nullptr);
        });
    }

private:
    // Returns the former solution instead of deleting it, so that its destructor does not run
    // under the lock.
    std::unique_ptr<CSolution> Exchange(std::unique_ptr<CSolution> solution)
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_solution, std::move(solution));
    }

    mutable std::mutex m_mutex;
    std::unique_ptr<CSolution> m_solution;
};

} // namespace

ISolutionManagerService* ISolutionManagerService::Find()
{
    return GetObjectFactory().Find<ISolutionManagerService>(kSolutionManagerService);
}

CSolution* ISolutionManagerService::FindCurSolution()
{
    const ISolutionManagerService* service = Find();
    return service ? service->GetCurSolution() : nullptr;
}

void RegisterSolutionManagerService()
{
    GetObjectFactory().RegisterSingle<CSolutionManagerService>(kSolutionManagerService);
}
