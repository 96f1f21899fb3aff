/*
 * Gives tests the contents of office files as plain text. The LibreOffice readers go through
 * ConvertedByLibreOffice, then read its result back and decode it. A failure is recorded with
 * EXPECT_TRUE, which doesn't stop the test, so callers still get a value.
 */
#include "tests/support/office_files.h"

#include "host/office/docx/reader.h"
#include "host/office/libre_office.h"
#include "host/toolkit/paths.h"
#include "tests/support/testing.h"

CString ConvertedByLibreOffice(const CString& path, const CString& format)
{
    const toolkit::Result<QByteArray> content = office::ConvertWithLibreOffice(path, format);
    EXPECT_TRUE(Succeeds(content));
    // The extension is the part of the format before the first colon, so "csv:Text - txt - csv
    // (StarCalc):44,34,76" gives ".csv". After a failed conversion the content passed on is empty.
    return WriteTestFile(NewTestFolder() + toolkit::GetFileBaseName(path) + u'.' + format.section(u':', 0, 0),
                         content ? *content : QByteArray());
}

CString TextByLibreOffice(const CString& path)
{
    const bool isSheet = toolkit::HasExtension(path, u".xlsx") || toolkit::HasExtension(path, u".xls");
    const CString format = isSheet ? u"csv:Text - txt - csv (StarCalc):44,34,76"_s : u"txt:Text (encoded):UTF8"_s;
    return toolkit::DecodeText(ReadTestFile(ConvertedByLibreOffice(path, format)));
}

CString CellsByLibreOffice(const CString& path)
{
    return toolkit::DecodeText(
        ReadTestFile(ConvertedByLibreOffice(path, u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true"_s)));
}

QStringList ParagraphTexts(const CString& path)
{
    const auto paragraphs = DOCXLIB::ReadParagraphs(path);
    EXPECT_TRUE(Succeeds(paragraphs));
    QStringList texts;
    if (paragraphs)
        for (const DOCXLIB::Paragraph& paragraph : *paragraphs)
            texts.append(paragraph.text);
    return texts;
}
