/*
 * Turns the rows of an earthwork list into a numbered table. MakeExportColumns fixes the order of
 * the columns, and WriteEarthworkSheet fills them from the lines of SummariseByKey, so the rows
 * need their key, count, volume and total before the call. Row 0 holds the headers and column 0
 * the serial numbers, which shifts the data by one in both directions.
 */
#include "terrain/earthwork/earthwork_sheet.h"

#include "terrain/earthwork/quantities.h"

using namespace earthwork_key;

namespace {
constexpr double kSerialWidth = 10;
constexpr double kTextWidth = 15;
} // namespace

std::vector<EarthworkExportColumn> MakeExportColumns(const std::vector<EarthworkExportColumn>& own,
                                                     const CString& depthUnit)
{
    using enum office::CellFormat::Align;
    using enum EarthworkExportColumn::Kind;
    std::vector<EarthworkExportColumn> columns{{kModel, u"基础型号"_s, Left},
                                               {kSoil, u"土质类型"_s, Centre},
                                               {kSlope, u"放坡系数"_s, Right, Number},
                                               {kWorkingFace, u"工作面(mm)"_s, Right, Number},
                                               {kExcavation, u"开挖方式"_s, Centre},
                                               {kDepth, u"开挖深度(%1)"_s.arg(depthUnit), Right, Number},
                                               {kVolume, u"单基工程量(m³)"_s, Right, Number},
                                               {kCount, u"数量"_s, Right, Number},
                                               {kTotal, u"总工程量(m³)"_s, Right, Number}};
    // A foundation's own columns go in right behind the model. With two of them, the soil moves
    // from the third column of the sheet to the fifth.
    columns.insert(columns.begin() + 1, own.begin(), own.end());
    return columns;
}

toolkit::Status WriteEarthworkSheet(const CString& path, const KNode& root,
                                    const std::vector<EarthworkExportColumn>& columns)
{
    const std::vector<std::unique_ptr<KNode>> summary = SummariseByKey(root);
    const int lines = int(summary.size());
    office::CXlsxSheet sheet(u"基础土方量"_s);
    sheet.SetColumnWidth(0, kSerialWidth);
    sheet.Write(0, 0, u"序号"_s, {});
    for (int line = 1; line <= lines; ++line)
        sheet.Write(line, 0, double(line), {});

    int place = 0;
    for (const EarthworkExportColumn& column : columns) {
        // Stepping before use keeps column 0 for the serial numbers: the first export column lands
        // in column 1.
        sheet.SetColumnWidth(++place, kTextWidth);
        sheet.Write(0, place, column.header, {});
        for (int line = 1; line <= lines; ++line) {
            const CString text = summary[line - 1]->GetText(column.key);
            if (column.kind == EarthworkExportColumn::Kind::Number)
                sheet.WriteShownNumber(line, place, text, {.align = column.align});
            else
                sheet.Write(line, place, text, {.align = column.align});
        }
    }
    return sheet.Save(path);
}
