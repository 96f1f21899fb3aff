/*
 * Drives one tree widget and one row list from the CAttributeTree of the current package. Level
 * tabs, search and reset change that tree's nodes, and BindTree then gives the widget a new data
 * source over them. Selecting a node fills the row list and moves the 3D view. The caption of the
 * search button is also its state: with kFind it searches, with another text it cancels.
 */
#include "check_ui/station/bd_data_check_dlg.h"

#include "check_ui/check_ui_keys.h"
#include "check_ui/field_rows.h"
#include "check_ui/finding_menu.h"
#include "check_ui/sources/model_attri_data_source.h"
#include "check_ui/sources/model_attri_struct_data_source.h"
#include "check_ui/station/station_locate.h"
#include "host/business/solution/gim.h"
#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/controls/tab_container.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/def_image.h"
#include "panels/model_tree/model_node.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const CString kFind = u"查找"_s;
constexpr int kLevelCount = 6;
constexpr int kTreePercent = 44;

} // namespace

CBDDataCheckDlg::CBDDataCheckDlg()
{
    connect(&GetStationColorList(), &CTreeListCtrl::RowSelected, this,
            [this] { LocateColorFinding(GetStationColorList().GetSelectedNode(), GetItem().GetGimRoot()); });
    // Virtual calls made from here reach this class's overrides, such as BuildAttributeTab; from
    // the base constructor they would not yet.
    OnInitDialog();
}

QWidget* CBDDataCheckDlg::BuildAttributeTab()
{
    auto* levels = new CTabContainer(u"levels"_s);
    QWidget* searchPanel = CreateSearchPanel();
    // The six tabs share one panel; what differs is how far the tree is expanded.
    for (int level = 1; level <= kLevelCount; ++level)
        levels->InsertItem(CString::number(level), searchPanel);
    connect(levels, &CTabContainer::TabChanged, this, [this](int index) {
        // Tab 1 has index 0 and passes 0, tab 5 passes 4; for tab 6 the test 6 < 6 fails and
        // kAllLevels is passed.
        ExpandLevels(GetTree().GetRoot(), index + 1 < kLevelCount ? index : kAllLevels);
        BindTree();
    });

    m_rows = new CTreeListCtrl(u"attributeDetails"_s);
    std::ignore = m_rows->LoadConfig(kCheckLayoutFile, field_layout::kOneFamily);
    connect(m_rows, &CTreeListCtrl::RightClicked, this, [this](const QPoint& position) {
        ShowFindingMenu(FindingMenu::FilesAndStandard, *m_rows, GetItem(), position);
    });
    return new CSplitCtrl(Qt::Horizontal, levels, m_rows, kTreePercent);
}

QWidget* CBDDataCheckDlg::CreateSearchPanel()
{
    m_searchText = new QLineEdit;
    m_searchText->setObjectName("searchText");
    connect(m_searchText, &QLineEdit::textChanged, this, &CBDDataCheckDlg::OnSearchTextChanged);

    m_searchButton = CreateButton(u"search"_s, kFind, [this] { OnSearchButton(); });

    m_tree = new CTreeListCtrl(u"attributeTree"_s);
    std::ignore = m_tree->LoadConfig(kCheckLayoutFile, u"变电模型属性目录"_s);
    m_tree->SetImageList(CDefImage::LoadImageList(check_image::kFile));
    connect(m_tree, &CTreeListCtrl::RowSelected, this, &CBDDataCheckDlg::OnAttributeNodeSelected);

    auto* panel = new QWidget;
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, layout->spacing(), 0, 0);
    layout->addWidget(m_searchText, 0, 0);
    layout->addWidget(m_searchButton, 0, 1);
    layout->addWidget(m_tree, 1, 0, 1, 2);
    return panel;
}

CAttributeTree& CBDDataCheckDlg::GetTree()
{
    // try_emplace builds the tree only on the first request for a package; later calls return the
    // kept one with its flags.
    return m_trees.try_emplace(&GetItem(), GetItem().GetGimRoot(), GetResults()).first->second;
}

void CBDDataCheckDlg::BindTree()
{
    m_tree->SetDataSource(std::make_unique<CModelAttriStructDataSource>(&GetTree().GetRoot()));
}

void CBDDataCheckDlg::ShowAttributeView()
{
    ExpandLevels(GetTree().GetRoot(), 0);
    // A kept tree may still be filtered by an earlier search.
    RestoreFullTree(GetTree().GetRoot());
    BindTree();
    m_rows->DeleteAllItem();
    m_tree->SetFocusItem(0);
    if (!GetResults().FindModule(CheckModuleType::DeviceAttributes))
        SetStatus(kNotCheckedText);
}

void CBDDataCheckDlg::OnAttributeNodeSelected()
{
    KNode* node = m_tree->GetSelectedNode();
    if (!node)
        return;
    const bool isEquipment = node->GetTag() == gim_tag::kEquipment;
    std::ignore =
        m_rows->LoadConfig(kCheckLayoutFile, isEquipment ? field_layout::kTwoFamilies : field_layout::kOneFamily);
    m_rows->SetDataSource(std::make_unique<CModelAttriDataSource>(GetTree().FindRows(node)));
    LocateAttributeNode(*node);
}

void CBDDataCheckDlg::OnSearchButton()
{
    if (m_searchButton->text() != kFind) {
        // Clearing emits textChanged, and OnSearchTextChanged then restores the caption and the
        // full tree.
        m_searchText->clear();
    } else if (const CString text = m_searchText->text().trimmed(); !text.isEmpty()) {
        FilterModelTree(GetTree().GetRoot(), text);
        BindTree();
        m_searchButton->setText(u"取消"_s);
    }
}

void CBDDataCheckDlg::OnSearchTextChanged(const CString& text)
{
    // Editing the text ends the cancel state but not the filter: after a search for `ab`, typing
    // `abc` leaves the tree filtered by `ab` until the next search or an empty box.
    m_searchButton->setText(kFind);
    if (text.trimmed().isEmpty()) {
        RestoreFullTree(GetTree().GetRoot());
        BindTree();
    }
}

// In the search box, Enter would otherwise press "确定" and close the dialog.
void CBDDataCheckDlg::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // m_searchText is null until CreateSearchPanel has run.
    if (isEnter && m_searchText && focusWidget() == m_searchText)
        OnSearchButton();
    else
        CDataCheckDlg::keyPressEvent(event);
}
