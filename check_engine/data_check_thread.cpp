#include "check_engine/data_check_thread.h"

#include "check_engine/data_check_manage.h"
#include "check_engine/data_check_operate.h"
#include "host/business/solution/gim.h"
#include "host/business/solution/project.h"
#include "host/platform/command_mgr.h"
#include "host/toolkit/paths.h"
#include "shared/solution_getters.h"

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
// where they would end the program, each apart, so that none costs what the others gave.
void CDataCheckThread::GiveResults(const IGim& item, const CDataCheckOperate& checks)
{
    if (!LoadCache(item))
        CheckItem(item, checks);
    if (!m_cancel.stop_requested())
        RunOtherPluginsChecks(item);
}

// A cache file that cannot be read goes to the trash, where the reviewer may still look at it, and the package is
// checked afresh.
bool CDataCheckThread::LoadCache(const IGim& item)
{
    CDataCheckManage& store = CDataCheckManage::GetInstance();
    try {
        return store.LoadCheckData(&item);
    } catch (...) {
        store.SetResults(&item, {});
        std::ignore = store.SetCheckDataAside(&item);
        return false;
    }
}

void CDataCheckThread::CheckItem(const IGim& item, const CDataCheckOperate& checks)
{
    CheckOutcome outcome = checks.RunChecks(item.GetPath());
    if (m_cancel.stop_requested())
        return;

    CDataCheckManage& store = CDataCheckManage::GetInstance();
    store.SetResults(&item, std::move(outcome.modules));
    if (!outcome.problems.isEmpty()) {
        store.SetChecked(false);
        m_problems += outcome.problems;
        return;
    }
    // A cache that cannot be written only costs another check later.
    try {
        std::ignore = store.SaveCheckData(&item);
    } catch (...) {
    }
}

// Another plug-in's check that fails is told beside the package's own findings, which stay.
void CDataCheckThread::RunOtherPluginsChecks(const IGim& item)
{
    CCommandMgr& commands = CCommandMgr::GetCmdManager();
    const std::pair<bool, CString> others[] = {
        {m_crossAll, u"CMD_CHECKCROSS_GIMALL"_s},
        {m_elecGapAll, u"CMD_CHECKELECGAP_GIMALL"_s},
    };
    for (const auto& [wanted, command] : others) {
        if (!wanted)
            continue;
        try {
            commands.StringParamExecuteFunc(command, item.GetName());
        } catch (...) {
            m_problems += OtherCheckProblem(item.GetPath(), command);
        }
    }
}

CString OtherCheckProblem(const CString& gimPath, const CString& command)
{
    const CString check = command == u"CMD_CHECKCROSS_GIMALL" ? u"交叉跨越检查"_s : u"电气间隙检查"_s;
    return u"“%1”的%2因内部错误中断，本插件的检测结果不受影响。"_s.arg(toolkit::GetFileLogicName(gimPath), check);
}
