// Qt drops a request to close a window while a modal window blocks it. This notices such a request for one window, as
// the window manager sends it, so that the caller can carry it out once the modal work has ended.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

class QWidget;

namespace qmr::platform {

/// The atom of that name on the program's X11 display; 0 without one.
std::uint32_t InternX11Atom(const char* name);

class CCloseRequestWatch final : public QAbstractNativeEventFilter
{
public:
    /// Watches from now until it goes. Without an X11 display it notices nothing.
    explicit CCloseRequestWatch(const QWidget& window);
    ~CCloseRequestWatch() override;
    Q_DISABLE_COPY_MOVE(CCloseRequestWatch)

    /// Whether the user asked to close the window while a modal window kept it from closing.
    bool HasRequest() const { return m_requested; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& m_window;
    const std::uint32_t m_protocols;
    const std::uint32_t m_deleteWindow;
    bool m_requested = false;
};

} // namespace qmr::platform
