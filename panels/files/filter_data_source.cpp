/*
 * Fills the cells of the file tree: the action column gets the node's check state, and any other
 * column an icon chosen by its name and by whether it is a folder.
 */
#include "panels/files/filter_data_source.h"

#include "host/business/dir_file.h"
#include "host/common_tools/windows/def_image.h"
#include "panels/files/file_checks.h"

QList<QIcon> CFilterDataSource::LoadImages()
{
    return CDefImage::LoadImageList(u"Standard16.bmp"_s);
}

void CFilterDataSource::GetCellData(const ListCell& cell, CellData& data) const
{
    const KNode& node = *GetCurNode();
    if (cell.key == kActionColumn)
        data.check = GetCheck(node);
    else
        data.image = CBusinessCommonTools::GetDocumentImage(node.GetText(file_key::kName), IsFolderNode(node));
}
