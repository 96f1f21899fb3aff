/*
 * Shows a node's eye in the action column, where the eye's value is the picture's index.
 */
#include "panels/model_tree/model_struct_data_source.h"

#include "panels/model_tree/eye_flags.h"

void CModelStructDataSource::GetCellData(const ListCell& cell, CellData& data) const
{
    if (const std::optional<Eye> eye = cell.key == kActionColumn ? GetEye(*GetCurNode()) : std::nullopt)
        data.image = int(*eye);
}
