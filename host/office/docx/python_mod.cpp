/*
 * Flattens the paragraphs of a document into a list of items, and writes the pictures in such a
 * list to files numbered by their order in it.
 */
#include "host/office/docx/python_mod.h"

#include "host/office/docx/reader.h"
#include "host/toolkit/paths.h"

toolkit::Result<DocItemMap> CPythonMod::GetPicNum(const CString& documentPath)
{
    const auto paragraphs = DOCXLIB::ReadParagraphs(documentPath);
    if (!paragraphs)
        return paragraphs.Error();

    DocItemMap items;
    for (const DOCXLIB::Paragraph& paragraph : *paragraphs) {
        // A paragraph with only pictures gives no text item, while a wholly empty one gives an
        // empty item. Text comes before the pictures of its paragraph, wherever they stand in it.
        if (!paragraph.text.isEmpty() || paragraph.pictures.empty())
            items.push_back(
                {paragraph.headingLevel > 0 ? DocItem::Kind::Heading : DocItem::Kind::Body, paragraph.text});
        for (const DOCXLIB::Picture& picture : paragraph.pictures)
            items.push_back({.kind = DocItem::Kind::Picture, .picture = picture});
    }
    return items;
}

toolkit::Result<QStringList> CPythonMod::ReadWordPic(const DocItemMap& items, const CString& pictureFolder)
{
    QStringList paths;
    for (const DocItem& item : items) {
        if (item.kind != DocItem::Kind::Picture)
            continue;
        // The number counts the pictures so far, not the items.
        paths.append(toolkit::WithSeparator(pictureFolder) + u"image%1"_s.arg(paths.size() + 1) +
                     item.picture.extension);
        // The first failure ends the call; files already written stay.
        if (const auto written = toolkit::ReplaceFile(paths.last(), item.picture.data, toolkit::OldFile::Discard);
            !written)
            return written.Error();
    }
    return paths;
}
