// What the desktop's window manager does to the program's windows.
#pragma once

#include "host/toolkit/text.h"

#include <QList>
#include <QProcess>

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

/// A real window manager on the test's display, for as long as the object lives. It takes over the windows that are
/// open already.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();

    /// The state that the window manager gave the window: 1 shown, 3 minimised; 0 while it manages none.
    static int StateOf(const QWidget& window);
    /// Asks the window manager to minimise the window, as its minimise box does.
    static void Minimise(const QWidget& window);
    /// The windows that it manages, from the lowest to the highest.
    static QList<unsigned> StackingOrder();

private:
    QProcess m_process;
};
