// The base of a user's command. An object lives for one run.
#pragma once

#include "host/platform/command_mgr.h"

class CComandBase
{
public:
    virtual ~CComandBase() = default;

    /// Runs Execute on the UI thread.
    void StartCommand();

protected:
    virtual void Execute() = 0;
};

/// Makes `id` start a new Command.
template <std::derived_from<CComandBase> Command>
void RegisterCommand(const CString& id)
{
    CCommandMgr::GetCmdManager().RegistExecuteFunc(id, [](const CString&) { Command().StartCommand(); });
}
