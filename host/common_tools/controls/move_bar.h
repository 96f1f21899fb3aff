// The toolbar of a dialog or pane: flat buttons with a small icon and, unless it is told otherwise, a text.
#pragma once

#include "host/toolkit/text.h"

#include <QToolBar>

#include <functional>

class CMoveBar : public QToolBar
{
public:
    explicit CMoveBar(Qt::ToolButtonStyle style = Qt::ToolButtonTextBesideIcon)
    {
        setToolButtonStyle(style);
        setIconSize({16, 16});
    }

    QAction* AddButton(const CString& objectName, const QIcon& icon, const CString& text, std::function<void()> press)
    {
        QAction* action = addAction(icon, text);
        connect(action, &QAction::triggered, this, std::move(press));
        widgetForAction(action)->setObjectName(objectName);
        return action;
    }

    /// Gives every button that size, side by side without a frame or gaps, so the bar is exactly as large as they.
    void SetButtonSize(const QSize& size)
    {
        setStyleSheet(u"QToolBar { border: 0; padding: 0; spacing: 0; }"_s);
        for (QAction* action : actions())
            widgetForAction(action)->setFixedSize(size);
    }
};
