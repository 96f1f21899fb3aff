// What the plug-in does when the main frame appears and when it closes.
#pragma once

#include "host/platform/frame_manager.h"

class CMainFrameEvent final : public qmr::platform::IFrameEvent
{
public:
    void OnMainFrameCreated() override;
    void OnViewCreated(IOsgViewPort& view) override;
    bool OnFrameClosing() override;
    void OnFrameClose() override;
};
