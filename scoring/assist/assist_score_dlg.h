// "三维设计评分": the project information and the score table of one package, beside the statistics of the selected
// item.
#pragma once

#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/base_dialog.h"
#include "scoring/engine/score_card.h"
#include "scoring/engine/score_table.h"

#include <QLabel>

class CStatisticsPane;

class CAssistScoreDlg final : public CBaseDialog
{
public:
    CAssistScoreDlg(const IGim& item, const ScoreEvidence& evidence, std::unique_ptr<KNode> statistics);

    /// Saves and closes, unless a score is empty or the file cannot be written.
    void accept() override;
    /// Offers to save what was changed.
    void reject() override;

private:
    QWidget* CreateScoreHalf();
    QBoxLayout* CreateButtonRow();
    void EndEdits();
    void Close();

    void LoadScoreData();
    void TakeTable(const CString& templateName, const CString& stageName);
    bool SwitchTable(const CString& templateName, const CString& stageName, bool asks);
    void ShowScoreTable();
    void ShowStatistics();
    void OnChanged();

    bool OnInfoEdited(const CellEdit& edit);
    bool OnScoreEdited(const CellEdit& edit);
    void OnScoreCellClick(const CString& columnKey);
    void OnRefreshScore();

    bool WriteScoreSheet();
    void OnViewScoreSheet();
    void OnExportScoreSheet();

    const IGim& m_item;
    ScoreEvidence m_evidence;
    std::unique_ptr<KNode> m_statistics;
    CAutoScorer m_scorer;
    CScoreCard m_card;
    bool m_modified = false;

    CTreeListCtrl* m_info = new CTreeListCtrl(u"projectInfo"_s);
    CTreeListCtrl* m_scores = new CTreeListCtrl(u"scores"_s);
    CStatisticsPane* m_statisticsPane;
    QLabel* m_status = new QLabel;
};
