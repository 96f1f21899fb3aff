// The listeners that other plug-ins add to hear when the file pane changed which GIM files are shown.
#pragma once

#include "host/business/update_services.h"

#include <vector>

class CCommandListenerManager final : public ICommandListenerManager
{
public:
    void AddListener(std::unique_ptr<ICommandListener> listener) override;
    void RemoveListener(const ICommandListener* listener) override;
    void ClearListeners() override;
    void NotifyListeners() override;

private:
    std::vector<std::shared_ptr<ICommandListener>> m_listeners;
};
