// "添加规则": the user ticks the rules of the rule library that a score item of a template shall carry. The ticks are
// set in a copy, so the library stays as it is.
#pragma once

#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/gim/gim_keys.h"

class CRuleSelectDlg final : public CBaseDialog
{
public:
    /// `carriedRules` holds the item's present rules, or is null. The catalogue for `kind` is shown first.
    CRuleSelectDlg(const KNode* carriedRules, GimRootType kind);

    /// Copies of the ticked rules of the catalogue on show.
    std::vector<std::unique_ptr<KNode>> CollectChosenRules() const;

private:
    void SelectCatalogByType(GimRootType kind);
    void RefreshRuleList();

    KNode m_library;
    QSet<CString> m_carriedDescriptions;
    CTreeListCtrl* m_catalogs = new CTreeListCtrl(u"catalogs"_s);
    CTreeListCtrl* m_rules = new CTreeListCtrl(u"rules"_s);
};
