// The rows of a tree of folders and files, with their icons and check boxes.
#pragma once

#include "panels/files/file_node.h"
#include "shared/listed_data_source.h"

class CFilterDataSource : public CListedDataSource<CFilterDataSource>
{
public:
    using CListedDataSource::CListedDataSource;

    /// The strip that the rows' images are taken from.
    static QList<QIcon> LoadImages();
    static bool IsListed(const KNode& node) { return IsListedFileNode(node); }

    void GetCellData(const ListCell& cell, CellData& data) const override;
};
