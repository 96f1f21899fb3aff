#include "host/business/solution/solution_manager_service.h"

#include "host/common_tools/threads/tasks_manager.h"

#include <QFileInfo>

namespace {

class CSolutionManagerService final : public ISolutionManagerService
{
public:
    toolkit::Result<CSolution*> OpenSolution(const SolutionInfo& info) override
    {
        const CString folder = info.multiProject || info.projects.empty() ? info.folder : info.projects[0].folder;
        if (!QFileInfo(folder).isDir())
            return toolkit::Failure{u"文件夹不存在：%1"_s.arg(folder)};

        CloseSolution();
        Exchange(std::make_unique<CSolution>(info));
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
        ITasksManager::Inst(kSolutionTaskQueue).Stop(true);
        Exchange(nullptr);
    }

private:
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

void RegisterSolutionManagerService()
{
    GetObjectFactory().RegisterSingle<CSolutionManagerService>(kSolutionManagerService);
}
