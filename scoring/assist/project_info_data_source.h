// The project information as a form of two entries to a row, in the columns "名称1", "内容1", "名称2" and "内容2".
#pragma once

#include "host/common_tools/controls/list_data_source.h"
#include "host/data_model/k_node.h"

class CProjectInfoDataSource final : public IListDataSource
{
public:
    /// The one of info_key that the cell names or holds.
    static CString GetEntry(const ListCell& cell);

    explicit CProjectInfoDataSource(KNode& info, int row = 0) : m_info(info), m_row(row) {}

    int GetCount() override;
    std::unique_ptr<IListDataSource> GetItem(int index) override;
    void GetCellData(const ListCell& cell, CellData& data) const override;
    CString GetCellText(const ListCell& cell) const override;
    bool SetCellText(const ListCell& cell, const CString& text) override;
    const void* GetKey() const override;

private:
    KNode& m_info;
    int m_row;
};
