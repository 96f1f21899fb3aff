// The read-only rows of a tree of missing attributes. Groups have no number, and the rows inside each count from 1.
#pragma once

#include "host/common_tools/controls/common_data_source.h"

class CModelAttriDataSource : public CCommonDataSource
{
public:
    using CCommonDataSource::CCommonDataSource;

    std::unique_ptr<IListDataSource> GetItem(int index) override;
    CString GetCellText(const ListCell& cell) const override;
    bool SetCellText(const ListCell&, const CString&) override { return false; }
};
