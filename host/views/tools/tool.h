// A view tool decides what a click in a 3D view means. One is active at a time.
#pragma once

#include "host/toolkit/text.h"
#include "host/views/view_port.h"

struct ButtonEvent
{
    IOsgViewPort& viewPort;
    osg::Vec2d point; ///< as IOsgViewPort::GetIntersectorList takes it
};

class CTool : public osg::Referenced
{
public:
    /// What the prompt line says while the tool is active.
    const CString& GetPrompt() const { return m_prompt; }
    void SetPrompt(CString prompt) { m_prompt = std::move(prompt); }

    /// The tool has become the active one. A default tool does so each time that another ends.
    virtual void _OnInstall() {}
    /// The tool is no longer the active one.
    virtual void _PreExitTool() {}

    /// A click of the left button.
    virtual void _OnDataButton(const ButtonEvent& event) = 0;
    /// A click of the right button.
    virtual void _OnResetButton(const ButtonEvent& event) = 0;

private:
    CString m_prompt;
};
