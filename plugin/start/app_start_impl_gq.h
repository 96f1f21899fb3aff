// The edition that a web page launches: it has no login, and downloads and opens the one project that the launcher
// names in a block of shared memory.
#pragma once

#include "plugin/projects/project_list.h"
#include "plugin/start/app_start_service.h"

/// Tells a waiting launcher that the program has come up.
void MarkLaunchBlockTaken();

class CAppStartImplGQ final : public CAppStartInterface
{
public:
    CAppStartImplGQ() : CAppStartInterface(Edition::GQ) {}

    void OnFrameReady() override;
    void SyncOnline() override;
    /// OnFrameReady has done it all; there is no project manager at the start.
    void Start() override {}

private:
    CXmlElement* ReadWebLaunchProject();

    CProjectList m_list;
    CXmlElement* m_launched = nullptr;
};
