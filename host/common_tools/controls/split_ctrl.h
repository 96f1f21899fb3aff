// Two panes side by side or one above the other, which keep their proportion when the window is resized.
#pragma once

#include <QSplitter>

class CSplitCtrl : public QSplitter
{
public:
    CSplitCtrl(Qt::Orientation orientation, QWidget* first, QWidget* second, int firstPercent) : QSplitter(orientation)
    {
        setChildrenCollapsible(false);
        addWidget(first);
        addWidget(second);
        // Sizes that cannot fit are scaled down in proportion.
        setSizes({100 * firstPercent, 100 * (100 - firstPercent)});
    }

    /// Shows the first pane alone, or both.
    void SetSinglePaneMode(bool firstAlone) { widget(1)->setVisible(!firstAlone); }
};
