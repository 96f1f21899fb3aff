// What the desktop's window manager does to the program's windows.
#pragma once

#include "host/toolkit/text.h"

#include <cstdint>
#include <vector>

class QWidget;

/// Sends the request that a window's close box sends, as the window manager would.
void RequestClose(const QWidget& window);
/// The same, for a window of any program on the display.
void RequestClose(std::uint32_t window);

struct ShownWindow
{
    std::uint32_t id = 0;
    CString title;
    qint64 pid = 0; ///< of the program that shows it
};

/// The top-level windows that are shown on the display, of every program.
std::vector<ShownWindow> ShownWindows();
