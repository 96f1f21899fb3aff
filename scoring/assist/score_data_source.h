// The rows of a score table. A group shows the sum of its items, items that their rules scored are tinted, and the
// closing note is left out.
#pragma once

#include "host/common_tools/controls/common_data_source.h"

class CScoreDataSource final : public CCommonDataSource
{
public:
    /// The column that marks the items with rules.
    static inline const CString kRulesColumn = u"规则"_s;

    explicit CScoreDataSource(KNode* node);

    int GetCount() override { return int(m_children.size()); }
    std::unique_ptr<IListDataSource> GetItem(int index) override;
    void GetCellData(const ListCell& cell, CellData& data) const override;
    CString GetCellText(const ListCell& cell) const override;

private:
    bool IsGroup() const { return GetCurNode()->GetNodeCount() > 0; }

    std::vector<KNode*> m_children;
};
