#include "scoring/library/intell_review_lib_dlg.h"

#include "host/common_tools/controls/tab_container.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/views/tools/sel_tool_manager.h"
#include "records/faq/faq_library_dlg.h"
#include "scoring/library/intell_score_review_rule_dlg.h"
#include "scoring/library/intell_score_templete_dlg.h"

#include <QKeyEvent>

namespace {

/// Saves the page or drops its changes, as the user answers. False when the user stays, or the save failed.
template <class Page>
bool ConfirmSave(Page& page, bool (Page::*save)(), void (Page::*reload)(), const CString& question)
{
    if (!page.IsModified())
        return true;
    const Answer answer = AskYesNoCancel(question);
    if (answer == Answer::No)
        (page.*reload)();
    return answer == Answer::Yes ? (page.*save)() : answer == Answer::No;
}

bool ConfirmSave(CLibraryPage& page, const CString& question)
{
    return ConfirmSave(page, &CLibraryPage::Save, &CLibraryPage::Reload, question);
}

} // namespace

CIntellReviewLibDlg& GetIntellReviewLibDlg()
{
    static QPointer<CIntellReviewLibDlg> window;
    if (!window)
        window = new CIntellReviewLibDlg;
    return *window;
}

CIntellReviewLibDlg::CIntellReviewLibDlg()
    : CBaseDialog(u"reviewLibrary"_s, u"智能评审"_s), m_tabs(new CTabContainer(u"libraries"_s)),
      m_templates(new C3DIntellScoreTempleteDlg), m_rules(new C3DIntellScoreReviewRuleDlg), m_faq(new CFAQLibraryDlg)
{
    // A dialog, unlike a window of its own, stays above the main window, which every message box raises.
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    m_tabs->InsertItem(u"三维智能评分模板库"_s, m_templates);
    m_tabs->InsertItem(u"三维智能评审规则库"_s, m_rules);
    m_tabs->InsertItem(u"常见问题库"_s, m_faq);
    m_tabs->SetChangeGuard([this] { return OnTabChanging(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_tabs);
    resize(1160, 680);
}

void CIntellReviewLibDlg::Show()
{
    showMaximized();
    m_tabs->SelectTab(TemplateTab);
    // The question pane adds to the same library.
    if (!m_faq->IsModified())
        m_faq->ReloadLibrary();
}

void CIntellReviewLibDlg::reject()
{
    CSelToolManager::Instance().UninstallSelectTool();
    if (ConfirmSavePage())
        CBaseDialog::reject();
}

// Only the page of frequent problems lets Escape close the window, wherever the focus lies: on a page, or on the tab
// bar, as when the window opens. An editor in a cell takes its own Escape first.
void CIntellReviewLibDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && m_tabs->GetCurSel() != FaqTab)
        return;
    CBaseDialog::keyPressEvent(event);
}

// The pages end with the window, so each one that was changed is asked about, not only the one on show.
void CIntellReviewLibDlg::OnCloseRequest()
{
    for (const Tab tab : {TemplateTab, RuleTab, FaqTab}) {
        if (!ConfirmSavePage(tab)) {
            m_tabs->SelectTab(tab);
            return show();
        }
    }
    delete this;
}

bool CIntellReviewLibDlg::OnTabChanging()
{
    if (!ConfirmSavePage())
        return false;
    m_templates->FocusFirstRows();
    m_rules->FocusFirstRows();
    m_faq->FocusFirstRows();
    return true;
}

bool CIntellReviewLibDlg::ConfirmSavePage()
{
    return ConfirmSavePage(Tab(m_tabs->GetCurSel()));
}

bool CIntellReviewLibDlg::ConfirmSavePage(Tab tab)
{
    switch (tab) {
    case TemplateTab:
        return ConfirmSave(*m_templates, u"模板库已修改，是否保存？"_s);
    case RuleTab:
        m_rules->CancelRuleEdit();
        return ConfirmSave(*m_rules, u"规则库已修改，是否保存？"_s);
    default:
        m_faq->EndEdits();
        return ConfirmSave(*m_faq, &CFAQLibraryDlg::SaveIfModified, &CFAQLibraryDlg::ReloadLibrary,
                           u"常见问题库已修改，是否保存？"_s);
    }
}
