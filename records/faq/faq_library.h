// One window's copy of the FAQ library file. Several copies may be open at once, so saving one keeps the entries that
// another has stored in the meantime.
#pragma once

#include "records/faq/faq_category.h"

#include <map>

class CFAQLibrary
{
public:
    static CString GetFilePath();

    FAQCategory& GetRoot() const { return *m_root; }

    /// Replaces the tree, by an empty one when it fails. A missing file is an empty library.
    toolkit::Status Load();
    /// Never replaces a file that it cannot read. It may add to the tree, and removes nothing from it.
    toolkit::Status Save();

private:
    /// The entries of the file, by the titles that lead to their category.
    using StoredEntries = std::map<QStringList, std::vector<FAQEntity>>;

    void RememberStored(FAQCategory& category, const QStringList& path);
    void AdoptNewEntries(const StoredEntries& inFile);
    FAQCategory& FindStoredCategory(const QStringList& path);

    std::unique_ptr<FAQCategory> m_root = std::make_unique<FAQCategory>();
    StoredEntries m_stored;
};
