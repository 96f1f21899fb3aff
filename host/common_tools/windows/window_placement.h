// Sizes windows so that all of them, with their frame, stays on the screen.
#pragma once

class QSize;
class QWidget;

/// Gives the window that size, or as much of it as its screen has room for. One that is showing moves no further than
/// it must; a maximised one stays as it is.
void ResizeOnScreen(QWidget& window, const QSize& size);

/// Shows or hides the second of the two panes in the window's QHBoxLayout. The window grows or shrinks by that pane's
/// share of the stretch, so the first keeps its place and width where there is room.
void ShowSidePane(QWidget& window, bool shown);
