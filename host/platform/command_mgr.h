// The commands that the ribbon and other code run by id.
#pragma once

#include "host/toolkit/text.h"

#include <QObject>

#include <functional>
#include <map>
#include <mutex>

namespace qmr::platform {

class CCommandMgr : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const CString& parameter)>;

    static CCommandMgr& GetCmdManager();

    /// Replaces a command of the same id.
    void RegistExecuteFunc(const CString& id, Callback callback);
    void UnRegistExecuteFunc(const CString& id);
    bool IsRegistered(const CString& id) const;

    /// Runs the command on the calling thread; false when there is none.
    bool ExecuteFunc(const CString& id) { return StringParamExecuteFunc(id, {}); }
    bool StringParamExecuteFunc(const CString& id, const CString& parameter);

signals:
    void CommandsChanged();

private:
    mutable std::mutex m_mutex;
    std::map<CString, Callback> m_commands;
};

} // namespace qmr::platform

using qmr::platform::CCommandMgr;
