#include "host/common_tools/windows/window_placement.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <memory>
#include <utility>

namespace {

// The window manager tells the real frame only some time after a window has appeared.
constexpr QMargins kFrameAllowance(4, 36, 4, 4);

QRect RoomOf(const QWidget& window)
{
    return window.screen()->availableGeometry() - kFrameAllowance;
}

const QString kFollowerName = QStringLiteral("followsMinimisedOwner");

/// Minimises a window while its owner is minimised, and brings it back with the owner: a window that the window
/// manager minimises alone is no longer minimised with its owner.
class FollowsMinimisedOwner final : public QObject
{
public:
    FollowsMinimisedOwner(QWidget& window, QWidget& owner) : QObject(&window), m_window(window)
    {
        setObjectName(kFollowerName);
        owner.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        const bool ownerMinimised = static_cast<QWidget*>(watched)->isMinimized();
        if (ownerMinimised && m_window.isVisible() && !m_window.isMinimized()) {
            m_window.showMinimized();
            m_minimised = true;
        } else if (!ownerMinimised && std::exchange(m_minimised, false) && m_window.isVisible() &&
                   m_window.isMinimized()) {
            m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_minimised = false;
};

} // namespace

void ResizeOnScreen(QWidget& window, const QSize& size)
{
    if (window.isMaximized())
        return;
    const QRect room = RoomOf(window);
    QRect place(window.geometry().topLeft(), size.boundedTo(room.size()));
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));

    // A dialog that has not been placed yet centres itself when it appears.
    if (window.isVisible())
        window.setGeometry(place);
    else
        window.resize(place.size());
}

void KeepOnScreen(QWidget& window)
{
    if (window.isMaximized() || window.isFullScreen() || !window.testAttribute(Qt::WA_Moved))
        return;
    const QRect room = RoomOf(window);
    QRect place(window.geometry().topLeft(), window.size().boundedTo(room.size()));
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveLeft(std::max(place.left(), room.left()));
    place.moveTop(std::max(place.top(), room.top()));
    if (place != window.geometry())
        window.setGeometry(place);
}

// A window that names its owner is minimised together with it, since the window manager minimises a family of windows
// from its head. One that names the root window instead belongs to its program's group: it still stays above the
// group's windows, but is minimised alone, and no longer with its owner, which it then follows by itself.
void MinimiseWithoutOwner(QWidget& window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.isWindow() || !window.windowHandle() || !window.windowHandle()->handle())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
    if (!tree)
        return;
    const xcb_window_t root = tree->root;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &root);
    xcb_flush(connection);
    if (QWidget* owner = window.parentWidget();
        owner && !window.findChild<QObject*>(kFollowerName, Qt::FindDirectChildrenOnly))
        new FollowsMinimisedOwner(window, *owner->window());
}

void ShowSidePane(QWidget& window, bool shown)
{
    auto& panes = static_cast<QHBoxLayout&>(*window.layout());
    QWidget& first = *panes.itemAt(0)->widget();
    QWidget& pane = *panes.itemAt(1)->widget();
    if (shown != pane.isHidden())
        return;

    panes.activate();
    const int margins = panes.contentsMargins().left() + panes.contentsMargins().right();
    const int firstWidth = first.width();
    const double share = double(panes.stretch(1)) / panes.stretch(0);
    const int paneWidth = shown ? qRound(firstWidth * share) + panes.spacing() : 0;
    const int wantedWidth = margins + firstWidth + paneWidth;

    // A maximised window keeps its width, and one that the screen cannot widen enough is bounded by it: held at its
    // width, the first pane would push the window past the screen and leave the second no room.
    if (window.isMaximized() || wantedWidth > RoomOf(window).width()) {
        pane.setVisible(shown);
        ResizeOnScreen(window, {wantedWidth, window.height()});
        panes.activate();
        return;
    }

    // Had the first pane spanned the window for a moment, its rows would have reflowed and it would have lost its
    // scroll position, under a pointer that may be about to click again.
    const int minimum = first.minimumWidth();
    const int maximum = first.maximumWidth();
    first.setFixedWidth(firstWidth);
    pane.setVisible(shown);
    ResizeOnScreen(window, {wantedWidth, window.height()});
    panes.activate();
    first.setMinimumWidth(minimum);
    first.setMaximumWidth(maximum);
}
