// The base of the panes beside the 3D view. A pane belongs to the main frame and outlives the solutions that it shows,
// so it lets go of each when that closes.
#pragma once

#include "host/business/solution/review_event_listener.h"
#include "host/platform/docking.h"
#include "host/toolkit/text.h"

#include <QWidget>

class CWorkspacePane : public QWidget, protected CProferssionReviewEventListener
{
public:
    /// Docks the pane and brings it to the front.
    void ShowPane() { mdlWindow_dockWindow(this, m_side); }

protected:
    CWorkspacePane(const CString& objectName, const CString& title, DockSide side);

    void OnSolutionClosing() override = 0;

private:
    DockSide m_side;
};

/// Lays the widgets out from top to bottom; the last takes the room that is left.
void StackWidgets(QWidget& parent, std::initializer_list<QWidget*> widgets);

/// Ends every highlight and empties the selection of the 3D view.
void ResetHighlightAndSelection();
