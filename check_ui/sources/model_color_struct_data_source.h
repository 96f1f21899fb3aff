// A read-only model tree, reduced to the nodes that pass the search and lead to a finding.
#pragma once

#include "shared/listed_data_source.h"

#include <functional>

/// Makes the nodes that match, and those above them, the only ones that lead to a finding. Answers whether `node` does.
bool MarkFoundBranches(KNode& node, const std::function<bool(KNode&)>& matches);

class CModelColorStructDataSource : public CListedDataSource<CModelColorStructDataSource>
{
public:
    using CListedDataSource::CListedDataSource;

    static bool IsListed(const KNode& node);

    bool IsExpanded() const override;
    void GetCellData(const ListCell& cell, CellData& data) const override;
    CString GetCellText(const ListCell& cell) const override;
    bool SetCellText(const ListCell&, const CString&) override { return false; }
};
