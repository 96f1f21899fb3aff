// "重置规则": the user ticks which of a score item's rules apply. The ticks reach the item only with 确定.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "host/data_model/k_node.h"

class CAssitScoreRuleSelectDlg final : public CBaseDialog
{
public:
    /// `rules` is the item's sub-root.
    explicit CAssitScoreRuleSelectDlg(KNode& rules);

    void accept() override;
    /// Whether 确定 changed a tick.
    bool ChangedTicks() const { return m_changedTicks; }

private:
    KNode& m_rules;
    std::unique_ptr<KNode> m_copy;
    bool m_changedTicks = false;
};
