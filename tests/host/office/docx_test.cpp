/*
 * Writes and reads Word documents built from the program's own template and checks the paragraphs,
 * sizes, heading levels and pictures that come back. One test passes its result through
 * LibreOffice as well, so the writer is not judged by the project's own reader alone. The others
 * swap hand-written XML into the template to reach cases such as split runs, inherited styles and
 * broken markup.
 */
#include "host/office/docx/document.h"
#include "host/office/docx/reader.h"
#include "host/toolkit/path_config.h"
#include "tests/support/office_files.h"
#include "tests/support/testing.h"

#include <QImage>

using namespace DOCXLIB;
using testing::ElementsAre;

namespace {

CString TemplatePath()
{
    return CPathConfig::GetSystemPath() + u"文档模板/问题记录模板.docx"_s;
}

// The template, with other text and further styles.
CString DocumentWith(const QByteArray& body, const QByteArray& styles = {})
{
    auto parts = toolkit::ReadArchiveFile(TemplatePath());
    for (toolkit::ArchiveEntry& part : *parts) {
        if (part.name == u"word/document.xml")
            part.data = "<w:document><w:body>" + body + "</w:body></w:document>";
        // Runs on each part, but changes only those that contain the closing tag; the new styles
        // join the template's own, so they can be based on them.
        part.data.replace("</w:styles>", styles + "</w:styles>");
    }
    return WriteTestFile(NewTestFolder() + u"a.docx"_s, *toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, *parts));
}

TEST(Docx, WhatIsWrittenSurvivesLibreOffice)
{
    const CString folder = NewTestFolder();
    QImage image(2000, 500, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(folder + u"wide.bmp"_s);

    auto document = CDocument::Open(TemplatePath());
    ASSERT_TRUE(Succeeds(document));
    document->ReplaceParagraph(u"XXX工程评审问题记录"_s, u"甲站"_s);
    document->AddHeading(u"1. 依据"_s, 1);
    // XML 1.0 allows neither U+0001 nor U+FFFE, so both must vanish, while \r\n counts as one line
    // break. The tab at the start and the space at the end have to survive.
    document->AddParagraph(u"\t a<b & \x01\xFFFE\r\n\n末行 "_s, {}, {u"宋体"_s, 12});
    // The row fills one of two columns; the missing cell is read back as the first of the two
    // empty paragraphs at the end of the list. The second holds the picture.
    document->AddTable({{u"序号"_s, 1}, {u"名称"_s, 4}}).AddRow({u"1"_s});
    ASSERT_TRUE(Succeeds(document->AddPicture(folder + u"wide.bmp"_s)));
    EXPECT_FALSE(document->AddPicture(folder + u"missing.bmp"_s));
    const CString path = folder + u"报告.docx"_s;
    ASSERT_TRUE(Succeeds(document->Save(path)));

    for (const CString& file : {path, ConvertedByLibreOffice(path, u"docx"_s)}) {
        ASSERT_THAT(ParagraphTexts(file),
                    ElementsAre("甲站", "1. 依据", "\t a<b & \n\n末行 ", "序号", "名称", "1", "", ""));
        const std::vector<Paragraph> paragraphs = *ReadParagraphs(file);
        EXPECT_EQ(paragraphs[0].headingLevel, 0);
        EXPECT_EQ(paragraphs[1].headingLevel, 1);
        EXPECT_EQ(paragraphs[2].fontSize, 12);
        ASSERT_EQ(paragraphs.back().pictures.size(), 1u);
        EXPECT_EQ(QImage::fromData(paragraphs.back().pictures[0].data), image);
    }
}

TEST(Docx, ReadsSplitRunsAndResolvesSizesThroughStyles)
{
    // The deleted run is left out and the hyperlink's text is kept, which gives "管 道". Sizes in
    // w:sz are half-points, so 36 means 18. The third paragraph mixes a 12-point run with one that
    // sets no size, so it has no single size. The last style is based on itself, and resolving it
    // must still come to an end.
    const CString path = DocumentWith(
        R"(<w:p><w:pPr><w:pStyle w:val="mine"/></w:pPr><w:r><w:t>管</w:t></w:r><w:r><w:t> </w:t></w:r>
             <w:del><w:r><w:t>删</w:t></w:r></w:del><w:hyperlink><w:r><w:t>道</w:t></w:r></w:hyperlink></w:p>
           <w:p><w:r><w:rPr><w:rStyle w:val="large"/></w:rPr><w:t>甲</w:t></w:r></w:p>
           <w:p><w:r><w:rPr><w:sz w:val="24"/></w:rPr><w:t>乙</w:t></w:r><w:r><w:t>丙</w:t></w:r></w:p>
           <w:p><w:pPr><w:pStyle w:val="circle"/></w:pPr></w:p>)",
        R"(<w:style w:styleId="mine"><w:basedOn w:val="Heading2"/></w:style>
           <w:style w:styleId="large"><w:rPr><w:sz w:val="36"/></w:rPr></w:style>
           <w:style w:styleId="circle"><w:basedOn w:val="circle"/></w:style>)");
    ASSERT_THAT(ParagraphTexts(path), ElementsAre("管 道", "甲", "乙丙", ""));
    const std::vector<Paragraph> paragraphs = *ReadParagraphs(path);
    EXPECT_EQ(paragraphs[0].headingLevel, 2);
    EXPECT_EQ(paragraphs[0].fontSize, 14);
    EXPECT_EQ(paragraphs[1].fontSize, 18);
    EXPECT_EQ(paragraphs[2].fontSize, std::nullopt);
    EXPECT_EQ(paragraphs[3].fontSize, 10.5);

    auto document = CDocument::Open(path);
    // The text to replace spans several runs, so the match has to be made on the whole paragraph.
    document->ReplaceParagraph(u"管 道"_s, u"电缆"_s);
    ASSERT_TRUE(Succeeds(document->Save(path)));
    EXPECT_THAT(ParagraphTexts(path), ElementsAre("电缆", "甲", "乙丙", ""));
}

TEST(Docx, RefusesWhatIsNoWholeDocument)
{
    const CString folder = NewTestFolder();
    // In turn: no file, an archive cut off after 900 bytes, and an unclosed element in the body
    // and in the styles.
    for (const CString& path :
         {folder + u"missing.docx"_s, WriteTestFile(folder + u"cut.docx"_s, ReadTestFile(TemplatePath()).left(900)),
          DocumentWith("<w:p>"), DocumentWith("", "<w:style>")})
        EXPECT_FALSE(ReadParagraphs(path)) << path;
}

} // namespace
