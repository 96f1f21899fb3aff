#include "records/faq/faq_lists.h"

#include "host/common_tools/windows/user_prompts.h"

CFAQCategoryTree::CFAQCategoryTree(const CString& layoutFileName, const CString& section)
    : CTreeListCtrl(u"faqCategories"_s)
{
    ReportFailure(LoadConfig(layoutFileName, section));
}

CFAQEntryList::CFAQEntryList(const CString& layoutFileName) : CTreeListCtrl(u"faqEntries"_s)
{
    ReportFailure(LoadConfig(layoutFileName, u"FAQ列表"_s));
}

void CFAQEntryList::ShowEntries(FAQCategory* category, int row)
{
    SetDataSource(std::make_unique<CCommonDataSource>(category ? &category->GetEntryList() : nullptr));
    if (!SetFocusItem(row))
        emit SelectionChanged();
}

std::unique_ptr<IListDataSource> CSaveFAQDataSource::GetItem(int index)
{
    return std::make_unique<CSaveFAQDataSource>(GetCurNode()->GetNode(index));
}

void CSaveFAQDataSource::GetCellData(const ListCell&, CellData& data) const
{
    if (static_cast<FAQCategory*>(GetCurNode())->IsReadOnly())
        data.color = Qt::gray;
}
