/*
 * Maps command ids to callbacks under one mutex. The mutex is released before a slot or a callback
 * runs, because either may call the manager again.
 */
#include "host/platform/command_mgr.h"

namespace qmr::platform {

CCommandMgr& CCommandMgr::GetCmdManager()
{
    static CCommandMgr manager;
    return manager;
}

void CCommandMgr::RegistExecuteFunc(const CString& id, Callback callback)
{
    std::unique_lock lock(m_mutex);
    m_commands[id] = std::move(callback);
    // A directly connected slot that calls IsRegistered would deadlock on a mutex still held here.
    lock.unlock();
    emit CommandsChanged();
}

void CCommandMgr::UnRegistExecuteFunc(const CString& id)
{
    std::unique_lock lock(m_mutex);
    m_commands.erase(id);
    lock.unlock();
    emit CommandsChanged();
}

bool CCommandMgr::IsRegistered(const CString& id) const
{
    const std::scoped_lock lock(m_mutex);
    return m_commands.contains(id);
}

bool CCommandMgr::StringParamExecuteFunc(const CString& id, const CString& parameter)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_commands.find(id);
    if (found == m_commands.end())
        return false;
    // The copy stays valid when the id is replaced or removed during the run.
    const Callback callback = found->second;
    lock.unlock();
    callback(parameter);
    return true;
}

} // namespace qmr::platform
