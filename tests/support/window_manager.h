// What the desktop's window manager does to the program's windows.
#pragma once

class QWidget;

/// Sends the request that a window's close box sends, as the window manager would.
void RequestClose(const QWidget& window);
