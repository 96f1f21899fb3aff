// One run of the host with its plug-in, from the activator's start to its stop.
#pragma once

#include "host/framework/bundle_activator.h"
#include "host/toolkit/result.h"

#include <memory>

namespace qmr::platform {
class CMainFrame;
}

class CApplication
{
public:
    /// What a process does once it has its QApplication: it sets the look of the windows and uses the start path.
    static toolkit::Status Prepare(const CString& startPath);
    /// Fills the start path and registers the host's services anew, which then know only that start path. No thread of
    /// the host may be running.
    static toolkit::Status UseStartPath(const CString& startPath);

    CApplication();
    ~CApplication();

    /// Starts the plug-in's activator, shows the main frame and sends the frame events.
    toolkit::Status Start(sof::framework::CreateObjectFunction createObject);

private:
    std::unique_ptr<sof::framework::IBundleActivator> m_activator;
    std::unique_ptr<qmr::platform::CMainFrame> m_frame;
};
