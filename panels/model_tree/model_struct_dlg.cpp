#include "panels/model_tree/model_struct_dlg.h"

#include "host/common_tools/controls/tab_container.h"
#include "panels/model_tree/model_struct_tab_dlg.h"
#include "plugin/solution_getters.h"

#include <QPointer>

namespace {

constexpr int kTabCount = 5; // the tree of a line is unfolded whole by the fourth

bool HasOnlyLines(const CSolution& solution)
{
    return std::ranges::all_of(solution.GetProjects(),
                               [](const CProject* project) { return project->GetType() == ProjectType::OverheadLine; });
}

} // namespace

CModelStructDlg& CModelStructDlg::GetInstance()
{
    static QPointer<CModelStructDlg> window;
    if (!window)
        window = new CModelStructDlg;
    return *window;
}

CModelStructDlg::CModelStructDlg()
    : CWorkspacePane(u"modelStructure"_s, u"模型结构"_s, DockSide::Left), m_levels(new CTabContainer(u"levels"_s)),
      m_page(new CModelStructTabDlg)
{
    for (int tab = 1; tab <= kTabCount; ++tab)
        m_levels->InsertItem(CString::number(tab), m_page);
    connect(m_levels, &CTabContainer::TabChanged, m_page, &CModelStructTabDlg::ApplyExpandLevel);
    StackWidgets(*this, {m_levels});
}

void CModelStructDlg::UpdateTree(const QStringList& resetNames)
{
    const CSolution* solution = GetCurSolution();
    if (!solution)
        return;
    m_levels->ShowItem(kTabCount - 1, !HasOnlyLines(*solution));
    m_page->RebuildTree(resetNames);
    m_built = true;
}

void CModelStructDlg::EnsureTree()
{
    if (!m_built)
        UpdateTree();
}

void CModelStructDlg::OnSolutionClosing()
{
    m_page->ClearTree();
    m_built = false;
}
