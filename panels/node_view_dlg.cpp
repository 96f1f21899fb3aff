/*
 * Shows elements as they are stored: the tree on the left holds the first loaded GIM root and its
 * direct children, and a click there lists the data of the element on the right. The tree is
 * filled once, in the constructor, so a window that stays alive keeps the elements it was made
 * with. Both lists read from node trees that the window holds as members, and the right one is
 * refilled at each click.
 */
#include "panels/node_view_dlg.h"

#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/dynamic_enum.h"
#include "host/common_tools/windows/user_prompts.h"
#include "panels/model_tree/model_node.h"
#include "shared/solution_getters.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace {

const CString kLayouts = u"节点查看界面配置.xml"_s;
constexpr int kTreePercent = 20;
constexpr int kDecimals = 2;

// The label is the text of the element's tag in "ENodeType", so elements of one kind look alike in
// the tree.
KNode& AddItem(KNode& parent, KNode* element)
{
    return AddElementNode(parent, CGimBase(element), CDynamicEnum::Enum2Text(u"ENodeType"_s, element->GetTag()));
}

// Items that are not loaded are passed over. Null when there is no project or none of its items is
// loaded; FillTree then shows an empty tree.
KNode* FirstGimRoot()
{
    if (const CProject* project = GetCurProject())
        for (const IGim* item : project->GetGims())
            if (item->IsLoaded())
                return item->GetGimRoot().get();
    return nullptr;
}

QLayout* CreateKindRow()
{
    auto* kind = new QComboBox;
    kind->setObjectName("nodeKind");
    kind->addItem(u"业务节点"_s);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"节点类型"_s));
    row->addWidget(kind);
    row->addStretch();
    return row;
}

} // namespace

CNodeViewDlg& CNodeViewDlg::GetInstance()
{
    // The pointer turns null by itself when Qt destroys the window, and that is what makes the
    // next call create a new one.
    static QPointer<CNodeViewDlg> window;
    if (!window)
        window = new CNodeViewDlg;
    return *window;
}

CNodeViewDlg::CNodeViewDlg()
    : CBaseDialog(u"nodeView"_s, u"节点查看"_s), m_tree(new CTreeListCtrl(u"nodes"_s)),
      m_list(new CTreeListCtrl(u"nodeData"_s))
{
    // Both layouts come from the same file. The second is tried only after the first has loaded,
    // so a file that cannot be read is reported once and not twice.
    ReportFailure(m_tree->LoadConfig(kLayouts, u"节点"_s)) &&
        ReportFailure(m_list->LoadConfig(kLayouts, u"节点数据"_s));
    connect(m_tree, &CTreeListCtrl::RowSelected, this, &CNodeViewDlg::OnTreeClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CSplitCtrl(Qt::Horizontal, m_tree, m_list, kTreePercent), 1);
    layout->addLayout(CreateKindRow());
    resize(860, 480);
    FillTree();
}

void CNodeViewDlg::keyPressEvent(QKeyEvent* event)
{
    // The key is swallowed here, because the base class would otherwise get to handle it; other
    // keys are passed on.
    if (!event->matches(QKeySequence::Cancel))
        CBaseDialog::keyPressEvent(event);
}

void CNodeViewDlg::FillTree()
{
    if (KNode* root = FirstGimRoot()) {
        KNode& item = AddItem(m_root, root);
        // One level only: grandchildren of the root are not added.
        for (KNode* child : root->GetNodeList())
            AddItem(item, child);
    }
    m_tree->SetDataSource(std::make_unique<CCommonDataSource>(&m_root));
}

void CNodeViewDlg::OnTreeClick()
{
    // The tree node only refers to its element, whose data is wanted here. When there is none, the
    // list keeps the rows of the last click.
    const KNode* element = BnsNode::ObjectOf(m_tree->GetSelectedNode());
    if (!element)
        return;
    std::vector<KNode::Datum> data = element->GetDataList();
    // Sorts a local copy, so the element keeps its own order.
    std::ranges::sort(data, {}, &KNode::Datum::key);

    // Rows of the element shown before would otherwise stay above the new ones.
    m_rows.RemoveAllNode();
    for (const auto& [key, value] : data) {
        KNode* row = m_rows.InsertNode(std::make_unique<KNode>());
        row->SetData(u"属性名"_s, key);
        row->SetData(u"属性值"_s, value.GetStringValue(kDecimals));
    }
    m_list->SetDataSource(std::make_unique<CCommonDataSource>(&m_rows));
}
