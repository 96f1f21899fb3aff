/*
 * Wraps a pane in a QDockWidget when it is first shown and reuses that dock afterwards. The dock
 * is found again as the pane's parent, so no table of panes is kept. The main frame must exist
 * before a pane is docked or all are hidden.
 */
#include "host/platform/docking.h"

#include "host/platform/main_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>

namespace {

constexpr int kPaneWidth = 310;

QDockWidget* DockOf(const QWidget* pane)
{
    return pane ? qobject_cast<QDockWidget*>(pane->parentWidget()) : nullptr;
}

// The close button of a dock closes its pane, which may refuse.
class CPaneCloser : public QObject
{
public:
    // As a child of the dock, the filter is deleted with it.
    CPaneCloser(QDockWidget& dock, QWidget& pane) : QObject(&dock), m_pane(pane) { dock.installEventFilter(this); }

    bool eventFilter(QObject* /*dock*/, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        // A new close event counts as accepted, so the pane must ignore it to refuse.
        QCloseEvent close;
        QCoreApplication::sendEvent(&m_pane, &close);
        event->setAccepted(close.isAccepted());
        // True ends the event here and the dock stays open; false lets the dock close itself as
        // usual.
        return !close.isAccepted();
    }

private:
    QWidget& m_pane;
};

QDockWidget* CreateDock(CMainFrame& frame, QWidget* pane, Qt::DockWidgetArea area)
{
    auto* dock = new QDockWidget(pane->windowTitle(), &frame);
    dock->setObjectName(pane->objectName() + u"Dock"_s);
    dock->setWidget(pane);
    new CPaneCloser(*dock, *pane);
    // A deleted pane takes its dock along, but later, because the dock is still the parent of the
    // pane being destroyed.
    QObject::connect(pane, &QObject::destroyed, dock, &QObject::deleteLater);
    frame.addDockWidget(area, dock);
    return dock;
}

// The panes of one side share it as tabs.
void JoinNeighbours(CMainFrame& frame, QDockWidget* dock)
{
    for (QDockWidget* other : frame.findChildren<QDockWidget*>()) {
        if (other != dock && !other->isHidden() && !other->isFloating() &&
            frame.dockWidgetArea(other) == frame.dockWidgetArea(dock))
            return frame.tabifyDockWidget(other, dock);
    }
    // Reached only when no visible neighbour shares the side. The dock gets 310 pixels, or more if
    // it needs them: a minimum of 400 gives 400.
    frame.resizeDocks({dock}, {std::max(kPaneWidth, dock->minimumSizeHint().width())}, Qt::Horizontal);
}

} // namespace

void mdlWindow_dockWindow(QWidget* pane, DockSide side)
{
    CMainFrame& frame = *CFrameManager::GetMainFrame();
    // Asked before the dock is shown, as afterwards the answer would be true for a new pane too,
    // and it would not join its neighbours.
    const bool wasShown = IsPaneShown(pane);
    QDockWidget* dock = DockOf(pane);
    if (!dock)
        dock = CreateDock(frame, pane, side == DockSide::Left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea);
    pane->show();
    dock->show();
    if (!wasShown && !dock->isFloating())
        JoinNeighbours(frame, dock);
    // The tab of a dock exists only once the frame has been laid out.
    frame.layout()->activate();
    dock->raise();
}

bool IsPaneShown(const QWidget* pane)
{
    const QDockWidget* dock = DockOf(pane);
    return dock && !dock->isHidden();
}

void HideAllPanes()
{
    for (QDockWidget* dock : CFrameManager::GetMainFrame()->findChildren<QDockWidget*>())
        dock->hide();
}
