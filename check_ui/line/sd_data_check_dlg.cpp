/*
 * Connects the colour and attribute tabs of the line dialog to their category lists, the project
 * tree and the 3D view. Selecting a category lists its findings, and selecting a finding either
 * searches the line for its objects or splits it into detail rows. A colour finding with one clear
 * place is located at once, while an ambiguous one opens the project tree for the reviewer to pick
 * from. The trees behind the lists are members, so a list is emptied before its tree is rebuilt.
 */
#include "check_ui/line/sd_data_check_dlg.h"

#include "check_ui/check_ui_keys.h"
#include "check_ui/field_rows.h"
#include "check_ui/finding_menu.h"
#include "check_ui/line/color_search.h"
#include "check_ui/line/line_categories.h"
#include "check_ui/sources/data_check_data_source.h"
#include "check_ui/sources/model_color_struct_data_source.h"
#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/gis_view/high_light_manager.h"
#include "panels/model_data_operate.h"
#include "panels/model_tree/line_tree.h"
#include "shared/solution_getters.h"

namespace {

constexpr int kDirectoryPercent = 15;
constexpr int kFindingsPercent = 55;

// The message shown when a category has no colour findings. A category missing from the table gets
// an empty colour text.
CString GetColorAllClearText(const CString& category)
{
    using namespace line_category;
    const CString white = u"RGB(255，255，255)"_s;
    const QHash<CString, CString> standardColors{
        {kTower, u"RGB(255，255，255)和RGB(192，192，192)"_s},
        {kInsulator, u"RGB(183，128，108)和RGB(193，255，255)和RGB(255，96，96)"_s},
        {kBase, u"RGB(192，192，192)"_s},
        {kGroundWire, white},
        {kConductor, white},
        {kFitting, u"RGB(208, 208, 208)"_s},
    };
    // Passing both texts to one arg call fills the two places in a single pass, so a "%" in the
    // category's name cannot be taken for a place.
    return u"工程中所有的%1颜色均为%2,与规范保持一致"_s.arg(category, standardColors.value(category));
}

CString GetAttributeAllClearText(const CString& category)
{
    return u"工程中%1不存在属性缺失！"_s.arg(category);
}

// A wire is too long to fly to.
void LocateColorObject(const CString& category, KNode* object)
{
    // Wires are only highlighted. Other objects need a node with a bound of positive size, since
    // an empty one gives the view nothing to aim at.
    osg::Node* model = GetKNodeOsgNode(object);
    if (line_category::IsWire(category))
        CModelDataOperate::HighlightGimNodes({object});
    else if (model && model->getBound().radius() > 0)
        CModelDataOperate::HighlightAndLocate({model}, highlight_style::kDefault);
}

} // namespace

CSDDataCheckDlg::CSDDataCheckDlg()
{
    connect(&GetProjectTree(), &CTreeListCtrl::RowSelected, this, &CSDDataCheckDlg::OnProjectTreeSelChanged);
    // This runs here and not in the base constructor because it calls the virtual tab builders,
    // which reach this class's versions only once the base is complete.
    OnInitDialog();
}

QWidget* CSDDataCheckDlg::BuildColorTab()
{
    // The lists must exist before the connections below, which take their pointers from them.
    m_colors.emplace(CCategoryLists::Kind{u"color"_s, u"输电模型配色"_s, u"模型配色"_s, GetColorAllClearText});
    CTreeListCtrl* list = m_colors->GetList();
    connect(m_colors->GetDirectory(), &CTreeListCtrl::RowSelected, this, [this] {
        // The project tree belongs to the finding selected before, so it is folded away when the
        // category changes.
        SetExpanded(false);
        SetStatus(m_colors->ShowResults());
    });
    connect(list, &CTreeListCtrl::RowSelected, this, &CSDDataCheckDlg::OnColorRowSelected);
    connect(list, &CTreeListCtrl::RightClicked, this,
            [this, list](const QPoint& position) { ShowFindingMenu(FindingMenu::Files, *list, GetItem(), position); });
    return new CSplitCtrl(Qt::Horizontal, m_colors->GetDirectory(), list, kDirectoryPercent);
}

QWidget* CSDDataCheckDlg::BuildAttributeTab()
{
    m_attributes.emplace(
        CCategoryLists::Kind{u"attribute"_s, u"输电模型属性"_s, u"模型属性"_s, GetAttributeAllClearText});
    CTreeListCtrl* list = m_attributes->GetList();
    connect(m_attributes->GetDirectory(), &CTreeListCtrl::RowSelected, this, &CSDDataCheckDlg::ShowAttributeResults);
    // The details follow the selected finding, so this connection also refills them when the first
    // row receives the focus.
    connect(list, &CTreeListCtrl::RowSelected, this, &CSDDataCheckDlg::ShowAttributeDetails);
    connect(list, &CTreeListCtrl::RightClicked, this, [this, list](const QPoint& position) {
        ShowFindingMenu(FindingMenu::FilesAndStandard, *list, GetItem(), position);
    });

    m_details = new CTreeListCtrl(u"attributeDetails"_s);
    m_findingsAndDetails = new CSplitCtrl(Qt::Vertical, list, m_details, kFindingsPercent);
    return new CSplitCtrl(Qt::Horizontal, m_attributes->GetDirectory(), m_findingsAndDetails, kDirectoryPercent);
}

void CSDDataCheckDlg::ShowColorView()
{
    // The tree is rebuilt for the current package before its findings are listed, because
    // selecting a finding marks branches in it.
    BuildLineModelTree();
    m_colors->ResetDirectory(GetResults());
}

void CSDDataCheckDlg::ShowAttributeView()
{
    m_attributes->ResetDirectory(GetResults());
}

void CSDDataCheckDlg::BuildLineModelTree()
{
    // The view is emptied first, as it may still show nodes that the next line removes.
    GetProjectTree().DeleteAllItem();
    m_lineTree.RemoveAllNode();
    BuildLineTree(m_lineTree, GetItem());
    ExpandLevels(m_lineTree, kAllLevels);
}

void CSDDataCheckDlg::OnColorRowSelected()
{
    const CheckResultRow* finding = m_colors->GetList()->GetSelectedNode();
    if (!finding)
        return;
    const std::vector<KNode*> found = FindColorObjects(m_colors->GetCategory(), *finding, GetItem().GetGimRoot());

    GetHighLightManager().Reset();
    // With several possible places the window widens to show the tree and the view stays where it
    // is. With one place, or none, the tree is folded.
    SetExpanded(IsAmbiguous(found));
    if (!found.empty() && !IsAmbiguous(found))
        LocateColorObject(m_colors->GetCategory(), found.front());

    const QSet<KNode*> objects(found.begin(), found.end());
    // Tree nodes are compared by the object they stand for, so every branch showing a found object
    // is marked, including the several places of a shared one.
    MarkFoundBranches(m_lineTree, [&](KNode& node) { return objects.contains(BnsNode::ObjectOf(&node)); });
    // The source is created anew after the marking, so that the list is filled from the marks just
    // set.
    GetProjectTree().SetDataSource(std::make_unique<CModelColorStructDataSource>(&m_lineTree));
}

void CSDDataCheckDlg::OnProjectTreeSelChanged()
{
    // The selection can be empty, for instance after the tree was cleared, and then nothing is
    // selected in the model.
    if (KNode* node = GetProjectTree().GetSelectedNode())
        CModelDataOperate::GetInstance().SelectLineNode(*node);
}

void CSDDataCheckDlg::ShowAttributeResults()
{
    SetStatus(m_attributes->ShowResults());
    // Focusing the first row selects it, which fills the details through the signal. Without rows
    // there is no such signal, so the details are refreshed by hand and those of the previous
    // category disappear.
    if (!m_attributes->GetList()->SetFocusItem(0))
        ShowAttributeDetails();
}

void CSDDataCheckDlg::ShowAttributeDetails()
{
    const CString category = m_attributes->GetCategory();
    const bool hasOneFamily = line_category::kWithOneFamily.contains(category);
    // The project category is shown without the details pane, while the others split the space
    // between findings and details.
    m_findingsAndDetails->SetSinglePaneMode(category == line_category::kProject);
    // The list lets go of its rows before the nodes behind them are removed.
    m_details->DeleteAllItem();
    m_detailRoot.RemoveAllNode();

    if (const CheckResultRow* finding = m_attributes->GetList()->GetSelectedNode(); finding && hasOneFamily) {
        // The location stays empty in the details because the selected finding above already shows
        // it.
        AddFieldRows(*finding, family_lists::kOnly, {}, m_detailRoot);
    } else if (finding) {
        // Categories with two families get up to two groups, common attributes first. A finding
        // that lacks only project attributes shows the second group alone.
        AddGroupFieldRows(*finding, family_lists::kCommon, {}, m_detailRoot);
        AddGroupFieldRows(*finding, family_lists::kProject, {}, m_detailRoot);
    }
    std::ignore =
        m_details->LoadConfig(kCheckLayoutFile, hasOneFamily ? field_layout::kOneFamily : field_layout::kTwoFamilies);
    // The source is set after the layout and even when no finding is selected, in which case the
    // pane is empty.
    m_details->SetDataSource(std::make_unique<CDataCheckDataSource>(&m_detailRoot));
    m_details->SetFocusItem(0);
}
