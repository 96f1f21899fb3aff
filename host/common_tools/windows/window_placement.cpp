#include "host/common_tools/windows/window_placement.h"

#include <QBoxLayout>
#include <QScreen>
#include <QWidget>

namespace {

// The window manager tells the real frame only some time after a window has appeared.
constexpr QMargins kFrameAllowance(4, 36, 4, 4);

} // namespace

void ResizeOnScreen(QWidget& window, const QSize& size)
{
    if (window.isMaximized())
        return;
    const QRect room = window.screen()->availableGeometry() - kFrameAllowance;
    QRect place(window.geometry().topLeft(), size.boundedTo(room.size()));
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));

    // A dialog that has not been placed yet centres itself when it appears.
    if (window.isVisible())
        window.setGeometry(place);
    else
        window.resize(place.size());
}

void ShowSidePane(QWidget& window, bool shown)
{
    auto& panes = static_cast<QHBoxLayout&>(*window.layout());
    QWidget& pane = *panes.itemAt(1)->widget();
    if (shown != pane.isHidden())
        return;

    const int margins = panes.contentsMargins().left() + panes.contentsMargins().right();
    const int inner = window.width() - margins;
    const double growth = double(panes.stretch(0) + panes.stretch(1)) / panes.stretch(0);
    const int newInner = shown ? qRound(inner * growth) + panes.spacing() : qRound((inner - panes.spacing()) / growth);

    pane.setVisible(shown);
    panes.activate();
    ResizeOnScreen(window, {margins + newInner, window.height()});
}
