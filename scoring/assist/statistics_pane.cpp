/*
 * Shows the rows of one category and, below them, the attribute problems of the selected row. A
 * change of selection rebuilds the detail, and the lower list is hidden while the detail is empty.
 */
#include "scoring/assist/statistics_pane.h"

#include "check_ui/sources/model_attri_data_source.h"
#include "scoring/engine/score_statistics.h"

CStatisticsPane::CStatisticsPane() : m_hint(new QLabel)
{
    setObjectName("statisticsPane");
    m_hint->setObjectName("hint");
    m_splitter->SetSinglePaneMode(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel(u"三维设计成果统计"_s));
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_hint);

    // The dialog has told of a layout file that cannot be read.
    std::ignore = m_attributes->LoadConfig(score_layout::kScoring, u"属性列表"_s);
    connect(m_rows, &CTreeListCtrl::SelectionChanged, this, &CStatisticsPane::ShowAttributeDetail);
}

void CStatisticsPane::ShowStatistics(KNode& category)
{
    m_rows->DeleteAllItem();
    const toolkit::Status laidOut =
        m_rows->LoadConfig(score_layout::kScoring, u"%1统计数据列表"_s.arg(category.GetTag()));
    m_rows->SetDataSource(std::make_unique<CModelAttriDataSource>(&category));
    // Without a row to focus, the detail of the category shown before would stay, so it is cleared
    // by hand.
    if (!m_rows->SetFocusItem(0))
        ShowAttributeDetail();

    const CString name = GetScoreCategoryName(ScoreCategory(category.GetTag()));
    m_hint->setText(category.GetNodeCount() == 0 ? u"当前工程未包含%1!"_s.arg(name) : laidOut.Reason());
}

void CStatisticsPane::ShowAttributeDetail()
{
    const KNode* row = m_rows->GetSelectedNode();
    // The list's items go first, because their source points into the old detail, which the next
    // assignment frees.
    m_attributes->DeleteAllItem();
    m_detail = row ? BuildAttributeDetail(*row) : std::make_unique<KNode>();
    m_attributes->SetDataSource(std::make_unique<CModelAttriDataSource>(m_detail.get()));
    // No selected row and a row without problems both end here with an empty detail.
    m_splitter->SetSinglePaneMode(m_detail->GetNodeCount() == 0);
}
