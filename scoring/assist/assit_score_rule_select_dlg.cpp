/*
 * Edits a clone of the rules in a list and, on acceptance, writes the ticks back by position, so
 * clone and original have to keep the same order and number of rules.
 */
#include "scoring/assist/assit_score_rule_select_dlg.h"

#include "host/common_tools/controls/common_data_source.h"
#include "scoring/score_keys.h"
#include "scoring/window_support.h"

CAssitScoreRuleSelectDlg::CAssitScoreRuleSelectDlg(KNode& rules)
    : CBaseDialog(u"ruleReset"_s, u"重置规则"_s), m_rules(rules), m_copy(rules.Clone())
{
    // The list gets a yes or no text instead of the flag; only the clone receives this entry.
    for (KNode* rule : m_copy->GetNodeList())
        rule->SetData(u"是否触发"_s, rule->GetData(rule_key::kTookEffect).ToBool() ? stat_key::kYes : stat_key::kNo);

    auto* list = new CTreeListCtrl(u"rules"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(CreateOkCancelRow());
    resize(660, 360);

    LoadListLayouts(score_layout::kTemplates, {{list, u"三维智能评分细则-选择"_s}});
    list->SetDataSource(std::make_unique<CCommonDataSource>(m_copy.get()));
    list->SetFocusItem(0);
}

void CAssitScoreRuleSelectDlg::accept()
{
    for (int index = 0; const KNode* ticked : m_copy->GetNodeList()) {
        KNode& rule = *m_rules.GetNode(index++);
        const bool isChosen = ticked->GetData(rule_key::kIsChosen).ToBool();
        // Has to run before the write below, which makes both sides equal. One difference keeps
        // the flag set.
        m_changedTicks = m_changedTicks || isChosen != rule.GetData(rule_key::kIsChosen).ToBool();
        rule.SetData(rule_key::kIsChosen, isChosen);
    }
    CBaseDialog::accept();
}
