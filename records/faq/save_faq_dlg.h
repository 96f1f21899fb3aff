// Lets the user choose the category of the FAQ library into which a question is stored, and stores it there.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "records/faq/faq_library.h"

class CFAQCategoryTree;

class CSaveFAQDlg final : public CBaseDialog
{
public:
    explicit CSaveFAQDlg(FAQEntity entity);

    /// Comes before DoModal.
    toolkit::Status LoadLibrary();

    void accept() override;

private:
    bool MayStoreInto(const FAQCategory& category) const;

    FAQEntity m_entity;
    CFAQLibrary m_library;
    CFAQCategoryTree* m_categories;
};
