/*
 * Runs a check and keeps its modules until the caller takes them, or drops them after a stop, and
 * sends a package check to its substation or line walk.
 */
#include "check_engine/check_task.h"

CCheckTask::CCheckTask(std::stop_token stop) : m_onStop(std::move(stop), [this] { ITask::Stop(); }) {}

int CCheckTask::Run()
{
    if (IsStoped())
        return 0;
    m_modules = Check();
    // What a walk did not reach would read as clean.
    if (IsStoped())
        m_modules.clear();
    return m_modules.empty() ? 0 : 1;
}

CheckModules CCheckTask::OneModule(CheckModuleType type, std::vector<RowPtr> rows)
{
    CheckModules modules;
    modules.push_back(MakeModule(type, std::move(rows)));
    return modules;
}

CheckModules CModelCheckTask::Check()
{
    if (m_input.kind == GimRootType::Substation)
        return CheckSubstation(m_input);
    if (m_input.kind == GimRootType::Line)
        return CheckLine(m_input);
    // Any other kind gives no modules, which Run reports as 0.
    return {};
}
