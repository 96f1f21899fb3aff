/*
 * Packs one FAQ category with all below it into a zip archive and brings it back into a tree. Both
 * directions run CheckScores, as scores become deductions in question headings. An import is built
 * below a temporary root and moved to the real parent only when nothing can refuse it any more, so
 * a failed import leaves the library as it was.
 */
#include "records/faq/faq_exchange.h"

#include "host/toolkit/archive.h"
#include "host/toolkit/paths.h"
#include "host/toolkit/xml_document.h"
#include "records/document/question_document.h"

namespace {

const toolkit::Failure kWrongFormat{u"文件格式不正确！"_s};
const toolkit::Failure kEmpty{u"文件为空！"_s};

toolkit::Result<QByteArray> ReadLibraryEntry(const CString& archivePath)
{
    if (!toolkit::HasExtension(archivePath, kFAQArchiveExtension))
        return kWrongFormat;
    const toolkit::Result<QByteArray> bytes = toolkit::ReadFile(archivePath);
    if (!bytes)
        return toolkit::Failure{u"文件已占用！"_s};
    auto entries = toolkit::ReadArchive(*bytes);
    if (!entries)
        return entries.Error();

    // Entries other than FAQ.xml are ignored, so extra files in the archive do no harm.
    std::erase_if(*entries, [](const toolkit::ArchiveEntry& entry) {
        return toolkit::GetFileBaseName(entry.name) != u"FAQ" || !toolkit::HasExtension(entry.name, u".xml");
    });
    if (entries->empty())
        return kEmpty;
    // If several entries match, the one whose name sorts last is taken.
    return std::ranges::max_element(*entries, {}, &toolkit::ArchiveEntry::name)->data;
}

// Its entries will be picked into question records, whose headings must read back.
toolkit::Status CheckScores(const FAQCategory& category, const CString& refusal)
{
    // A category's own entries are checked before its sub-categories, and the first misfit ends
    // the search, so the message names a single entry.
    for (const FAQEntity& entry : category.GetEntries())
        if (const toolkit::Status fits = CheckDeduction(entry.score); !fits)
            return toolkit::Failure{u"%1：常见问题“%2”的%3"_s.arg(refusal, entry.title, fits.Reason())};
    for (const FAQCategory* subCategory : category.GetSubCategories())
        if (toolkit::Status fits = CheckScores(*subCategory, refusal); !fits)
            return fits;
    return {};
}

} // namespace

toolkit::Status CheckExportable(const FAQCategory& category)
{
    return CheckScores(category, u"未能导出"_s);
}

toolkit::Status ExportFAQCategory(const FAQCategory& category, const CString& archivePath)
{
    if (toolkit::Status exportable = CheckExportable(category); !exportable)
        return exportable;
    toolkit::CXmlDocument document;
    // The exported category is marked "false" whatever its own mark says, so it can be edited once
    // it stands at the top of another library.
    SaveFAQCategory(category, u"false"_s, *document.GetRoot());
    const auto archive = toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, {{u"FAQ.xml"_s, document.ToBytes()}});
    return archive ? toolkit::ReplaceFile(archivePath, *archive) : archive.Error();
}

toolkit::Result<FAQCategory*> ImportFAQCategory(const CString& archivePath, FAQCategory& parent)
{
    const toolkit::Result<QByteArray> xml = ReadLibraryEntry(archivePath);
    if (!xml)
        return xml.Error();
    toolkit::CXmlDocument document;
    if (!document.Load(*xml))
        return kWrongFormat;
    FAQCategory root;
    LoadFAQElement(root, *document.GetRoot());
    // Entries directly below the root do not count as nodes, so a file with nothing else is
    // refused as empty too. The check also guards front(), which needs at least one sub-category.
    if (root.GetNodeCount() == 0)
        return kEmpty;

    FAQCategory* category = root.GetSubCategories().front();
    if (const toolkit::Status fits = CheckScores(*category, u"未能导入"_s); !fits)
        return fits.Error();
    // The title is settled before the insertion; afterwards the category would find its own title
    // among the children and be numbered for no reason.
    category->SetData(faq_key::kTitle, MakeUniqueTitle(parent, category->GetTitle()));
    // Ownership passes from the temporary root to the parent, so the returned pointer outlives
    // this function. Further categories in the file are dropped with the root.
    parent.InsertNode(category->RemoveFromParent());
    return category;
}
