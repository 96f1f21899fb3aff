// The design-quality sheet, as LibreOffice reads it.
#include "host/office/docx/document.h"
#include "host/toolkit/archive.h"
#include "host/toolkit/path_config.h"
#include "records/document/question_document.h"
#include "tests/support/app_driver.h"
#include "tests/support/office_files.h"
#include "tests/support/packages/sample_packages.h"

namespace {

const CString kCommand = "CMD_QUALITYSCORE";

CString Template(const CString& name)
{
    return CPathConfig::GetSystemPath() + "文档模板/" + name;
}

void WriteRecords(const CString& projectFolder, const QStringList& headings)
{
    // The records start as a copy of the template under the path the command reads, with one level
    // 1 heading for each finding. The heading text carries the score and severity in its brackets.
    auto document = DOCXLIB::CDocument::Open(Template("问题记录模板.docx"));
    for (const CString& heading : headings)
        document->AddHeading(heading, 1);
    ASSERT_TRUE(Succeeds(document->Save(QuestionDocumentPath(projectFolder))));
}

/// The format of every cell, the merges, the column widths and the row heights.
QStringList LookOf(const CString& path)
{
    // An xlsx is an archive of XML parts, so the formatting of the xls can be compared as text
    // after conversion.
    const auto parts = toolkit::ReadArchiveFile(ConvertedByLibreOffice(path, "xlsx"));
    const auto sheet = std::ranges::find(*parts, "xl/worksheets/sheet1.xml", &toolkit::ArchiveEntry::name);
    // A cell's match stops after its style number, which keeps values out, so sheets with
    // different contents can still compare equal.
    const QRegularExpression looks(R"(<c r="\w+" s="\d+"|<(mergeCell|col|row) [^>]*)");
    QStringList found;
    for (const QRegularExpressionMatch& match : looks.globalMatch(CString::fromUtf8(sheet->data)))
        found.append(match.captured());
    return found;
}

TEST(QualitySheet, GetsTheTotalsOfTheRecordsAndKeepsTheRest)
{
    AppDriver app;
    const CString folder = app.OpenProject(test_support::MakeSampleLine());
    const CString path = folder + "评审记录/设计质量评分表.xls";

    // The deductions add up to 60 + 30 + 20 = 110, but the sheet is expected to show 100 deducted
    // and a score of 0.
    WriteRecords(folder, {"甲(60.00, 严重问题)", "乙(30.00, 一般问题)", "丙(20.00, 一般问题)"});
    app.RunCommand(kCommand);
    EXPECT_THAT(app.OpenedDocuments(), testing::ElementsAre(path));
    QStringList expected = TextByLibreOffice(Template("线路质量评价模板.xls")).split(u'\n');
    expected[8].replace(",,,", ",100,0,严重问题1项，一般问题2项");
    EXPECT_EQ(TextByLibreOffice(path).split(u'\n'), expected);

    // The sheet is filled again, and the template is no longer needed.
    QStringList look = LookOf(Template("线路质量评价模板.xls"));
    // LibreOffice reports the font for Chinese once a cell holds some, as B9 does.
    look[look.indexOf(look.filter("\"G9").first())] = look.filter("\"B9").first().replace("B9", "G9");
    QFile::remove(Template("线路质量评价模板.xls"));
    // Just 0.50 is deducted: a missing score, a negative one and a heading without brackets add
    // nothing. All four still count as findings, and 丁, which names no severity, as a general one,
    // giving 1 severe and 3 general.
    WriteRecords(folder, {"甲(0.50, 一般问题)", "乙(未设置分值, 严重问题)", "丙(-5.00, 一般问题)", "丁"});
    app.RunCommand(kCommand);
    const QStringList rows = TextByLibreOffice(path).split(u'\n');
    EXPECT_TRUE(rows[8].endsWith(",0.5,99.5,严重问题1项，一般问题3项")) << rows[8];
    // The weighted total follows the new score: 19.9 is a fifth of 99.5.
    EXPECT_EQ(rows[9], "加权合计,,,100,,19.9,");
    EXPECT_EQ(LookOf(path), look);

    const QByteArray before = ReadTestFile(path);
    WriteTestFile(QuestionDocumentPath(folder), "damaged");
    // Queued before the command runs, because the box is modal and must be answered while the
    // command waits.
    app.ExpectMessage("问题记录.docx");
    app.RunCommand(kCommand);
    EXPECT_EQ(ReadTestFile(path), before);
    // The two runs that succeeded opened the sheet once each; the failed one adds no opening.
    EXPECT_EQ(app.OpenedDocuments().size(), 2);
}

TEST(QualitySheet, ScoresASubstationWithoutPackagesOrRecords)
{
    AppDriver app;
    const CString folder = AddLocalProject("项目", "工程", GimRootType::Substation);
    app.OpenEntry("工程");
    app.RunCommand(kCommand);
    const CString text = TextByLibreOffice(folder + "评审记录/设计质量评分表.xls");
    // With nothing recorded, 0 is deducted and the full 100 remains.
    EXPECT_TRUE(text.startsWith("变电工程") && text.contains(",0,100,严重问题0项，一般问题0项")) << text;
}

} // namespace
