// Lets the user pick an entry of the FAQ library.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "records/faq/faq_library.h"

class CFAQCategoryTree;
class CFAQEntryList;
class QPlainTextEdit;

class CSelectFAQDlg final : public CBaseDialog
{
public:
    CSelectFAQDlg();

    /// Comes before DoModal.
    toolkit::Status LoadLibrary();

    /// Nothing when no entry is selected.
    std::optional<FAQEntity> GetEntity() const;

private:
    void OnCategorySelChanged();
    void OnEntrySelChanged();

    CFAQLibrary m_library;
    CFAQCategoryTree* m_categories;
    CFAQEntryList* m_entries;
    QPlainTextEdit* m_description;
};
