// Spreadsheets as LibreOffice reads them.
#include "host/office/sheets/xls_workbook.h"
#include "host/office/sheets/xlsx_sheet.h"
#include "host/toolkit/archive.h"
#include "tests/support/office_files.h"
#include "tests/support/testing.h"

using namespace office;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A part that the archive lacks gives an empty string, so a later search in it simply finds
// nothing.
CString PartOf(const CString& path, const CString& name)
{
    const auto entries = toolkit::ReadArchiveFile(path);
    const auto entry = std::ranges::find(*entries, name, &toolkit::ArchiveEntry::name);
    return entry == entries->end() ? CString() : CString::fromUtf8(entry->data);
}

TEST(XlsxSheet, HoldsTextsNumbersAndFormulasWithTheirResults)
{
    CXlsxSheet sheet("评分");
    // The control character must be dropped, as the text read back shows.
    sheet.Write(0, 0, "标题\x01", {.bold = true});
    sheet.Merge(0, 0, 2);
    // A plain text that begins with an equals sign has to stay a text; only the Formula type below
    // makes a formula, stored with its result, 2.5 + 2.5 = 5.
    sheet.Write(1, 0, "=1+1", {});
    sheet.Write(1, 1, 2.5, {});
    sheet.Write(1, 2, CXlsxSheet::Formula{"=SUM(B2,B2)", 5}, {});
    // The subfolder does not exist yet, so Save has to create it.
    const CString path = NewTestFolder() + "附件/表.xlsx";
    ASSERT_TRUE(Succeeds(sheet.Save(path)));

    EXPECT_EQ(TextByLibreOffice(path), "标题,,\n=1+1,2.5,5\n");
    const CString xml = PartOf(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(xml.contains("<f>SUM(B2,B2)</f><v>5</v>") && xml.contains(R"(<mergeCell ref="A1:C1"/>)")) << xml;

    const QByteArray before = ReadTestFile(path);
    // Excel allows 32,767 characters in a cell, so this text makes Save fail. The bytes taken
    // before show that neither this failure nor the bad sheet name touches the existing file.
    sheet.Write(2, 0, CString(40'000, u'长'), {});
    EXPECT_FALSE(sheet.Save(path));
    EXPECT_FALSE(CXlsxSheet("a/b").Save(path));
    EXPECT_EQ(ReadTestFile(path), before);
}

TEST(XlsxSheet, WritesDecimalTextsAsNumbersThatShowTheSameDigits)
{
    // The first four become numbers, and 0.50 keeps its last zero. A leading zero, an exponent, a
    // plus sign or a bare decimal point leaves a text, since a number would not show the same
    // characters; the empty text leaves an empty cell.
    const QStringList texts{"12.966", "1500", "0.50", "-2", "007", "1e3", "+1", "1.", "", "普土"};
    CXlsxSheet sheet("表");
    for (int column = 0; column < texts.size(); ++column)
        sheet.WriteShownNumber(0, column, texts[column], {.align = CellFormat::Align::Right});
    const CString path = NewTestFolder() + "表.xlsx";
    ASSERT_TRUE(Succeeds(sheet.Save(path)));
    EXPECT_EQ(CellsByLibreOffice(path), R"(12.966,1500,0.50,-2,"007","1e3","+1","1.",,"普土")"
                                        "\n");
}

TEST(XlsxSheet, PrintsAWideSheetAcrossThePage)
{
    // Total width decides the orientation: 6 × 20 = 120 stays upright and 13 × 15 = 195 turns. A
    // width of 0 here means that none is set, so the 30 columns are judged by their default width.
    const struct
    {
        int columns;
        double width;
        bool isAcross;
    } cases[] = {{6, 20, false}, {13, 15, true}, {30, 0, true}};
    for (const auto& [columns, width, isAcross] : cases) {
        CXlsxSheet sheet("表");
        for (int column = 0; column < columns; ++column) {
            if (width > 0)
                sheet.SetColumnWidth(column, width);
            sheet.Write(0, column, "列", {});
        }
        const CString path = NewTestFolder() + "表.xlsx";
        ASSERT_TRUE(Succeeds(sheet.Save(path)));
        const CString xml = PartOf(path, "xl/worksheets/sheet1.xml");
        EXPECT_EQ(xml.contains(R"(orientation="landscape")"), isAcross) << columns << " columns";
        EXPECT_TRUE(xml.contains(R"(fitToHeight="0")")) << xml;
    }
}

/// Two sheets, and so many texts that their table spans several records.
CString MakeXls()
{
    // Even rows hold letters that fit in one byte each and odd rows characters that need two,
    // about 7 KB and 14 KB of text. Together they exceed the 8,224 bytes that one xls record can
    // hold, and both encodings occur in the table.
    CString rows;
    for (int row = 0; row < 200; ++row)
        rows += u"<t:table-row><t:table-cell><x:p>%1%2</x:p></t:table-cell></t:table-row>"_s.arg(
            CString(70, row % 2 ? u'长' : u'a'), CString::number(row));
    const CString number = R"(<t:table-cell o:value-type="float" o:value="7" t:number-columns-repeated="3"/>)";
    // Row 201 of the first sheet holds 目标, three sevens, a text formula and the sum of C201 and
    // the other sheet's A1. Both arguments are filled in by one call, so the inserted rows are not
    // searched for placeholders. The root can be renamed because both prefixes stand for the same
    // namespace.
    const CString source = uR"(<?xml version="1.0" encoding="UTF-8"?>
        <o:document xmlns:o="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
            xmlns:t="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
            xmlns:x="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
            xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" o:version="1.2"
            office:mimetype="application/vnd.oasis.opendocument.spreadsheet"
            xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"><o:body><o:spreadsheet>
        <t:table t:name="甲">%1<t:table-row><t:table-cell><x:p>目标</x:p></t:table-cell>%2
            <t:table-cell t:formula="of:=&quot;旧&quot;"/><t:table-cell t:formula="of:=[.C201]+[乙.A1]"/>
        </t:table-row></t:table>
        <t:table t:name="乙"><t:table-row>%2</t:table-row></t:table></o:spreadsheet></o:body></o:document>)"_s
                               .arg(rows, number)
                               .replace("<o:document", "<office:document")
                               .replace("</o:document", "</office:document");
    return ConvertedByLibreOffice(WriteTestFile(NewTestFolder() + "a.fods", source.toUtf8()), "xls");
}

TEST(XlsWorkbook, FillsCellsAndKeepsTheOthers)
{
    const CString path = MakeXls();
    auto workbook = CXlsWorkbook::Load(path);
    ASSERT_TRUE(Succeeds(workbook));
    for (int row = 0; row < 200; ++row)
        ASSERT_THAT(workbook->FindRows(0, CString(70, row % 2 ? u'长' : u'a') + CString::number(row)),
                    ElementsAre(row));
    ASSERT_THAT(workbook->FindRows(0, "目标"), ElementsAre(200));
    EXPECT_THAT(workbook->FindRows(1, "目标"), IsEmpty());

    // Rows and columns count from zero, so this is C201. The next call replaces the formula in
    // E201, and the last one writes to H201, beyond the cells filled so far.
    ASSERT_TRUE(Succeeds(workbook->WriteNumber(200, 2, 0.5)));
    ASSERT_TRUE(Succeeds(workbook->WriteText(200, 4, "新")));
    ASSERT_TRUE(Succeeds(workbook->WriteText(200, 7, "外")));
    ASSERT_TRUE(Succeeds(workbook->Save(path)));

    const QStringList lines = TextByLibreOffice(path).split(u'\n');
    EXPECT_EQ(lines.value(199), CString(70, u'长') + "199,,,,,,,");
    // The sum follows the new number, 0.5 + 7 = 7.5, and its neighbours keep their values. H201
    // widens the sheet to eight columns, which is why the line above ends in seven commas.
    EXPECT_EQ(lines.value(200), "目标,7,0.5,7,新,7.5,,外");
    EXPECT_THAT(CXlsWorkbook::Load(path)->FindRows(4, "新"), ElementsAre(200));

    // Read before the loop, which overwrites the same path with each damaged version.
    const QByteArray whole = ReadTestFile(path);
    for (const QByteArray& damaged : {QByteArray(), QByteArray("no workbook"), whole.left(whole.size() / 2)})
        EXPECT_FALSE(CXlsWorkbook::Load(WriteTestFile(path, damaged)));
}

} // namespace
