// The page of the rule library: its catalogues, and the rules of one of them, which are edited in place.
#pragma once

#include "scoring/library/library_page.h"

class C3DIntellScoreReviewRuleDlg final : public CLibraryPage
{
public:
    C3DIntellScoreReviewRuleDlg();

    void FocusFirstRows() override;
    void CancelRuleEdit() { m_rules->CancelEdit(); }

private:
    void RefreshTree() override;
    void RefreshRuleList();
    bool OnRuleEndEdit(CellEdit& edit);
    void OnDelete();

    CTreeListCtrl* m_rules = new CTreeListCtrl(u"rules"_s);
};
