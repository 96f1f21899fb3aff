// Steps of the scoring windows that tell the user when they fail.
#pragma once

#include "host/common_tools/controls/tree_list_ctrl.h"

struct ListSection
{
    CTreeListCtrl* list;
    CString section;
};

/// With a file that is missing or damaged the lists stay without columns.
void LoadListLayouts(const CString& layoutFileName, std::initializer_list<ListSection> lists);
