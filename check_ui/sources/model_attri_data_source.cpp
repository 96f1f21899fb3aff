/*
 * Shows a tree of nodes as list cells, wrapping each child in a source of its own.
 */
#include "check_ui/sources/model_attri_data_source.h"

#include "check_ui/check_ui_keys.h"

std::unique_ptr<IListDataSource> CModelAttriDataSource::GetItem(int index)
{
    return std::make_unique<CModelAttriDataSource>(GetCurNode()->GetNode(index));
}

CString CModelAttriDataSource::GetCellText(const ListCell& cell) const
{
    // Having children is what makes a node a group. Row 0 shows as 1.
    if (cell.key == column_key::kSerial)
        return GetCurNode()->GetNodeCount() > 0 ? CString() : CString::number(cell.row + 1);
    return GetCurNode()->GetData(cell.key).GetStringValue(kShownDecimals);
}
