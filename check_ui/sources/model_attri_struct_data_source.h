// The substation's attribute tree. A tick spreads to everything below its node, and a node is ticked once all its
// children that lead to findings are.
#pragma once

#include "check_ui/sources/model_color_struct_data_source.h"

class CModelAttriStructDataSource : public CModelColorStructDataSource
{
public:
    using CModelColorStructDataSource::CModelColorStructDataSource;

    std::unique_ptr<IListDataSource> GetItem(int index) override;
    bool SetCellText(const ListCell& cell, const CString& text) override;
};
