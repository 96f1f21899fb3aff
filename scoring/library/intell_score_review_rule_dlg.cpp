#include "scoring/library/intell_score_review_rule_dlg.h"

#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/windows/user_prompts.h"
#include "scoring/score_keys.h"
#include "scoring/window_support.h"

using toolkit::Failure;

namespace {

bool HasRuleNumber(const KNode& library, const CString& number)
{
    const auto hasNumber = [&](const KNode* rule) { return rule->GetText(rule_key::kNumber) == number; };
    return std::ranges::any_of(library.GetAllNode(), [&](const KNode* catalog) {
        const KNode* rules = GetSubRoot(catalog);
        return rules && std::ranges::any_of(rules->GetNodeList(), hasNumber);
    });
}

toolkit::Status CheckNewValue(const KNode& library, const CString& key, const CString& text)
{
    constexpr double kLeastDeduction = 0.01;
    if (key == rule_key::kNumber && text.isEmpty())
        return Failure{u"编号不能为空！"_s};
    if (key == rule_key::kNumber && HasRuleNumber(library, text))
        return Failure{u"编码已存在，不允许重名！"_s};
    if (key == rule_key::kDeduction && text.isEmpty())
        return Failure{u"扣分值不能为空！"_s};
    // Read as the scoring reads it, so that "3分" deducts 3.
    if (key == rule_key::kDeduction && toolkit::CStringToolkit::StrToDouble(text) < kLeastDeduction)
        return Failure{u"请输入大于0的扣分值！"_s};
    return {};
}

} // namespace

C3DIntellScoreReviewRuleDlg::C3DIntellScoreReviewRuleDlg() : CLibraryPage(u"rulePage"_s, ScoreLibrary::Rules)
{
    AddButton(Tool::Export, u"exportRules"_s, u"导出规则库"_s, [this] {
        m_rules->EndEdit();
        Export(GetRoot());
    });
    AddButton(Tool::Import, u"importRules"_s, u"导入规则库"_s, [this] { Import(); });
    AddButton(Tool::Delete, u"deleteRules"_s, u"删除"_s, [this] { OnDelete(); });
    Arrange(m_rules);
    LoadListLayouts(score_layout::kRules, {{&GetCatalogs(), u"目录"_s}, {m_rules, u"三维智能评分规则"_s}});

    connect(&GetCatalogs(), &CTreeListCtrl::SelectionChanged, this, &C3DIntellScoreReviewRuleDlg::RefreshRuleList);
    m_rules->SetEditHandlers({.aboutToApply = [this](CellEdit& edit) { return OnRuleEndEdit(edit); }});

    Reload();
    FocusFirstRows();
}

void C3DIntellScoreReviewRuleDlg::FocusFirstRows()
{
    GetCatalogs().SetFocusItem(1);
}

void C3DIntellScoreReviewRuleDlg::RefreshTree()
{
    m_rules->DeleteAllItem();
    GetCatalogs().SetDataSource(std::make_unique<CCommonDataSource>(&GetRoot()));
    GetCatalogs().SetFocusItem(0);
}

void C3DIntellScoreReviewRuleDlg::RefreshRuleList()
{
    m_rules->SetDataSource(std::make_unique<CCommonDataSource>(GetSubRoot(GetCatalogs().GetSelectedNode())));
    m_rules->SetFocusItem(0);
}

bool C3DIntellScoreReviewRuleDlg::OnRuleEndEdit(CellEdit& edit)
{
    edit.newText = edit.newText.trimmed();
    if (!edit.Changes() || !ReportFailure(CheckNewValue(GetRoot(), edit.cell.key, edit.newText)))
        return false;
    SetModified();
    return true;
}

void C3DIntellScoreReviewRuleDlg::OnDelete()
{
    KNode* catalog = AskToDelete();
    if (!catalog)
        return;
    const auto deleted = catalog->RemoveFromParent();
    SetModified();
    RefreshTree();
}
