// The lists in which the library page and the two pickers show the FAQ library.
#pragma once

#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "records/faq/faq_category.h"

class CFAQCategoryTree final : public CTreeListCtrl
{
public:
    CFAQCategoryTree(const CString& layoutFileName, const CString& section);

    /// Null without a selection.
    FAQCategory* GetSelectedCategory() const { return static_cast<FAQCategory*>(GetSelectedNode()); }
};

class CFAQEntryList final : public CTreeListCtrl
{
public:
    explicit CFAQEntryList(const CString& layoutFileName);

    /// Shows the category's entries, or none for null, and selects a row. SelectionChanged is sent in either case.
    void ShowEntries(FAQCategory* category, int row = 0);
};

/// The categories, with those that take no new entries in grey.
class CSaveFAQDataSource final : public CCommonDataSource
{
public:
    using CCommonDataSource::CCommonDataSource;

    std::unique_ptr<IListDataSource> GetItem(int index) override;
    void GetCellData(const ListCell& cell, CellData& data) const override;
};
