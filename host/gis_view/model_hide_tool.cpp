/*
 * Hides the nodes of the selected elements and collects them in m_hidden, from which ShowAll
 * brings them back. A toolbar on the active view triggers both, and UpdateButtons enables its
 * buttons according to the selection and m_hidden.
 */
#include "host/gis_view/model_hide_tool.h"

#include "host/design_file/model_manager.h"
#include "host/design_file/selection_set_manager.h"
#include "host/gis_view/gis_common_tool.h"

#include <QToolBar>

namespace {

constexpr QPoint kCorner(8, 8);

std::vector<ElementRef> Selection()
{
    return SelectionSetManager::GetManager().GetElements(CModelManager::GetInst().GetActiveModel());
}

} // namespace

CModelHideTool& CModelHideTool::Instance()
{
    static CModelHideTool tool;
    return tool;
}

void CModelHideTool::CreateHideModelStaticMenu()
{
    IOsgViewPort* view = CGISCommonTool::GetActiveViewPort();
    // The guarded pointer turns null when the window deletes its toolbar, so the buttons can then
    // be created again.
    if (m_bar || !view)
        return;

    m_bar = new QToolBar(view->GetWindow());
    m_bar->setObjectName("hideModelBar");
    m_bar->setAutoFillBackground(true);
    m_hide = m_bar->addAction(u"隐藏所选"_s, m_bar.get(), [this] { HideSelected(); });
    m_showAll = m_bar->addAction(u"取消隐藏"_s, m_bar.get(), [this] { ShowAll(); });
    m_bar->widgetForAction(m_hide)->setObjectName("hideSelected");
    m_bar->widgetForAction(m_showAll)->setObjectName("showHidden");
    // With the toolbar as context, the connection ends when the toolbar is deleted.
    QObject::connect(&SelectionSetManager::GetManager(), &SelectionSetManager::SelectionChanged, m_bar,
                     [this] { UpdateButtons(); });
    UpdateButtons();
    m_bar->move(kCorner);
    m_bar->show();
}

void CModelHideTool::RemoveMenu()
{
    // Deleting first makes m_bar null, so UpdateButtons, called from ShowAll, returns before it
    // touches the actions that went with the toolbar.
    delete m_bar;
    ShowAll();
}

void CModelHideTool::HideSelected()
{
    for (const ElementRef& element : Selection())
        m_hidden.push_back(element.GetNode());
    CBusinessCommonTools::ShowModels(m_hidden, false);
    SelectionSetManager::GetManager().EmptyAll(CModelManager::GetInst().GetActiveModel());
}

void CModelHideTool::ShowAll()
{
    // The exchange empties the list before UpdateButtons reads it, which disables the show button.
    CBusinessCommonTools::ShowModels(std::exchange(m_hidden, {}), true);
    UpdateButtons();
}

void CModelHideTool::UpdateButtons()
{
    if (!m_bar)
        return;
    m_hide->setEnabled(!Selection().empty());
    m_showAll->setEnabled(!m_hidden.empty());
}
