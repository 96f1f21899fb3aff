// Sizes windows so that all of them, with their frame, stays on the screen.
#pragma once

class QSize;
class QWidget;

/// Gives the window that size, or as much of it as its screen has room for. One that is showing moves no further than
/// it must; a maximised one stays as it is.
void ResizeOnScreen(QWidget& window, const QSize& size);

/// Moves a window that was given a place, and shrinks it where it must, so that its frame lies within the room that
/// its screen leaves to windows.
void KeepOnScreen(QWidget& window);

/// Lets the window manager minimise the window without its owner. The window then belongs to the program as a whole,
/// which still keeps it above the program's other windows; it is still minimised while its owner is. Call it after
/// each show.
void MinimiseWithoutOwner(QWidget& window);

/// Shows or hides the second of the two panes in the window's QHBoxLayout. The window grows or shrinks by that pane's
/// share of the stretch, so the first keeps its place and width where there is room.
void ShowSidePane(QWidget& window, bool shown);
