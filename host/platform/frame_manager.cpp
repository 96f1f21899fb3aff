/*
 * Keeps the main frame and the listeners it owns in globals, and passes each frame event to the
 * listeners in the order they were added. A listener must not add or remove listeners while it is
 * being called, since that changes the vector being walked.
 */
#include "host/platform/frame_manager.h"

#include <algorithm>
#include <vector>

namespace qmr::platform {
namespace {
CMainFrame* g_mainFrame = nullptr;
std::vector<std::unique_ptr<IFrameEvent>> g_listeners;
} // namespace

CMainFrame* CFrameManager::GetMainFrame()
{
    return g_mainFrame;
}

void CFrameManager::SetMainFrame(CMainFrame* frame)
{
    g_mainFrame = frame;
}

void CFrameManager::AddFrameEventListener(std::unique_ptr<IFrameEvent> listener)
{
    g_listeners.push_back(std::move(listener));
}

void CFrameManager::RemoveAllListeners()
{
    g_listeners.clear();
}

void CFrameManager::SendMainFrameCreated()
{
    std::ranges::for_each(g_listeners, &IFrameEvent::OnMainFrameCreated);
}

void CFrameManager::SendViewCreated(IOsgViewPort& view)
{
    for (const auto& listener : g_listeners)
        listener->OnViewCreated(view);
}

bool CFrameManager::SendFrameClosing()
{
    // Stops at the first listener that refuses, so later ones are not asked. Without listeners the
    // answer is true.
    return std::ranges::all_of(g_listeners, &IFrameEvent::OnFrameClosing);
}

void CFrameManager::SendFrameClose()
{
    std::ranges::for_each(g_listeners, &IFrameEvent::OnFrameClose);
}

} // namespace qmr::platform
