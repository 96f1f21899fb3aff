/*
 * Loads and saves the FAQ file so that entries which another program instance has added meanwhile
 * are not lost. m_stored remembers the entries of each category path as the file last held them.
 * Save() reads the file again, adopts whatever it holds beyond that memory, and then writes the
 * merged tree.
 */
#include "records/faq/faq_library.h"

#include "host/toolkit/path_config.h"
#include "host/toolkit/xml_document.h"

CString CFAQLibrary::GetFilePath()
{
    return CPathConfig::GetResourceLibraryPath() + u"常见问题库/FAQ.xml"_s;
}

toolkit::Status CFAQLibrary::Load()
{
    *this = {};
    toolkit::CXmlDocument document;
    // A missing file is no failure: the document stays empty and so does the library.
    if (QFileInfo::exists(GetFilePath()) && !document.LoadFile(GetFilePath()))
        return toolkit::Failure{u"常见问题库“%1”已损坏或无法读取，请修复或移走该文件！"_s.arg(GetFilePath())};
    LoadFAQElement(*m_root, *document.GetRoot());
    RememberStored(*m_root, {});
    return {};
}

toolkit::Status CFAQLibrary::Save()
{
    CFAQLibrary file;
    if (toolkit::Status loaded = file.Load(); !loaded)
        return loaded;
    AdoptNewEntries(file.m_stored);

    toolkit::CXmlDocument document;
    SaveFAQElement(*m_root, *document.GetRoot());
    if (toolkit::Status saved = document.SaveFile(GetFilePath()); !saved)
        return saved;
    // Titles may have changed since the last load, so the memory is rebuilt from the tree as it
    // was just written.
    m_stored.clear();
    RememberStored(*m_root, {});
    return {};
}

void CFAQLibrary::RememberStored(FAQCategory& category, const QStringList& path)
{
    category.storedPath = path;
    // Indexing makes an entry for the path even when the category has no FAQ entries.
    std::ranges::copy(category.GetEntries(), std::back_inserter(m_stored[path]));
    for (FAQCategory* subCategory : category.GetSubCategories())
        RememberStored(*subCategory, path + QStringList{subCategory->GetTitle()});
}

void CFAQLibrary::AdoptNewEntries(const StoredEntries& inFile)
{
    for (const auto& [path, entries] : inFile) {
        // A copy, from which each match is struck once, so duplicates are counted: with one A
        // remembered and two in the file, one A is added. An entry deleted here is still
        // remembered and therefore does not come back.
        std::vector<FAQEntity> known = m_stored[path];
        for (const FAQEntity& entry : entries) {
            if (const auto match = std::ranges::find(known, entry); match != known.end())
                known.erase(match);
            else
                FindStoredCategory(path).AddEntry(entry);
        }
    }
    // The adopted entries are in the tree now. Remembering them keeps a second Save() from adding
    // them again if writing the file fails this time.
    m_stored = inFile;
}

// A category that has been renamed is still found; one that has been deleted is made again.
FAQCategory& CFAQLibrary::FindStoredCategory(const QStringList& path)
{
    if (path.isEmpty())
        return *m_root;
    // Finds or makes the parent first, so a whole deleted branch is restored from the top down.
    FAQCategory& parent = FindStoredCategory(path.first(path.size() - 1));
    for (FAQCategory* category : parent.GetSubCategories())
        if (category->storedPath == path)
            return *category;

    FAQCategory* category = parent.AddSubCategory(MakeUniqueTitle(parent, path.last()));
    // Lets the next entry with this path find the category again, even if its title had to be
    // numbered.
    category->storedPath = path;
    return *category;
}
