// Holds the active view tool, with its prompt and cursor.
#pragma once

#include "host/views/tools/tool.h"

#include <QCursor>
#include <QObject>

class COperatorManager : public QObject
{
    Q_OBJECT

public:
    static COperatorManager& GetInst();

    CTool* GetActiveTool() const { return m_active.get(); }
    /// Ends the active tool, which is deleted unless somebody else holds it. Null leaves no tool active.
    void SetActiveTool(osg::ref_ptr<CTool> tool);

    /// Both last until the active tool ends.
    void SetCurCursor(const QCursor& cursor) { emit CursorChanged(cursor); }
    void ShowPrompt(const CString& text) { emit PromptChanged(text); }

    /// Hands a view port's click to the active tool.
    void OnClick(Qt::MouseButton button, const ButtonEvent& event);

signals:
    void CursorChanged(const QCursor& cursor);
    void PromptChanged(const CString& text);

private:
    osg::ref_ptr<CTool> m_active;
};
