#include "tests/support/window_manager.h"

#include "host/platform/close_request_watch.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

void RequestClose(const QWidget& window)
{
    using qmr::platform::InternX11Atom;
    xcb_connection_t* connection = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window.winId());
    request.type = InternX11Atom("WM_PROTOCOLS");
    request.data.data32[0] = InternX11Atom("WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, request.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}
