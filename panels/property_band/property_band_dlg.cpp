/*
 * Shows the attributes of one element and the documents linked to it, side by side in two tabs.
 * UpdateBand fills both; it is reached either with an element given by another pane, after the
 * selection has been emptied, or with the element read from the selection. The documents come from
 * m_documents, which LoadDocList reads for the current solution, so linked documents appear only
 * after that call.
 */
#include "panels/property_band/property_band_dlg.h"

#include "host/common_tools/controls/prop_list.h"
#include "host/common_tools/controls/tab_container.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/design_file/selection_set_manager.h"
#include "host/gis_view/high_light_manager.h"
#include "host/views/tools/operator_manager.h"
#include "host/views/tools/sel_tool_manager.h"
#include "panels/files/filter_data_source.h"
#include "shared/solution_getters.h"

#include <QHeaderView>
#include <QPointer>

namespace {

// Null until GetInstance makes the band, and null again once Qt has destroyed it.
QPointer<CPropertyBandDlg> g_band;

// Empty unless something is selected while the default selection tool is active; of several
// elements the first counts.
CGimBase SelectedElement()
{
    const std::vector<ElementRef> selection = SelectionSetManager::GetManager().GetElements(GetActiveDesignModel());
    if (selection.empty() ||
        COperatorManager::GetInst().GetActiveTool() != CSelToolManager::Instance().GetDefaultTool())
        return {};
    const CGimBase element(GetCurSolution()->FindElement(selection.front().GetNode()));
    // A picked IFC file as a whole is treated as if nothing were picked.
    return element.GetTag() == gim_tag::kIfcFile ? CGimBase() : element;
}

// The station stands for itself, and the other professions are found by the classification name of
// a unit: Wall looks for "围墙". Without such a unit the result is empty, and the band then shows no
// element.
CGimBase ElementOfProfession(const CGimBDStation& station, GimProfession profession)
{
    static const QMap<GimProfession, CString> unitNames{{GimProfession::Site, u"场地"_s},
                                                        {GimProfession::SwitchgearRoom, u"配电装置室"_s},
                                                        {GimProfession::Wall, u"围墙"_s},
                                                        {GimProfession::WaterSupply, u"给水系统"_s}};
    if (profession == GimProfession::Station)
        return station;
    const std::vector<CGimBDUnit> units = station.GetUnits();
    const auto found = std::ranges::find(units, unitNames.value(profession), &CGimBDUnit::GetSysClassfyName);
    return found == units.end() ? CGimBDUnit() : *found;
}

} // namespace

CPropertyBandDlg& CPropertyBandDlg::GetInstance()
{
    if (!g_band)
        g_band = new CPropertyBandDlg;
    return *g_band;
}

CPropertyBandDlg* CPropertyBandDlg::FindInstance()
{
    return g_band;
}

CPropertyBandDlg::CPropertyBandDlg()
    : CWorkspacePane(u"propertyBand"_s, u"属性面板"_s, DockSide::Right), m_properties(new CPropList(u"properties"_s)),
      m_documentTree(new CTreeListCtrl(u"linkedDocuments"_s))
{
    // The band is narrow: a name is short and is read whole, a long value has its tooltip.
    m_properties->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ReportFailure(m_documentTree->LoadConfig(u"属性面板关联图纸界面配置.xml"_s, u"文档资料"_s));
    m_documentTree->SetImageList(CFilterDataSource::LoadImages());
    connect(m_documentTree, &CTreeListCtrl::CellClicked, this, &CPropertyBandDlg::OnDocCellClick);

    auto* tabs = new CTabContainer(u"propertyTabs"_s);
    tabs->InsertItem(u"业务属性"_s, m_properties);
    tabs->InsertItem(u"关联图纸"_s, m_documentTree);
    StackWidgets(*this, {tabs});
}

// Replaces the whole set of links. The lists are read at this moment, so later changes in them
// need another call.
void CPropertyBandDlg::LoadDocList()
{
    const CSolution* solution = GetCurSolution();
    m_documents = solution ? CLinkedDocuments(*solution) : CLinkedDocuments();
}

void CPropertyBandDlg::UpdateBand(const CGimBase& element, SystemLevel level)
{
    // Groups are appended below, so those of the element shown before have to go first.
    m_properties->RemoveAll();
    for (const PropertyGroup& group : GetPropertyGroups(element, level))
        m_properties->AddGroup(group.name, group.rows);
    FillLinkedDocs(element);
}

// A caller that has highlights of its own to keep passes false for clearHighlight.
void CPropertyBandDlg::ShowProperty(const CGimBase& element, bool clearHighlight, SystemLevel level)
{
    if (clearHighlight)
        GetHighLightManager().Reset();
    // Emptied so that a later OnUpdateFromSelection does not bring back an element picked earlier.
    SelectionSetManager::GetManager().EmptyAll(GetActiveDesignModel());
    UpdateBand(element, level);
}

// The empty element clears the selection and the linked documents but leaves the highlights. The
// device's group is added afterwards, since UpdateBand removes all groups.
void CPropertyBandDlg::ShowCommonProperty(const CGimBase& device)
{
    ShowProperty({}, false);
    m_properties->AddGroup(property_group::kCommon, GetFamilyRows(device.GetFamNode()));
}

// Reads the selection without changing it, and does not touch the highlights.
void CPropertyBandDlg::OnUpdateFromSelection()
{
    UpdateBand(SelectedElement());
}

void CPropertyBandDlg::OnGimProfressionChanged(IGim& item, GimProfession profession)
{
    ShowProperty(ElementOfProfession(item.GetGimRoot().GetBDStation(), profession), true);
}

void CPropertyBandDlg::OnSolutionClosing()
{
    ClearBand();
    // Dropped as well, so that paths of the closed solution cannot be offered for the next one.
    m_documents = {};
}

// Documents are looked up by the element's GIM file name. An empty element has none, but the data
// source is still replaced, which empties the list on screen.
void CPropertyBandDlg::FillLinkedDocs(const CGimBase& element)
{
    m_documentRoot.RemoveAllNode();
    if (element)
        m_documents.BuildDocTree(element.GetGimFileName(), m_documentRoot);
    m_documentTree->SetDataSource(std::make_unique<CFilterDataSource>(&m_documentRoot));
}

void CPropertyBandDlg::OnDocCellClick()
{
    // A click on a folder opens nothing, as only file nodes have a document to preview.
    if (const KNode* node = m_documentTree->GetSelectedNode(); node && !IsFolderNode(*node))
        PreviewDocument(node->GetText(file_key::kPath));
}
