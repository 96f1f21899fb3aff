#include "host/common_tools/controls/common_data_source.h"

int CCommonDataSource::GetCount()
{
    return m_node ? m_node->GetNodeCount() : 0;
}

std::unique_ptr<IListDataSource> CCommonDataSource::GetItem(int index)
{
    return std::make_unique<CCommonDataSource>(m_node->GetNode(index));
}

void CCommonDataSource::GetCellData(const ListCell& cell, CellData& data) const
{
    if (m_node && data.editor != CellEditor::None && m_node->GetData(ReadOnlyKey(cell.key)).ToBool())
        data.editor = CellEditor::None;
}

CString CCommonDataSource::GetCellText(const ListCell& cell) const
{
    if (!m_node)
        return {};
    if (cell.key == u"序号" && !m_node->HasData(cell.key))
        return CString::number(cell.row + 1);
    return m_node->GetText(cell.key);
}

bool CCommonDataSource::SetCellText(const ListCell& cell, const CString& text)
{
    m_node->SetData(cell.key, text);
    return true;
}
