/*
 * Presents a result node as list cells and writes an edited mark back, first to the shown row and
 * then through the links to the rows it represents.
 */
#include "check_ui/sources/data_check_data_source.h"

#include "check_ui/check_ui_keys.h"

std::unique_ptr<IListDataSource> CDataCheckDataSource::GetItem(int index)
{
    // Children get the same links, so that a mark set on them also reaches their merged rows.
    return std::make_unique<CDataCheckDataSource>(GetCurNode()->GetNode(index), m_links);
}

void CDataCheckDataSource::GetCellData(const ListCell& cell, CellData& data) const
{
    if (cell.key == row_key::kResult && !HasPassed(*GetCurNode()))
        data.color = Qt::red;
    else if (cell.key == column_key::kCategory)
        data.image = IsMarked() ? check_image::kMarked : check_image::kUnmarked;
}

CString CDataCheckDataSource::GetCellText(const ListCell& cell) const
{
    if (cell.key == column_key::kSerial)
        return CString::number(cell.row + 1);
    if (cell.key == row_key::kMark)
        return CAny(IsMarked()).ToString();
    if (cell.key == row_key::kResult)
        return GetResultSign(*GetCurNode());
    return GetCurNode()->GetData(cell.key).GetStringValue(kShownDecimals);
}

bool CDataCheckDataSource::SetCellText(const ListCell& cell, const CString& text)
{
    if (cell.key != row_key::kMark || text.trimmed().isEmpty())
        return false;
    // Only "1" marks, with or without spaces around it. Other text such as "0" clears the mark,
    // and blank text was refused above.
    const bool marked = text.trimmed() == u"1";
    GetCurNode()->SetData(row_key::kMark, marked);
    // A row without links changes alone.
    if (m_links && m_links->contains(GetCurNode())) {
        for (CheckResultRow* row : m_links->at(GetCurNode()))
            row->SetData(row_key::kMark, marked);
    }
    return true;
}
