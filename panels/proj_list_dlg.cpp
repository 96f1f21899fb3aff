/*
 * Lists the line projects as project, line, strain section and tower, built anew at each
 * GetInstance. The pane is reached through one guarded pointer, which closeEvent empties so that a
 * closing pane is not handed out again. A double click gathers the towers of the element, moves
 * the view to them, shows the properties and last of all highlights the towers.
 */
#include "panels/proj_list_dlg.h"

#include "host/business/solution/solution_tools.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gim/gim_common_tools.h"
#include "panels/model_data_operate.h"
#include "panels/model_tree/line_tree.h"
#include "panels/model_tree/model_struct_data_source.h"
#include "panels/property_band/property_band_dlg.h"

namespace {

void AddStrainSection(KNode& lineNode, const CGimSegment& section)
{
    // A section whose tower range is empty is left out, and its tower groups with it.
    const CString range = GetTowerRange(section);
    if (range.isEmpty())
        return;
    KNode& node = AddElementNode(lineNode, section, range);
    for (const CGimTowerPackage& group : section.GetTowerGroups())
        AddElementNode(node, group, GetTowerNumber(group));
}

void AddProject(KNode& root, const IGim& item)
{
    // Checked before anything is appended, so an item without a line project adds no node.
    const CGimProject project = item.GetGimRoot().GetProject();
    if (!project)
        return;
    KNode& projectNode = AddElementNode(root, project, GetLineProjectName(item));
    for (const CGimLine& line : project.GetSections()) {
        const CString range = GetTowerRange(line);
        // An empty range drops the whole line, including its strain sections.
        if (range.isEmpty())
            continue;
        KNode& lineNode = AddElementNode(projectNode, line, range);
        for (const CGimSegment& section : line.GetStrainSections())
            AddStrainSection(lineNode, section);
    }
}

} // namespace

// Gives a reference to the pointer itself, so that GetInstance can set it and closeEvent can clear
// it.
QPointer<CProjListDlg>& CProjListDlg::Instance()
{
    static QPointer<CProjListDlg> pane;
    return pane;
}

CProjListDlg& CProjListDlg::GetInstance()
{
    QPointer<CProjListDlg>& pane = Instance();
    // Noted before the pointer is set, since afterwards a new pane could not be told from an old
    // one.
    const bool isNew = !pane;
    if (isNew)
        pane = new CProjListDlg;
    pane->BuildTree();
    // Must follow BuildTree, which adds the node that is read here.
    if (isNew)
        pane->ShowFirstProjectProperty();
    return *pane;
}

CProjListDlg::CProjListDlg()
    : CWorkspacePane(u"projectList"_s, u"工程列表"_s, DockSide::Left), m_tree(new CTreeListCtrl(u"towerTree"_s))
{
    ReportFailure(m_tree->LoadConfig(kPaneLayouts, u"工程列表"_s));
    connect(m_tree, &CTreeListCtrl::RowDoubleClicked, this, &CProjListDlg::OnItemDblClk);
    StackWidgets(*this, {m_tree});
}

void CProjListDlg::BuildTree()
{
    ClearTree();
    for (const IGim* item : CBusinessCommonTools::GetTransmissionGims())
        AddProject(m_root, *item);
    // Only the first project is unfolded; with no project there is nothing to unfold and the list
    // is empty.
    if (KNode* first = m_root.GetNode(0))
        ExpandLevels(*first, kAllLevels);
    m_tree->SetDataSource(std::make_unique<CModelStructDataSource>(&m_root));
}

void CProjListDlg::ShowFirstProjectProperty() const
{
    // Without a project the band is neither made nor changed.
    if (KNode* first = m_root.GetNode(0))
        CPropertyBandDlg::GetInstance().ShowProperty(CGimBase(first), true);
}

// Only the content goes; the pane stays and is filled again by the next GetInstance.
void CProjListDlg::OnSolutionClosing()
{
    ClearTree();
}

void CProjListDlg::closeEvent(QCloseEvent* event)
{
    CWorkspacePane::closeEvent(event);
    // A request that comes before the deferred end must not be handed this pane.
    Instance().clear();
    // The pane is still handling its own event here, so it is deleted later from the event loop.
    deleteLater();
}

void CProjListDlg::ClearTree()
{
    m_tree->DeleteAllItem();
    m_root.RemoveAllNode();
}

void CProjListDlg::OnItemDblClk()
{
    const CGimBase element(m_tree->GetSelectedNode());
    if (!element || !CDlgMgrTool::CloseDialog())
        return;
    const bool isTower = element.GetTag() == gim_tag::kTowerGroup;
    // A tower group stands for itself. For a larger element its tower groups are gathered in
    // order, so a strain section with four of them gives a list of four.
    const std::vector<CGimTowerPackage> groups =
        isTower ? std::vector{CGimTowerPackage(element)} : CGimCommonTools::GetGimTowerPackageListInOrder(element);
    CGimCommonTools::LocateTowerPointList(groups);
    // The band shows the tower and not the group around it. The front is read only for a picked
    // tower group, where the list has exactly one entry.
    CPropertyBandDlg::GetInstance().ShowProperty(isTower ? CGimBase(groups.front().GetTower()) : element, true);
    // Comes after ShowProperty, which is told to clear the highlights and would wipe these out.
    CModelDataOperate::HighlightGimNodes(ElementsOf(groups | std::views::transform(&CGimTowerPackage::GetTower)));
}
