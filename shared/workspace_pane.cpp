/*
 * Creates the side panes as hidden children of the main frame and offers the layout and reset
 * steps that they share.
 */
#include "shared/workspace_pane.h"

#include "host/design_file/selection_set_manager.h"
#include "host/gis_view/high_light_manager.h"
#include "host/platform/main_frame.h"
#include "shared/solution_getters.h"

#include <QBoxLayout>

CWorkspacePane::CWorkspacePane(const CString& objectName, const CString& title, DockSide side)
    : QWidget(CFrameManager::GetMainFrame()), m_side(side)
{
    setObjectName(objectName);
    setWindowTitle(title);
    // The pane stays out of sight until ShowPane docks it.
    hide();
}

void StackWidgets(QWidget& parent, std::initializer_list<QWidget*> widgets)
{
    constexpr int kMargin = 4;
    auto* layout = new QVBoxLayout(&parent);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // The other widgets keep a stretch of 0, so extra height goes to the last one alone.
    layout->setStretch(layout->count() - 1, 1);
}

void ResetHighlightAndSelection()
{
    GetHighLightManager().Reset();
    SelectionSetManager::GetManager().EmptyAll(GetActiveDesignModel());
}
