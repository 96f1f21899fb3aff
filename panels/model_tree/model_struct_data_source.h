// The rows of a model tree: the nodes' names and eyes.
#pragma once

#include "panels/model_tree/model_node.h"
#include "shared/listed_data_source.h"

class CModelStructDataSource : public CListedDataSource<CModelStructDataSource>
{
public:
    using CListedDataSource::CListedDataSource;

    static bool IsListed(const KNode& node) { return node.GetData(model_key::kDisplay).ToBool(); }

    bool IsExpanded() const override { return GetCurNode()->GetData(model_key::kExpanded).ToBool(); }
    void GetCellData(const ListCell& cell, CellData& data) const override;
};
