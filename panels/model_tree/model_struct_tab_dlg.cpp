/*
 * Keeps the node tree under m_root and shows it in the list control through a data source that
 * points at that root. A rebuild, a change of level and a search each alter or unfold the nodes
 * first and then end in ShowTree, which gives the control a fresh data source. Picks in the tree
 * go on to CModelDataOperate, while the eyes are toggled here. The chosen level is kept in
 * m_level, so that a rebuild or the end of a search can unfold the tree as before.
 */
#include "panels/model_tree/model_struct_tab_dlg.h"

#include "host/common_tools/controls/search_bar.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "panels/model_data_operate.h"
#include "panels/model_tree/eye_flags.h"
#include "panels/model_tree/line_tree.h"
#include "panels/model_tree/model_struct_data_source.h"
#include "panels/model_tree/station_tree.h"
#include "shared/solution_getters.h"
#include "shared/workspace_pane.h"

namespace {

// At this level ApplyExpandLevel passes kAllLevels to ExpandLevels; another level, such as 2, is
// passed on as it is.
constexpr int kLevelOfEverything = 4;

// A null branch, as BuildStationTree gives for an item without a substation, gets no eyes.
void AddBranch(KNode& root, const IGim& item, bool resetEyes)
{
    KNode* branch =
        GetGimProjectType(&item) == GimRootType::Line ? BuildLineTree(root, item) : BuildStationTree(root, item);
    if (branch && resetEyes)
        ResetEyes(*branch, item, item.IsVisible());
    else if (branch)
        InitEyes(*branch, item);
}

// Without an open project the section is the one for projects that are not substations.
CString LayoutSection()
{
    const CProject* project = GetCurProject();
    return project && IsSubstationProject(project->GetType()) ? u"模型结构"_s : u"项目结构"_s;
}

} // namespace

CModelStructTabDlg::CModelStructTabDlg() : m_search(new CSearchBar), m_tree(new CTreeListCtrl(u"modelTree"_s))
{
    m_tree->SetImageList(CDefImage::LoadImageList(u"Test1.bmp"_s));
    StackWidgets(*this, {m_search, m_tree});

    connect(m_search, &CSearchBar::SearchRequested, this, &CModelStructTabDlg::Search);
    connect(m_search, &CSearchBar::Cleared, this, &CModelStructTabDlg::EndSearch);
    connect(m_tree, &CTreeListCtrl::RowSelected, this, &CModelStructTabDlg::OnSelChanged);
    connect(m_tree, &CTreeListCtrl::CellClicked, this, &CModelStructTabDlg::OnEyeClick);
}

void CModelStructTabDlg::RebuildTree(const QStringList& resetNames)
{
    // Cleared before the solution is checked, so that a call without one leaves an empty tree and
    // not the old one.
    ClearTree();
    const CSolution* solution = GetCurSolution();
    if (!solution)
        return;
    // The columns depend on the type of the current project, so the layout is loaded at each
    // rebuild.
    ReportFailure(m_tree->LoadConfig(kPaneLayouts, LayoutSection()));
    for (const IGim* item : solution->GetGims())
        AddBranch(m_root, *item, resetNames.contains(item->GetName()));
    ApplyExpandLevel(m_level);
}

void CModelStructTabDlg::ClearTree()
{
    // The control is emptied before the nodes go, because its data source points at m_root.
    m_tree->DeleteAllItem();
    m_root.RemoveAllNode();
    m_search->Reset();
}

void CModelStructTabDlg::ApplyExpandLevel(int level)
{
    m_level = level;
    for (KNode* branch : m_root.GetNodeList())
        ExpandLevels(*branch, level == kLevelOfEverything ? kAllLevels : level);
    ShowTree();
}

void CModelStructTabDlg::ShowTree()
{
    m_tree->SetDataSource(std::make_unique<CModelStructDataSource>(&m_root));
}

void CModelStructTabDlg::Search(const CString& text)
{
    FilterModelTree(m_root, text);
    ShowTree();
}

void CModelStructTabDlg::EndSearch()
{
    // The full tree comes back before the unfolding, so that m_level is applied to all of it and
    // not to what the search left.
    RestoreFullTree(m_root);
    ApplyExpandLevel(m_level);
}

// The camera stays where it is while the reviewer hides and shows.
void CModelStructTabDlg::OnSelChanged(const CString& columnKey)
{
    KNode* node = m_tree->GetSelectedNode();
    // A click in the action column on a node with an eye is meant for the eye and picks nothing.
    // On a node without an eye that column picks like the others.
    if (!node || (columnKey == kActionColumn && GetEye(*node)))
        return;
    // A pick in a line project goes ahead with dialogs left open; only the other branch closes
    // them first.
    if (GimRootType(node->GetData(model_key::kRootType).ToInt()) == GimRootType::Line)
        return CModelDataOperate::GetInstance().SelectLineNode(*node);
    // The tree may be rebuilt while a dialog asks whether to save, so the node is looked up again.
    if (CDlgMgrTool::CloseDialog() && m_tree->GetSelectedNode())
        CModelDataOperate::GetInstance().SelectStationNode(*m_tree->GetSelectedNode());
}

void CModelStructTabDlg::OnEyeClick()
{
    if (KNode* node = m_tree->GetSelectedNode())
        ToggleEye(*node);
    m_tree->RedrawCells();
}
