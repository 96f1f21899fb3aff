/*
 * Reads the program's raw X11 events for the message by which a window manager asks a window to
 * close. The constructor interns the two atoms that identify it and installs the filter;
 * nativeEventFilter then sets a flag that is never cleared, so one object serves one stretch of
 * modal work.
 */
#include "host/platform/close_request_watch.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace qmr::platform {

std::uint32_t InternX11Atom(const char* name)
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return XCB_ATOM_NONE;
    xcb_connection_t* connection = x11->connection();
    // The caller owns the reply, which is null on failure, and gives it back with free.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

CCloseRequestWatch::CCloseRequestWatch(const QWidget& window)
    : m_window(window), m_protocols(InternX11Atom("WM_PROTOCOLS")), m_deleteWindow(InternX11Atom("WM_DELETE_WINDOW"))
{
    if (m_protocols != XCB_ATOM_NONE && m_deleteWindow != XCB_ATOM_NONE)
        qApp->installNativeEventFilter(this);
}

CCloseRequestWatch::~CCloseRequestWatch()
{
    // Harmless when the constructor installed nothing, as Qt ignores the removal of an unknown
    // filter.
    qApp->removeNativeEventFilter(this);
}

bool CCloseRequestWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // The top bit marks an event that another client sent, so it is masked off: 161 becomes 33, a
    // client message.
    if (eventType != "xcb_generic_event_t" ||
        (static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
        return false;
    const auto& request = *static_cast<const xcb_client_message_event_t*>(message);
    if (request.format == 32 && request.type == m_protocols && request.data.data32[0] == m_deleteWindow &&
        request.window == m_window.internalWinId() && QApplication::activeModalWidget())
        m_requested = true;
    return false;
}

} // namespace qmr::platform
