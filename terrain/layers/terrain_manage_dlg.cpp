/*
 * Shows the layer tree of CTerrainManagerTool and passes the user's clicks on to it. The pane
 * keeps no layer data: show states and search flags live on the nodes, and the data source reads
 * them when cells are drawn. A change of state needs only a redraw, while a change in which nodes
 * are listed needs a new data source through RefreshLayerTree.
 */
#include "terrain/layers/terrain_manage_dlg.h"

#include "host/business/update_services.h"
#include "host/common_tools/controls/search_bar.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "shared/listed_data_source.h"
#include "shared/solution_getters.h"
#include "terrain/layers/terrain_manager_tool.h"

#include <QMenu>
#include <QPointer>

namespace {

class CTerrainManagerDataSource final : public CListedDataSource<CTerrainManagerDataSource>
{
public:
    using CListedDataSource::CListedDataSource;

    // Leaves out the nodes that ApplySearchFilter has flagged.
    static bool IsListed(const KNode& node) { return !node.GetData(layer_key::kFilteredOut).ToBool(); }

    void GetCellData(const ListCell& cell, CellData& data) const override
    {
        // The check state serves as the image index, so the image list must begin with unchecked,
        // partly checked and checked, as 0, 1 and 2.
        if (cell.key == kActionColumn)
            data.image = int(GetShowState(*GetCurNode()));
    }

    CString GetCellText(const ListCell& cell) const override
    {
        return cell.key == u"图层名称" ? GetCurNode()->GetText(layer_key::kName) : CString();
    }
};

} // namespace

CTerrainManageDlg& CTerrainManageDlg::GetInstance()
{
    // The pointer turns null when the pane is deleted, and the next call then makes a new one.
    static QPointer<CTerrainManageDlg> pane;
    if (!pane)
        pane = new CTerrainManageDlg;
    return *pane;
}

CTerrainManageDlg::CTerrainManageDlg()
    : CWorkspacePane(u"terrainManagement"_s, u"地形管理"_s, DockSide::Right), m_search(new CSearchBar),
      m_tree(new CTreeListCtrl(u"terrainTree"_s))
{
    ReportFailure(m_tree->LoadConfig(u"地形管理界面配置.xml"_s, u"地形管理"_s));
    m_tree->SetImageList(CDefImage::LoadImageList(u"Test1.bmp"_s));
    StackWidgets(*this, {m_search, m_tree});

    connect(m_search, &CSearchBar::SearchRequested, this, &CTerrainManageDlg::Search);
    connect(m_search, &CSearchBar::Cleared, this, [this] { Search({}); });
    connect(m_tree, &CTreeListCtrl::CellClicked, this, &CTerrainManageDlg::ToggleLayerVisibility);
    connect(m_tree, &CTreeListCtrl::RightClicked, this, &CTerrainManageDlg::OnLayerContextMenu);
    connect(m_tree, &CTreeListCtrl::RowDoubleClicked, this, &CTerrainManageDlg::OnLayerDoubleClicked);
}

// Without an open project it answers false and leaves the tree as it was.
bool CTerrainManageDlg::LoadProjectTerrain()
{
    const CProject* project = GetCurProject();
    if (!project)
        return false;
    CTerrainManagerTool& terrain = CTerrainManagerTool::Instance();
    terrain.LoadProjectTerrain(*project);
    RefreshLayerTree();
    return terrain.GetLayerTree().GetNodeCount() > 0;
}

void CTerrainManageDlg::RefreshLayerTree()
{
    m_tree->SetDataSource(std::make_unique<CTerrainManagerDataSource>(&CTerrainManagerTool::Instance().GetLayerTree()));
}

void CTerrainManageDlg::RefreshPanes()
{
    RefreshLayerTree();
    CallService(&IUpdateFileManager::RefreshFileManager);
}

void CTerrainManageDlg::OnSolutionClosing()
{
    // The rows refer to nodes that Unload destroys, so the control is emptied first.
    m_tree->DeleteAllItem();
    m_search->Reset();
    CTerrainManagerTool::Instance().Unload();
}

void CTerrainManageDlg::Search(const CString& text)
{
    // An empty text matches every node, which is how clearing the search bar brings the whole tree
    // back.
    ApplySearchFilter(CTerrainManagerTool::Instance().GetLayerTree(), text);
    RefreshLayerTree();
}

void CTerrainManageDlg::ToggleLayerVisibility()
{
    KNode* node = m_tree->GetSelectedNode();
    if (!node)
        return;
    // A partly checked group becomes fully shown on the first click and hidden on the next.
    CTerrainManagerTool::Instance().SetShown(*node, GetShowState(*node) != Qt::Checked);
    m_tree->RedrawCells();
    CallService(&IUpdateFileManager::RefreshFileManager);
}

void CTerrainManageDlg::OnLayerContextMenu(const QPoint& position)
{
    KNode* node = m_tree->GetSelectedNode();
    // The two rasters of a fit go only together.
    if (!node || node->GetParent()->GetTag() == layer_tag::kFittedItem)
        return;
    QMenu menu(this);
    menu.addAction(u"删除"_s);
    if (!menu.exec(position))
        return;
    // The node may be gone after this call and must not be used again. The panes are refreshed
    // even on failure, since some layers of a group may already have been removed.
    const toolkit::Status removed = CTerrainManagerTool::Instance().RemoveLayer(*node);
    RefreshPanes();
    ReportFailure(removed);
}

void CTerrainManageDlg::OnLayerDoubleClicked(const CString& columnKey)
{
    const KNode* node = m_tree->GetSelectedNode();
    // A double click flies only to a layer that is shown, and not from the column that holds the
    // check image.
    if (node && columnKey != kActionColumn && node->GetTag() == layer_tag::kLayer && GetShowState(*node) == Qt::Checked)
        LocateLayer(*node);
}
