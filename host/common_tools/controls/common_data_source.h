// The rows of a KNode tree: a cell shows, and an edit stores, the node's datum under the column's key. "序号" numbers
// the rows that have no such datum. It is also the base of sources that show nodes in a way of their own.
#pragma once

#include "host/common_tools/controls/list_data_source.h"
#include "host/data_model/k_node.h"

class CCommonDataSource : public IListDataSource
{
public:
    /// The key of a node's datum that, when true, makes its cell in that column read-only.
    static CString ReadOnlyKey(const CString& columnKey) { return u"是否由可编辑转为无编辑:"_s + columnKey; }

    /// A null node has no rows.
    explicit CCommonDataSource(KNode* node) : m_node(node) {}

    KNode* GetCurNode() const { return m_node; }

    int GetCount() override;
    std::unique_ptr<IListDataSource> GetItem(int index) override;
    void GetCellData(const ListCell& cell, CellData& data) const override;
    CString GetCellText(const ListCell& cell) const override;
    bool SetCellText(const ListCell& cell, const CString& text) override;
    const void* GetKey() const override { return m_node; }

private:
    KNode* m_node;
};
