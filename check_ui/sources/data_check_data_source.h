// The rows of a check module, or of a directory of modules. Only the mark can be edited, and it reaches every result
// row that was merged into the edited one.
#pragma once

#include "check_ui/merged_results.h"
#include "host/common_tools/controls/common_data_source.h"

class CDataCheckDataSource : public CCommonDataSource
{
public:
    explicit CDataCheckDataSource(KNode* node, const LinkMap* links = nullptr) : CCommonDataSource(node), m_links(links)
    {
    }

    std::unique_ptr<IListDataSource> GetItem(int index) override;
    void GetCellData(const ListCell& cell, CellData& data) const override;
    CString GetCellText(const ListCell& cell) const override;
    bool SetCellText(const ListCell& cell, const CString& text) override;

private:
    bool IsMarked() const { return GetCurNode()->GetData(row_key::kMark).ToBool(); }

    const LinkMap* m_links;
};
