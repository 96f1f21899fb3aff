// Knows the main frame, and tells the plug-ins what happens to it.
#pragma once

#include <memory>

class IOsgViewPort;

namespace qmr::platform {

class CMainFrame;

class IFrameEvent
{
public:
    virtual ~IFrameEvent() = default;

    virtual void OnMainFrameCreated() = 0;
    virtual void OnViewCreated(IOsgViewPort& view) = 0;
    /// The user wants to end the program; false keeps it running.
    virtual bool OnFrameClosing() = 0;
    /// The user closes the open project.
    virtual void OnFrameClose() = 0;
};

class CFrameManager
{
public:
    /// Null before the frame is made and after it has gone.
    static CMainFrame* GetMainFrame();

    static void AddFrameEventListener(std::unique_ptr<IFrameEvent> listener);
    static void RemoveAllListeners();

    static void SendMainFrameCreated();
    static void SendViewCreated(IOsgViewPort& view);
    static bool SendFrameClosing();
    static void SendFrameClose();

private:
    friend class CMainFrame;
    static void SetMainFrame(CMainFrame* frame);
};

} // namespace qmr::platform

using qmr::platform::CFrameManager;
