#include "scoring/library/rule_select_dlg.h"

#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/split_ctrl.h"
#include "scoring/library/intell_score_lib_store.h"
#include "scoring/score_keys.h"
#include "scoring/window_support.h"

namespace {

/// What a rule is recognised by, in whichever catalogue it stands.
CString DescriptionOf(const KNode& rule)
{
    return rule.GetText(rule_key::kDescription).trimmed();
}

} // namespace

CRuleSelectDlg::CRuleSelectDlg(const KNode* carriedRules, GimRootType kind)
    : CBaseDialog(u"ruleSelect"_s, u"添加规则"_s)
{
    const KNode& library = CIntellScoreLibStore::Instance().GetRoot(ScoreLibrary::Rules);
    BuildLevelTree(*DeepCopyWithSubRoots(library), CIntellScoreLibStore::kRuleCatalogLevel, m_library, false);
    if (carriedRules)
        for (const KNode* rule : carriedRules->GetNodeList())
            m_carriedDescriptions.insert(DescriptionOf(*rule));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CSplitCtrl(Qt::Horizontal, m_catalogs, m_rules, 18), 1);
    layout->addLayout(CreateOkCancelRow());
    resize(880, 560);

    LoadListLayouts(score_layout::kRules, {{m_catalogs, u"目录"_s}, {m_rules, u"三维智能评分规则-选择"_s}});
    connect(m_catalogs, &CTreeListCtrl::SelectionChanged, this, &CRuleSelectDlg::RefreshRuleList);
    m_catalogs->SetDataSource(std::make_unique<CCommonDataSource>(&m_library));
    SelectCatalogByType(kind);
}

void CRuleSelectDlg::SelectCatalogByType(GimRootType kind)
{
    if (m_catalogs->SetFocusItemByCString(kind == GimRootType::Line ? u"输电"_s : u"变电"_s))
        return;
    for (const KNode* catalog : m_library.GetNodeList())
        if (catalog->GetData(library_key::kRootType).ToInt() == int(kind) && m_catalogs->SetFocusItemByKey(catalog))
            return;
}

void CRuleSelectDlg::RefreshRuleList()
{
    KNode* rules = GetSubRoot(m_catalogs->GetSelectedNode());
    if (rules)
        for (KNode* rule : rules->GetNodeList())
            rule->SetData(rule_key::kIsChosen, m_carriedDescriptions.contains(DescriptionOf(*rule)));
    m_rules->SetDataSource(std::make_unique<CCommonDataSource>(rules));
    m_rules->SetFocusItem(0);
}

std::vector<std::unique_ptr<KNode>> CRuleSelectDlg::CollectChosenRules() const
{
    std::vector<std::unique_ptr<KNode>> chosen;
    if (const KNode* rules = GetSubRoot(m_catalogs->GetSelectedNode()))
        for (const KNode* rule : rules->GetNodeList())
            if (rule->GetData(rule_key::kIsChosen).ToBool())
                chosen.emplace_back(rule->Clone())->SetData(rule_key::kIsChosen, true);
    return chosen;
}
