#include "scoring/library/intell_score_templete_dlg.h"

#include "host/common_tools/controls/split_ctrl.h"
#include "scoring/library/rule_select_dlg.h"
#include "scoring/score_keys.h"
#include "scoring/window_support.h"
#include "shared/listed_data_source.h"

namespace {

bool IsUsersOwn(const KNode* node)
{
    return node && !node->GetData(library_key::kIsStandard).ToBool();
}

/// A stage is neither exported nor deleted alone: a template that lacks one would be of no use.
KNode& TemplateOf(KNode& node)
{
    return node.GetParent()->GetParent() ? TemplateOf(*node.GetParent()) : node;
}

/// The nodes of a library, without those that it does not list.
class CListedLibraryNodes final : public CListedDataSource<CListedLibraryNodes>
{
public:
    using CListedDataSource::CListedDataSource;

    static bool IsListed(const KNode& node) { return ::IsListed(node); }
};

/// Keeps the selection at its row where there still is one.
void ShowChildren(CTreeListCtrl& list, KNode* node)
{
    const int row = list.GetSelectedIndex();
    list.SetDataSource(std::make_unique<CListedLibraryNodes>(node));
    if (row < 0 || !list.SetFocusItem(row))
        list.SetFocusItem(0);
}

} // namespace

C3DIntellScoreTempleteDlg::C3DIntellScoreTempleteDlg() : CLibraryPage(u"templatePage"_s, ScoreLibrary::Templates)
{
    CreateToolbar();
    Arrange(new CSplitCtrl(Qt::Vertical, m_items, m_rules, 60));
    LoadListLayouts(score_layout::kTemplates,
                    {{&GetCatalogs(), u"目录"_s}, {m_items, u"三维智能评分规则"_s}, {m_rules, u"三维智能评分细则"_s}});

    connect(&GetCatalogs(), &CTreeListCtrl::RowSelected, this, &C3DIntellScoreTempleteDlg::OnCatalogSelected);
    connect(m_items, &CTreeListCtrl::RowSelected, this, &C3DIntellScoreTempleteDlg::OnItemSelected);
    connect(m_rules, &CTreeListCtrl::RowSelected, this, [this] { UpdateToolbarState(false); });

    Reload();
    FocusFirstRows();
}

void C3DIntellScoreTempleteDlg::CreateToolbar()
{
    m_export = AddButton(Tool::Export, u"exportTemplate"_s, u"导出标准模板"_s, [this] {
        if (KNode* node = GetCatalogs().GetSelectedNode())
            Export(TemplateOf(*node));
    });
    m_import = AddButton(Tool::Import, u"importTemplate"_s, u"导入标准模板"_s, [this] { Import(); });
    m_delete = AddButton(Tool::Delete, u"deleteTemplate"_s, u"删除"_s, [this] { OnDelete(); });
    m_enterRules = AddButton(Tool::EnterRules, u"enterRules"_s, u"录入规则"_s, [this] { OnEnterRules(); });
}

void C3DIntellScoreTempleteDlg::FocusFirstRows()
{
    if (GetCatalogs().SetFocusItem(1))
        m_items->SetFocusItem(1);
}

void C3DIntellScoreTempleteDlg::RefreshTree()
{
    m_rules->DeleteAllItem();
    m_items->DeleteAllItem();
    m_enterRules->setEnabled(false);
    ShowChildren(GetCatalogs(), &GetRoot());
    UpdateToolbarState(true);
}

void C3DIntellScoreTempleteDlg::OnCatalogSelected()
{
    const KNode* node = GetCatalogs().GetSelectedNode();
    ShowChildren(*m_items, GetSubRoot(node));
    OnItemSelected();
    UpdateToolbarState(!node || node->GetNodeCount() > 0);
}

void C3DIntellScoreTempleteDlg::OnItemSelected()
{
    const KNode* item = m_items->GetSelectedNode();
    ShowChildren(*m_rules, GetSubRoot(item));
    m_enterRules->setEnabled(IsUsersOwn(item) && item->GetNodeCount() == 0);
    UpdateToolbarState(false);
}

void C3DIntellScoreTempleteDlg::UpdateToolbarState(bool isOnTemplate)
{
    const KNode* node = GetCatalogs().GetSelectedNode();
    m_import->setEnabled(isOnTemplate);
    m_export->setEnabled(isOnTemplate && node);
    m_delete->setEnabled(isOnTemplate && IsUsersOwn(node));
}

void C3DIntellScoreTempleteDlg::OnDelete()
{
    KNode* node = AskToDelete();
    if (!node)
        return;
    const auto deleted = TemplateOf(*node).RemoveFromParent();
    SetModified();
    RefreshTree();
}

void C3DIntellScoreTempleteDlg::OnEnterRules()
{
    auto* item = dynamic_cast<CLevelNode*>(m_items->GetSelectedNode());
    const KNode* stage = GetCatalogs().GetSelectedNode();
    if (!item || !stage)
        return;
    CRuleSelectDlg picker(item->GetSubRoot(), GimRootType(stage->GetData(library_key::kRootType).ToInt()));
    if (!picker.DoModal())
        return;

    item->RemoveSubRoot();
    for (std::unique_ptr<KNode>& rule : picker.CollectChosenRules())
        item->EnsureSubRoot().InsertNode(std::move(rule));
    SetModified();
    OnItemSelected();
}
