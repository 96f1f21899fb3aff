/*
 * Shows the solution's files in a tree and turns clicks into actions: a selected package is
 * located, a double-clicked document is previewed or a layer located, and a ticked box shows or
 * hides content. The nodes live in m_root, and the tree control reads them through a data source
 * that ShowTree renews. A search only marks nodes as listed or not, while RefreshTree builds them
 * again from the disk. Changes of visibility made elsewhere come in through OnGimVisualChanged.
 */
#include "panels/files/file_management_dlg.h"

#include "host/common_tools/controls/search_bar.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gis_view/gis_common_tool.h"
#include "panels/files/file_checks.h"
#include "panels/files/file_tree.h"
#include "panels/files/file_visibility.h"
#include "panels/files/filter_data_source.h"
#include "panels/model_data_operate.h"
#include "panels/property_band/property_band_dlg.h"
#include "shared/solution_getters.h"
#include "terrain/layers/terrain_manager_tool.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

constexpr qsizetype kLongestPath = 259;

// A substation package is located by its model node and shows its station's properties; any other
// kind is located as an item and shows its project's.
void LocateAndShow(const IGim& item)
{
    const CGimRoot root = item.GetGimRoot();
    if (root.GetRootType() == GimRootType::Substation) {
        CGISCommonTool::LocateModelBound(item.GetModelNode());
        CPropertyBandDlg::GetInstance().ShowProperty(root.GetBDStation(), true);
    } else {
        LocateGimItem(item);
        CPropertyBandDlg::GetInstance().ShowProperty(root.GetProject(), true);
    }
}

} // namespace

CFileManagementDlg& CFileManagementDlg::GetInstance()
{
    // The pointer turns null when the pane is destroyed, so the next call makes a new pane instead
    // of returning a dead one.
    static QPointer<CFileManagementDlg> pane;
    if (!pane)
        pane = new CFileManagementDlg;
    return *pane;
}

CFileManagementDlg::CFileManagementDlg()
    : CWorkspacePane(u"fileManagement"_s, u"文件管理"_s, DockSide::Left), m_search(new CSearchBar),
      m_tree(new CTreeListCtrl(u"fileTree"_s))
{
    ReportFailure(m_tree->LoadConfig(kPaneLayouts, u"文件管理"_s));
    m_tree->SetImageList(CFilterDataSource::LoadImages());
    StackWidgets(*this, {m_search, m_tree});

    connect(m_search, &CSearchBar::SearchRequested, this, &CFileManagementDlg::Search);
    connect(m_search, &CSearchBar::Cleared, this, &CFileManagementDlg::RefreshTree);
    connect(m_tree, &CTreeListCtrl::RowSelected, this, &CFileManagementDlg::OnSelectItem);
    connect(m_tree, &CTreeListCtrl::RowDoubleClicked, this, &CFileManagementDlg::OnOpenItem);
    connect(m_tree, &CTreeListCtrl::CellClicked, this, &CFileManagementDlg::OnCheckItem);
}

void CFileManagementDlg::RefreshTree()
{
    // Done even without an open solution, which leaves the tree empty.
    ClearTree();
    if (const CSolution* solution = GetCurSolution())
        BuildProjectTree(*solution, m_root);
    ShowTree();
}

void CFileManagementDlg::ClearTree()
{
    // The control drops its rows before the nodes behind them are removed.
    m_tree->DeleteAllItem();
    m_root.RemoveAllNode();
    m_search->Reset();
}

void CFileManagementDlg::ShowTree()
{
    // The source gets a pointer to m_root, which must therefore stay in place while the tree shows
    // it.
    m_tree->SetDataSource(std::make_unique<CFilterDataSource>(&m_root));
}

void CFileManagementDlg::Search(const CString& text)
{
    // The only child of m_root is the solution's node, whose name FilterByName needs to recognise
    // its namesake folder.
    if (KNode* solution = m_root.GetNode(0))
        FilterByName(*solution, text, solution->GetText(file_key::kName));
    ShowTree();
}

void CFileManagementDlg::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter)
        m_search->Search();
    else
        CWorkspacePane::keyPressEvent(event);
}

CString CFileManagementDlg::ClickedFile(const CString& columnKey) const
{
    const KNode* node = m_tree->GetSelectedNode();
    return node && !IsFolderNode(*node) && columnKey != kActionColumn ? node->GetText(file_key::kPath) : CString();
}

void CFileManagementDlg::OnSelectItem(const CString& columnKey)
{
    // A package that is not loaded is passed over, as is a click that gives no file.
    if (const IGim* item = FindGimOfPath(*GetCurSolution(), ClickedFile(columnKey)); item && item->IsLoaded())
        LocateAndShow(*item);
}

void CFileManagementDlg::OnOpenItem(const CString& columnKey)
{
    const CString path = ClickedFile(columnKey);
    if (path.isEmpty())
        return;
    // Tested before the kind, so that a path of 259 characters still opens and one of 260 gets the
    // warning, whatever the file is.
    if (path.size() > kLongestPath)
        ShowMessage(u"当前文件路径过长，无法打开！"_s, u"提示："_s, MessageIcon::Warning);
    else if (GetFileKind(path) == FileKind::Document)
        PreviewDocument(path);
    else if (const KNode* layer = CTerrainManagerTool::Instance().FindLayerOfFile(path))
        LocateLayer(*layer);
}

void CFileManagementDlg::OnCheckItem()
{
    if (KNode* node = m_tree->GetSelectedNode())
        ToggleCheck(*GetCurSolution(), m_root, *node);
    m_tree->RedrawCells();
}

void CFileManagementDlg::OnGimVisualChanged(IGim& item, bool visible)
{
    KNode* node = FindNodeByPath(m_root, item.GetPath());
    // Stops when the box already agrees. ToggleCheck sets the boxes before it changes the
    // packages, so a notice caused by a click in this tree ends here.
    if (!node || (GetCheck(*node) == Qt::Checked) == visible)
        return;
    // The box is set before the item's visibility, so that a further notice from SetVisible would
    // meet the check above and not run this again.
    CheckBranch(*node, visible);
    FollowPackageVisibility(item, visible);
    ShowTree();
}
