/*
 * Holds the one pane for the model tree, whose numbered tabs all show the same page and differ
 * only in how far they unfold it. The tree is built on demand and remembered as built until the
 * solution closes.
 */
#include "panels/model_tree/model_struct_dlg.h"

#include "host/common_tools/controls/tab_container.h"
#include "host/gis_view/high_light_manager.h"
#include "panels/model_tree/model_struct_tab_dlg.h"
#include "shared/solution_getters.h"

#include <QApplication>
#include <QPointer>

namespace {

constexpr int kTabCount = 5; // the tree of a line is unfolded whole by the fourth

// Where 宋体 is missing, the face that the program ships takes its place.
QFont LevelFont()
{
    QFont font;
    font.setFamilies({u"宋体"_s, QApplication::font().family()});
    font.setPixelSize(14);
    font.setWeight(QFont::ExtraBold);
    font.setItalic(true);
    return font;
}

// Also true for a solution without projects.
bool HasOnlyLines(const CSolution& solution)
{
    return std::ranges::all_of(solution.GetProjects(),
                               [](const CProject* project) { return project->GetType() == ProjectType::OverheadLine; });
}

} // namespace

CModelStructDlg& CModelStructDlg::GetInstance()
{
    // The pointer turns null when the window is destroyed, so the next call makes a new one.
    static QPointer<CModelStructDlg> window;
    if (!window)
        window = new CModelStructDlg;
    return *window;
}

CModelStructDlg::CModelStructDlg()
    : CWorkspacePane(u"modelStructure"_s, u"模型结构"_s, DockSide::Left), m_levels(new CTabContainer(u"levels"_s)),
      m_page(new CModelStructTabDlg)
{
    // One page serves all tabs; a change of tab only applies another level to it.
    for (int tab = 1; tab <= kTabCount; ++tab)
        m_levels->InsertItem(CString::number(tab), m_page);
    m_levels->SetTabFont(LevelFont());
    connect(m_levels, &CTabContainer::TabChanged, m_page, &CModelStructTabDlg::ApplyExpandLevel);
    StackWidgets(*this, {m_levels});
}

void CModelStructDlg::UpdateTree(const QStringList& resetNames)
{
    const CSolution* solution = GetCurSolution();
    if (!solution)
        return;
    // The index counts from 0, so this is the fifth tab.
    m_levels->ShowItem(kTabCount - 1, !HasOnlyLines(*solution));
    m_page->RebuildTree(resetNames);
    m_built = true;
}

// Without an open solution the tree does not count as built, so the next call tries again.
void CModelStructDlg::EnsureTree()
{
    if (!m_built)
        UpdateTree();
}

// The nodes stand for elements of the solution, so they go before it does.
void CModelStructDlg::OnSolutionClosing()
{
    m_page->ClearTree();
    m_built = false;
}

void CModelStructDlg::closeEvent(QCloseEvent* event)
{
    // A highlight would otherwise outlast the tree it was picked in.
    GetHighLightManager().Reset();
    CWorkspacePane::closeEvent(event);
}
