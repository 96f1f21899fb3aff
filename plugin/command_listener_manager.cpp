/*
 * Keeps listeners in the order they were added and notifies them from a copy of the list, whose
 * shared pointers keep a listener alive, and still called, if it is removed during the round.
 */
#include "plugin/command_listener_manager.h"

void CCommandListenerManager::AddListener(std::unique_ptr<ICommandListener> listener)
{
    if (listener)
        m_listeners.push_back(std::move(listener));
}

void CCommandListenerManager::RemoveListener(const ICommandListener* listener)
{
    std::erase_if(m_listeners, [=](const auto& kept) { return kept.get() == listener; });
}

void CCommandListenerManager::ClearListeners()
{
    m_listeners.clear();
}

void CCommandListenerManager::NotifyListeners()
{
    // A listener may change the list, or remove itself.
    for (const auto& listener : std::vector(m_listeners))
        listener->Notify();
}
