/*
 * Keeps an item view from scrolling while a mouse button is down, with two event filters. One sits
 * on the viewport for the view's lifetime and switches auto-scroll off around a press; the other
 * is made for a single wait, watches the whole application and scrolls to a cell after the last
 * button is up. Both are children of the view and go with it.
 */
#include "host/common_tools/controls/still_under_clicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

namespace {

/// Holds off the view's scrolling from a press until its release, or until the press has been handled where the
/// release goes elsewhere.
class StillUnderClicks final : public QObject
{
public:
    explicit StillUnderClicks(QAbstractItemView& view) : QObject(&view), m_view(view), m_scrolls(view.hasAutoScroll())
    {
        view.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A second press can come while scrolling is still held off; copying that state would
            // leave it off for good.
            if (m_view.hasAutoScroll())
                m_scrolls = true;
            m_view.setAutoScroll(false);
            // Runs once control is back in the event loop, so scrolling returns even if this
            // viewport never sees the release.
            QTimer::singleShot(0, this, &StillUnderClicks::Restore);
            break;
        case QEvent::MouseButtonRelease:
            Restore();
            break;
        default:
            break;
        }
        // The view still has to handle the click itself.
        return false;
    }

private:
    void Restore() { m_view.setAutoScroll(m_scrolls); }

    QAbstractItemView& m_view;
    bool m_scrolls;
};

/// Waits for the release of the mouse buttons anywhere in the program, then acts once.
class OnRelease final : public QObject
{
public:
    explicit OnRelease(QObject& owner, std::function<void()> act) : QObject(&owner), m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // buttons() no longer includes the button just released: with left and right down, the
        // first release still reports one and is passed over.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton && m_act) {
            // Emptied before the call, because the filter can see the same release again for
            // another receiver before deleteLater takes effect.
            std::exchange(m_act, {})();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_act;
};

} // namespace

void KeepStillUnderClicks(QAbstractItemView& view)
{
    new StillUnderClicks(view);
}

void ShowCellOnceReleased(QAbstractItemView& view, const QModelIndex& cell, std::function<void()> then)
{
    // The view may be gone or its rows moved by the time of the release, hence the guarded pointer
    // and the persistent index.
    const auto show = [view = QPointer(&view), cell = QPersistentModelIndex(cell), then = std::move(then)] {
        if (!view || !cell.isValid())
            return;
        view->scrollTo(cell);
        if (then)
            then();
    };
    if (QApplication::mouseButtons() == Qt::NoButton)
        show();
    else
        new OnRelease(view, show);
}
