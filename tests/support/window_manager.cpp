#include "tests/support/window_manager.h"

#include "host/platform/close_request_watch.h"

#include <QGuiApplication>
#include <QWidget>

#include <QtEndian>

#include <span>

#include <xcb/xcb.h>

namespace {

using qmr::platform::InternX11Atom;

xcb_connection_t* Connection()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

QByteArray Property(xcb_window_t window, const char* name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, window, InternX11Atom(name), type, 0, 1024), nullptr);
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

} // namespace

void RequestClose(const QWidget& window)
{
    RequestClose(std::uint32_t(window.winId()));
}

void RequestClose(std::uint32_t window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = InternX11Atom("WM_PROTOCOLS");
    request.data.data32[0] = InternX11Atom("WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(Connection(), 0, request.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request));
    xcb_flush(Connection());
}

std::vector<ShownWindow> ShownWindows()
{
    xcb_connection_t* connection = Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return {};
    std::vector<ShownWindow> shown;
    const std::span children(xcb_query_tree_children(tree), size_t(xcb_query_tree_children_length(tree)));
    for (const xcb_window_t window : children) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable)
            continue;
        const QByteArray pid = Property(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
        shown.push_back({window, CString::fromUtf8(Property(window, "_NET_WM_NAME", InternX11Atom("UTF8_STRING"))),
                         pid.size() == sizeof(quint32) ? qFromUnaligned<quint32>(pid.constData()) : 0});
    }
    std::free(tree);
    return shown;
}
