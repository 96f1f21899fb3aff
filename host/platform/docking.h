// Docks panes in the main frame. A pane is any widget; its window title heads the dock, and the frame owns it. The
// dock's close button sends the pane a close event, which it may ignore to stay.
#pragma once

class QWidget;

enum class DockSide { Left, Right };

/// Shows the pane and brings it in front of those that share its side. One that the user moved stays where it is.
void mdlWindow_dockWindow(QWidget* pane, DockSide side);

/// Whether the pane is docked and not hidden; it may lie behind another.
bool IsPaneShown(const QWidget* pane);
void HideAllPanes();
