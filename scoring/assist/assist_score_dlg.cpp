/*
 * Lets the reviewer score one package, with the project information and score table on the left
 * and the statistics of the selected item on the right. Cell edits pass through handlers that can
 * refuse them; an accepted change marks the dialog modified, updates the self score and redraws
 * both lists. The card supplies and saves the table, and the scorer fills it in. Refreshing,
 * exporting and closing end open cell edits first.
 */
#include "scoring/assist/assist_score_dlg.h"

#include "host/business/update_services.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/common_tools/windows/window_placement.h"
#include "host/gis_view/high_light_manager.h"
#include "scoring/assist/assit_score_rule_select_dlg.h"
#include "scoring/assist/project_info_data_source.h"
#include "scoring/assist/score_data_source.h"
#include "scoring/assist/statistics_pane.h"
#include "scoring/library/level_tree.h"
#include "scoring/sheets/score_sheet.h"
#include "scoring/window_support.h"
#include "shared/review_outputs.h"

namespace {

constexpr int kNarrowWidth = 760;
constexpr int kWideWidth = 1340;
constexpr int kHeight = 720;

const CString kLeaveCaption = u"退出"_s;

} // namespace

// The dialog keeps only a reference to the package, which must outlive it. The scorer is built
// from the dialog's own evidence and statistics, so those members must stay declared before it.
CAssistScoreDlg::CAssistScoreDlg(const IGim& item, const ScoreEvidence& evidence, std::unique_ptr<KNode> statistics)
    : CBaseDialog(u"assistScore"_s, u"三维设计评分"_s), m_item(item), m_evidence(evidence),
      m_statistics(std::move(statistics)), m_scorer(m_evidence, *m_statistics), m_card(item, evidence.kind),
      m_statisticsPane(new CStatisticsPane)
{
    auto* halves = new QHBoxLayout(this);
    halves->setSpacing(14);
    // The widths serve as stretch factors, so the halves share the space as 760 to 580.
    halves->addWidget(CreateScoreHalf(), kNarrowWidth);
    halves->addWidget(m_statisticsPane, kWideWidth - kNarrowWidth);
    ResizeOnScreen(*this, {kWideWidth, kHeight});

    LoadListLayouts(score_layout::kScoring, {{m_info, u"工程信息列表"_s}, {m_scores, u"评分列表"_s}});
    m_info->SetEditHandlers({.aboutToApply = [this](CellEdit& edit) { return OnInfoEdited(edit); }});
    m_scores->SetEditHandlers({.aboutToApply = [this](CellEdit& edit) { return OnScoreEdited(edit); }});
    connect(m_scores, &CTreeListCtrl::SelectionChanged, this, &CAssistScoreDlg::ShowStatistics);
    connect(m_scores, &CTreeListCtrl::CellClicked, this, &CAssistScoreDlg::OnScoreCellClick);

    // Comes after the connections, so that focusing the first score row can already bring up its
    // statistics.
    LoadScoreData();
}

QWidget* CAssistScoreDlg::CreateScoreHalf()
{
    auto* half = new QWidget;
    auto* layout = new QVBoxLayout(half);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel(u"工程信息"_s));
    layout->addWidget(m_info);
    layout->addWidget(new QLabel(u"评分表"_s));
    layout->addWidget(m_scores, 1);
    m_status->setObjectName("scoreStatus");
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addLayout(CreateButtonRow());
    return half;
}

QBoxLayout* CAssistScoreDlg::CreateButtonRow()
{
    auto* link = new QLabel(u"<a href='#'>三维评分细则</a>"_s);
    link->setObjectName("scoreRules");
    connect(link, &QLabel::linkActivated, this,
            [this] { PreviewDocument(m_card.GetScoreRulesPdf(), u"无法打开评分细则："_s); });

    auto* row = new QHBoxLayout;
    row->addWidget(link);
    row->addStretch();
    row->addWidget(CreateButton(u"refreshScores"_s, u"刷新评分"_s, [this] { OnRefreshScore(); }));
    row->addWidget(CreateButton(u"viewSheet"_s, u"查看评分表"_s, [this] { OnViewScoreSheet(); }));
    row->addWidget(CreateButton(u"exportSheet"_s, u"导出评分表"_s, [this] { OnExportScoreSheet(); }));
    row->addWidget(CreateButton(u"ok"_s, u"确定"_s, [this] { accept(); }));
    return row;
}

void CAssistScoreDlg::EndEdits()
{
    m_info->EndEdit();
    m_scores->EndEdit();
}

void CAssistScoreDlg::LoadScoreData()
{
    ReportFailure(m_card.Load());
    // A table that came with the card keeps its scores. Only a card without one gets a table for
    // its template and stage, which is then scored automatically.
    if (!m_card.GetTable())
        TakeTable(m_card.GetInfo().GetText(info_key::kTemplate), m_card.GetDesignStage());
    m_card.UpdateSelfScore();

    m_info->SetDataSource(std::make_unique<CProjectInfoDataSource>(m_card.GetInfo()));
    // The list gets the height of its rows plus the frame above and below, with the first row's
    // height standing for all: 5 rows of 20 and a frame of 1 give 102.
    m_info->setFixedHeight(m_info->GetTotalRowCount() * m_info->sizeHintForRow(0) + 2 * m_info->frameWidth());
    ShowScoreTable();
}

// Without a table for the template and stage, the card keeps the one that the list shows, and nothing is scored.
void CAssistScoreDlg::TakeTable(const CString& templateName, const CString& stageName)
{
    const toolkit::Status taken = m_card.TakeTable(templateName, stageName);
    // Set on success too, so that the reason of an earlier failure does not stay on show.
    m_status->setText(taken.Reason());
    if (!taken)
        return;
    m_scorer.AutoScoreTree(*m_card.GetTable());
    ShowScoreTable();
}

// The reviewer's scores give way only to another table; a switch to a template or stage without one is refused.
bool CAssistScoreDlg::SwitchTable(const CString& templateName, const CString& stageName, bool asks)
{
    // Refused only while there is a table to protect. Without one the switch goes on and TakeTable
    // shows the reason in the status line, so template and stage can still be changed one after
    // the other. This check precedes the question, so the reviewer is not asked about a switch
    // that cannot happen.
    if (const toolkit::Status found = m_card.FindTable(templateName, stageName); !found && m_card.GetTable()) {
        ShowMessage(found.Reason() + u"\n当前评分表保持不变。"_s);
        return false;
    }
    if (asks && AskYesNoCancel(u"切换工程设计阶段数据将被刷新，是否切换？"_s, kLeaveCaption, MessageIcon::Question) !=
                    Answer::Yes)
        return false;
    TakeTable(templateName, stageName);
    return true;
}

void CAssistScoreDlg::ShowScoreTable()
{
    // The table may still be null here, when none was found for the template and stage.
    m_scores->SetDataSource(std::make_unique<CScoreDataSource>(m_card.GetTable()));
    m_scores->SetFocusItem(0);
}

void CAssistScoreDlg::ShowStatistics()
{
    const KNode* node = m_scores->GetSelectedNode();
    if (!node)
        return;
    // The tag of the selected score item picks the statistics category. Without a match the pane's
    // contents are not replaced.
    KNode* category = m_statistics->FindSubNode(node->GetTag());
    ShowSidePane(*this, category);
    if (category)
        m_statisticsPane->ShowStatistics(*category);
}

void CAssistScoreDlg::OnChanged()
{
    m_modified = true;
    // Updated before the redraw, so that the lists are drawn from the new value.
    m_card.UpdateSelfScore();
    m_info->RedrawCells();
    m_scores->RedrawCells();
}

bool CAssistScoreDlg::OnInfoEdited(const CellEdit& edit)
{
    if (!edit.Changes())
        return false;
    const CString entry = CProjectInfoDataSource::GetEntry(edit.cell);
    // The card still holds the old entry at this point, so the changed half of the pair comes from
    // the edit and the other half from the card. Returning false keeps the old entry.
    if (entry == info_key::kStage && !SwitchTable(m_card.GetInfo().GetText(info_key::kTemplate), edit.newText, true))
        return false;
    if (entry == info_key::kTemplate && !SwitchTable(edit.newText, m_card.GetDesignStage(), false))
        return false;
    OnChanged();
    return true;
}

bool CAssistScoreDlg::OnScoreEdited(const CellEdit& edit)
{
    // Compared in cleaned form, so typing only spaces around a reason is no change and does not
    // mark the dialog modified.
    const CString typed = edit.cell.key == item_key::kScore ? TypedScoreText(edit.newText) : edit.newText.trimmed();
    if (typed == edit.oldText)
        return false;
    // The cast relies on ShowScoreTable giving this list a CScoreDataSource and nothing else.
    KNode& item = *static_cast<CScoreDataSource&>(edit.row).GetCurNode();
    if (edit.cell.key == item_key::kScore &&
        !ReportFailure(SetScoreByHand(item, edit.newText), MessageIcon::Information))
        return false;
    OnChanged();
    return true;
}

void CAssistScoreDlg::OnScoreCellClick(const CString& columnKey)
{
    KNode* item = m_scores->GetSelectedNode();
    // In the reason column an item scored by hand opens for typing. Other clicks go on to the rule
    // picker, provided the item has rules.
    if (item && columnKey == item_key::kReason && !IsAutoScored(*item))
        return m_scores->EditFocusItem(columnKey);
    KNode* rules = GetSubRoot(item);
    if (!rules)
        return;
    CAssitScoreRuleSelectDlg picker(*rules);
    // Leaving the picker without changed ticks keeps the score as it is, including one typed by
    // hand.
    if (picker.DoModal() && picker.ChangedTicks()) {
        m_scorer.RescoreItem(*item);
        OnChanged();
    }
}

void CAssistScoreDlg::OnRefreshScore()
{
    // Ended first, so that no editor stays open over rows whose scores and data source are about
    // to be replaced.
    EndEdits();
    if (!m_card.GetTable() || !AskOkCancel(u"即将刷新全部三维评分数据，该操作不可撤销，请确认是否继续？"_s,
                                           u"刷新评分"_s, MessageIcon::Question))
        return;
    m_scorer.AutoScoreTree(*m_card.GetTable());
    ShowScoreTable();
    OnChanged();
}

bool CAssistScoreDlg::WriteScoreSheet()
{
    EndEdits();
    // The sheet is made from the card as it stands, saved or not. The modified mark is left alone,
    // so closing still offers to save.
    if (!ReportFailure(ExportScoreSheet(m_card, GetScoreSheetPath(m_item))))
        return false;
    CallService(&IUpdateFileManager::RefreshFileManager);
    return true;
}

void CAssistScoreDlg::OnViewScoreSheet()
{
    if (WriteScoreSheet())
        PreviewDocument(GetScoreSheetPath(m_item), review_output::kSheetNotOpened);
}

void CAssistScoreDlg::OnExportScoreSheet()
{
    if (WriteScoreSheet())
        ShowMessage(review_output::kSeeAttachments);
}

void CAssistScoreDlg::accept()
{
    EndEdits();
    // A card without a table has no scores to check and is saved as it is.
    if (m_card.GetTable() && HasEmptyScore(*m_card.GetTable()))
        return ShowMessage(u"有得分项为空，请先填写全部得分项!"_s);
    if (ReportFailure(m_card.Save()))
        Close();
}

void CAssistScoreDlg::reject()
{
    // Must come before the modified mark is read, since an edit that ends here may set it.
    EndEdits();
    // An unmodified dialog closes without a question. Yes goes through accept, which may keep the
    // dialog open for an empty score or a failed save; cancelling leaves everything as it was.
    const Answer answer =
        m_modified ? AskYesNoCancel(u"评分数据有修改，是否保存？"_s, kLeaveCaption, MessageIcon::Question) : Answer::No;
    if (answer == Answer::Yes)
        accept();
    else if (answer == Answer::No)
        Close();
}

// Until the dialog is deleted, the host may ask it to close once more.
void CAssistScoreDlg::Close()
{
    // With the mark down, a second request to close finds nothing to save and asks no question.
    m_modified = false;
    GetHighLightManager().Reset();
    // Names the base class because the dialog's own reject would call Close again, without end.
    CBaseDialog::reject();
}
