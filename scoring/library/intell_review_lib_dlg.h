// "智能评审": the window with the template library, the rule library and the library of frequent problems. Closing it
// only hides it; it ends when the host asks it to close. A page can be left only by saving or dropping its changes,
// and the window can end only when every page has been.
#pragma once

#include "host/common_tools/windows/base_dialog.h"

class C3DIntellScoreReviewRuleDlg;
class C3DIntellScoreTempleteDlg;
class CFAQLibraryDlg;
class CTabContainer;

class CIntellReviewLibDlg final : public CBaseDialog
{
public:
    CIntellReviewLibDlg();

    /// Maximised, on its first tab. It asks nothing: the pages keep their changes.
    void Show();

    void reject() override;
    void OnCloseRequest() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Tab { TemplateTab, RuleTab, FaqTab };

    bool OnTabChanging();
    /// False when the user wants to stay on the page, or when saving it failed.
    bool ConfirmSavePage(Tab tab);
    /// For the page on show.
    bool ConfirmSavePage();

    CTabContainer* m_tabs;
    C3DIntellScoreTempleteDlg* m_templates;
    C3DIntellScoreReviewRuleDlg* m_rules;
    CFAQLibraryDlg* m_faq;
};

/// Made on first use.
CIntellReviewLibDlg& GetIntellReviewLibDlg();
