#include "check_engine/data_check_thread.h"

#include "check_engine/data_check_manage.h"
#include "check_engine/data_check_operate.h"
#include "host/business/solution/gim.h"
#include "host/business/solution/project.h"
#include "host/platform/command_mgr.h"
#include "plugin/solution_getters.h"

GimRootType GetCheckedKind(const IGim& item)
{
    return IsLineProject(item.GetProject()->GetType()) ? GimRootType::Line : GimRootType::Substation;
}

void CDataCheckThread::run()
{
    CDataCheckManage& store = CDataCheckManage::GetInstance();
    const CDataCheckOperate checks(m_kind, m_cancel.get_token());
    for (const IGim* item : GetCurSolutionGimList()) {
        if (m_cancel.stop_requested())
            return;
        // A package that was imported after the last run still has to be checked.
        if (store.IsChecked() && store.HasResults(item))
            continue;
        GiveResults(*item, checks);
    }
    if (m_cancel.stop_requested())
        return;

    m_problems.removeDuplicates();
    store.SetChecked(m_problems.isEmpty());
    m_succeeded = true;
    m_progress.finished = true;
}

// The checks catch their own exceptions. Those of the cache file and of the other plug-ins' commands are caught here,
// where they would end the program, and cost only this item its results.
void CDataCheckThread::GiveResults(const IGim& item, const CDataCheckOperate& checks)
{
    CDataCheckManage& store = CDataCheckManage::GetInstance();
    try {
        if (!store.LoadCheckData(&item))
            CheckItem(item, checks);
        if (!m_cancel.stop_requested())
            RunOtherPluginsChecks(item);
    } catch (...) {
        store.SetResults(&item, {});
        m_problems += InterruptedCheckProblem(item.GetPath());
    }
}

void CDataCheckThread::CheckItem(const IGim& item, const CDataCheckOperate& checks)
{
    CheckOutcome outcome = checks.RunChecks(item.GetPath());
    if (m_cancel.stop_requested())
        return;

    CDataCheckManage& store = CDataCheckManage::GetInstance();
    store.SetResults(&item, std::move(outcome.modules));
    if (outcome.problems.isEmpty()) {
        // A cache that cannot be written only costs another check later.
        std::ignore = store.SaveCheckData(&item);
    } else {
        store.SetChecked(false);
        m_problems += outcome.problems;
    }
}

void CDataCheckThread::RunOtherPluginsChecks(const IGim& item) const
{
    CCommandMgr& commands = CCommandMgr::GetCmdManager();
    if (m_crossAll)
        commands.StringParamExecuteFunc(u"CMD_CHECKCROSS_GIMALL"_s, item.GetName());
    if (m_elecGapAll)
        commands.StringParamExecuteFunc(u"CMD_CHECKELECGAP_GIMALL"_s, item.GetName());
}
