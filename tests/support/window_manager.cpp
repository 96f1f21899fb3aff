/*
 * Speaks to the X server over Qt's own connection, so it needs a running Qt application on the X11
 * platform. Requests go out through SendClientMessage, and window state comes back through
 * GetProperty, which waits for the server's reply. WindowManager runs openbox as a child process,
 * and its constructor waits until openbox has announced itself. StateOf, Minimise and
 * StackingOrder rely on a window manager being there, while RequestClose and ShownWindows do not.
 */
#include "tests/support/window_manager.h"

#include "host/platform/close_request_watch.h"
#include "host/toolkit/text.h"
#include "tests/support/user_input.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtEndian>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>
#include <span>

namespace {

using qmr::platform::InternX11Atom;

xcb_connection_t* Connection()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The mask decides who receives the event: with an empty one it goes to the client that created
// the window "to", otherwise to the clients that selected those events on it. "window" is the one
// the message is about, which may differ from "to".
void SendClientMessage(xcb_window_t to, xcb_window_t window, const char* type, std::uint32_t value, std::uint32_t mask)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = InternX11Atom(type);
    request.data.data32[0] = value;
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(Connection(), 0, to, mask, reinterpret_cast<const char*>(&request));
    // Requests are buffered, so without the flush this one could wait until something else uses
    // the connection.
    xcb_flush(Connection());
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// The length counts 32-bit units, so up to 16384 bytes are read. The reply was allocated with
// malloc and belongs to the caller, hence the free deleter. It is null on an error, for instance
// when the window is already gone.
PropertyReply GetProperty(xcb_window_t window, const char* name, xcb_atom_t type)
{
    return PropertyReply(
        xcb_get_property_reply(Connection(),
                               xcb_get_property(Connection(), 0, window, InternX11Atom(name), type, 0, 4096), nullptr),
        &std::free);
}

/// A window's property as bytes.
QByteArray PropertyBytes(xcb_window_t window, const char* name, xcb_atom_t type)
{
    const PropertyReply reply = GetProperty(window, name, type);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

/// The 32-bit values of a window's property.
QList<unsigned> Property(xcb_window_t window, const char* name)
{
    const PropertyReply reply = GetProperty(window, name, XCB_GET_PROPERTY_TYPE_ANY);
    QList<unsigned> values;
    // An absent property has format 0 and so gives an empty list, as does one of 8-bit or 16-bit
    // items.
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make three values.
    for (int index = 0; index < xcb_get_property_value_length(reply.get()) / 4; ++index)
        values.append(data[index]);
    return values;
}

} // namespace

void RequestClose(const QWidget& window)
{
    RequestClose(std::uint32_t(window.winId()));
}

void RequestClose(std::uint32_t window)
{
    // Only asks: the program gets an ordinary close event and may refuse it.
    SendClientMessage(window, window, "WM_PROTOCOLS", InternX11Atom("WM_DELETE_WINDOW"), XCB_EVENT_MASK_NO_EVENT);
}

std::vector<ShownWindow> ShownWindows()
{
    xcb_connection_t* connection = Connection();
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, Root()), nullptr), &std::free);
    if (!tree)
        return {};
    std::vector<ShownWindow> shown;
    // These are the root's direct children. Under a window manager that puts windows into frames,
    // the child is the frame, and title and pid are read from that.
    const std::span children(xcb_query_tree_children(tree.get()), size_t(xcb_query_tree_children_length(tree.get())));
    for (const xcb_window_t window : children) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
        // A window can vanish between the two queries, which leaves no attributes; it then counts
        // as not shown.
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable)
            continue;
        const QByteArray pid = PropertyBytes(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
        // A title that is not set comes out empty, and a pid property that is not exactly four
        // bytes long gives 0.
        shown.push_back({window, CString::fromUtf8(PropertyBytes(window, "_NET_WM_NAME", InternX11Atom("UTF8_STRING"))),
                         pid.size() == sizeof(quint32) ? qFromUnaligned<quint32>(pid.constData()) : 0});
    }
    return shown;
}

WindowManager::WindowManager()
{
    m_process.setProgram(u"openbox"_s);
    m_process.setArguments({u"--sm-disable"_s});
    m_process.start();
    EXPECT_TRUE(m_process.waitForStarted()) << "openbox: " << m_process.errorString().toStdString();
    // A started process does not manage windows yet. Window managers set this root property once
    // they have taken over, so a test's first request is not lost. EXPECT is used because ASSERT
    // cannot return from a constructor.
    EXPECT_TRUE(Eventually([] { return !Property(Root(), "_NET_SUPPORTING_WM_CHECK").isEmpty(); }));
}

WindowManager::~WindowManager()
{
    m_process.terminate();
    // Waits for the exit, since a display takes only one window manager at a time and the next
    // test may start its own.
    m_process.waitForFinished();
}

int WindowManager::StateOf(const QWidget& window)
{
    // The first value is the state. An absent property gives 0, which is also the number of the
    // withdrawn state.
    const QList<unsigned> state = Property(xcb_window_t(window.winId()), "WM_STATE");
    return state.isEmpty() ? 0 : int(state.front());
}

void WindowManager::Minimise(const QWidget& window)
{
    constexpr std::uint32_t kIconic = 3;
    // A request to minimise goes to the root window with both substructure masks, which is how a
    // window manager gets to see it.
    SendClientMessage(Root(), xcb_window_t(window.winId()), "WM_CHANGE_STATE", kIconic,
                      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

QList<unsigned> WindowManager::StackingOrder()
{
    return Property(Root(), "_NET_CLIENT_LIST_STACKING");
}
