// The right half of the scoring dialog: the statistics of one category, and the attribute problems of one of its rows.
#pragma once

#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/controls/tree_list_ctrl.h"

class QLabel;

class CStatisticsPane final : public QWidget
{
public:
    CStatisticsPane();

    /// `category` is a node of the statistics, and has to outlive its showing.
    void ShowStatistics(KNode& category);

private:
    void ShowAttributeDetail();

    CTreeListCtrl* m_rows = new CTreeListCtrl(u"statistics"_s);
    CTreeListCtrl* m_attributes = new CTreeListCtrl(u"attributes"_s);
    CSplitCtrl* m_splitter = new CSplitCtrl(Qt::Vertical, m_rows, m_attributes, 55);
    QLabel* m_hint;
    std::unique_ptr<KNode> m_detail;
};
