/*
 * Gathers cells, sizes and merges in memory and turns them into an .xlsx file in one go with
 * libxlsxwriter. The Write methods only fill maps, so cells may come in any order; Save then has
 * Writer add the sheet, its layout, the merges and finally the cells. Errors on the way do not
 * stop the run: the first is remembered and decides what Save reports.
 */
#include "host/office/sheets/xlsx_sheet.h"

#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"
#include "host/toolkit/xml_document.h"

#include <QRegularExpression>
#include <xlsxwriter.h>

namespace office {
namespace {

constexpr int kPaperA4 = 9;
/// Beyond this many characters, a sheet that is fitted to a portrait page prints too small to read.
constexpr double kPortraitCharacters = 140;
// Counts in GetWidth for a column without a width of its own.
constexpr double kUsualColumnCharacters = 8.43;

lxw_format_alignments AlignmentOf(CellFormat::Align align)
{
    if (align == CellFormat::Align::Centre)
        return LXW_ALIGN_CENTER;
    return align == CellFormat::Align::Left ? LXW_ALIGN_LEFT : LXW_ALIGN_RIGHT;
}

} // namespace

/// One run of libxlsxwriter, which frees a workbook only by writing it. It remembers the first error until then.
class CXlsxSheet::Writer
{
public:
    static lxw_error WriteFile(const CXlsxSheet& content, const CString& path)
    {
        lxw_workbook* book = workbook_new(qUtf8Printable(path));
        if (!book)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        Writer writer(book);
        writer.AddSheet(content);
        // Must run even when AddSheet failed, as nothing else frees the book. Afterwards the book,
        // its sheet and its formats are gone, and only m_error may still be read.
        writer.Note(workbook_close(book));
        return writer.m_error;
    }

private:
    explicit Writer(lxw_workbook* book) : m_book(book) {}

    void AddSheet(const CXlsxSheet& content)
    {
        m_sheet = workbook_add_worksheet(m_book, qUtf8Printable(content.m_name));
        // libxlsxwriter gives null for a sheet name that it refuses, without an error code, so one
        // is chosen here.
        if (!m_sheet)
            return Note(LXW_ERROR_PARAMETER_VALIDATION);
        worksheet_set_paper(m_sheet, kPaperA4);
        if (content.GetWidth() > kPortraitCharacters)
            worksheet_set_landscape(m_sheet);
        // One page wide and, by the 0, as many pages long as needed.
        worksheet_fit_to_pages(m_sheet, 1, 0);

        for (const auto& [column, width] : content.m_columnWidths)
            Note(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr));
        for (const auto& [row, height] : content.m_rowHeights)
            Note(worksheet_set_row(m_sheet, lxw_row_t(row), height, nullptr));
        // Merging blanks the cells, so it comes first.
        for (const auto& [row, first, last] : content.m_merges) {
            // The whole range takes the format of its first cell, so that the border runs around
            // all of it. The text stays empty here; the loop over the cells then writes the value
            // into the first cell.
            const auto shown = content.m_cells.find({row, first});
            lxw_format* format = GetFormat(shown == content.m_cells.end() ? CellFormat() : shown->second.format);
            Note(worksheet_merge_range(m_sheet, lxw_row_t(row), lxw_col_t(first), lxw_row_t(row), lxw_col_t(last), "",
                                       format));
        }
        for (const auto& [place, cell] : content.m_cells)
            Note(WriteCell(lxw_row_t(place.first), lxw_col_t(place.second), cell));
    }

    lxw_error WriteCell(lxw_row_t row, lxw_col_t column, const Cell& cell)
    {
        lxw_format* format = GetFormat(cell.format);
        if (const auto* number = std::get_if<double>(&cell.value))
            return worksheet_write_number(m_sheet, row, column, *number, format);
        // The result is stored beside the formula, for programs that show a file without
        // calculating it.
        if (const auto* formula = std::get_if<Formula>(&cell.value))
            return worksheet_write_formula_num(m_sheet, row, column, qUtf8Printable(formula->text), format,
                                               formula->result);
        // The sheet is stored as XML, where a forbidden control character would make the file
        // unreadable.
        const CString text = toolkit::WithoutForbiddenXmlCharacters(std::get<CString>(cell.value));
        return worksheet_write_string(m_sheet, row, column, qUtf8Printable(text), format);
    }

    // Makes one format for each distinct CellFormat and shares it among the cells. The key has to
    // hold every field used below, or cells that differ in the missing one would get the same
    // format.
    lxw_format* GetFormat(const CellFormat& wanted)
    {
        // A reference to the map's slot, which is null when new, so the assignment below also
        // fills the map.
        lxw_format*& format =
            m_formats[{wanted.align, wanted.bold, wanted.fontName, wanted.fontSize, wanted.numberFormat}];
        if (format)
            return format;
        format = workbook_add_format(m_book);
        format_set_border(format, LXW_BORDER_THIN);
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_align(format, AlignmentOf(wanted.align));
        format_set_font_name(format, qUtf8Printable(wanted.fontName));
        format_set_font_size(format, wanted.fontSize);
        if (wanted.bold)
            format_set_bold(format);
        if (!wanted.numberFormat.isEmpty())
            format_set_num_format(format, qUtf8Printable(wanted.numberFormat));
        return format;
    }

    // Keeps the first error: when a cell's text is too long and closing then succeeds, the text's
    // error is still the one returned.
    void Note(lxw_error error)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = error;
    }

    lxw_workbook* m_book;
    lxw_worksheet* m_sheet = nullptr;
    std::map<std::tuple<CellFormat::Align, bool, CString, int, CString>, lxw_format*> m_formats;
    lxw_error m_error = LXW_NO_ERROR;
};

// A second write to the same place replaces both value and format.
void CXlsxSheet::Write(int row, int column, Value value, const CellFormat& format)
{
    m_cells.insert_or_assign({row, column}, Cell{std::move(value), format});
}

// Stores the text as a number whose format shows the same digits again: "12.50" becomes 12.5 with
// the format "0.00", and "-7" becomes -7 with "0". Texts such as "007", "+5", "1e3" or "5." remain
// texts.
void CXlsxSheet::WriteShownNumber(int row, int column, const CString& text, CellFormat format)
{
    // Leading zeros, signs and exponents would not show again as they were written.
    static const QRegularExpression decimal(u"^-?(0|[1-9][0-9]*)(\\.([0-9]+))?$"_s);
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch())
        return Write(row, column, text, format);
    // The third group is the digits behind the point; its length is 0 when there is no point.
    const qsizetype decimals = match.capturedLength(3);
    format.numberFormat = decimals > 0 ? u"0."_s + CString(decimals, u'0') : u"0"_s;
    Write(row, column, text.toDouble(), format);
}

// In characters, over all columns up to the last one that has a width or a cell. With a width of
// 20 for column 0 and cells up to column 2, this gives 20 + 2 * 8.43 = 36.86.
double CXlsxSheet::GetWidth() const
{
    int columns = m_columnWidths.empty() ? 0 : m_columnWidths.rbegin()->first + 1;
    // The cells are ordered by row first, so the last one need not have the highest column.
    for (const auto& [place, cell] : m_cells)
        columns = std::max(columns, place.second + 1);
    double width = 0;
    for (int column = 0; column < columns; ++column)
        width += m_columnWidths.contains(column) ? m_columnWidths.at(column) : kUsualColumnCharacters;
    return width;
}

toolkit::Status CXlsxSheet::Save(const CString& path) const
{
    return toolkit::ReplaceFileWith(path, [&](const CString& temporaryPath) -> toolkit::Status {
        const lxw_error error = Writer::WriteFile(*this, temporaryPath);
        if (error == LXW_NO_ERROR)
            return {};
        // Only this error is one the user can mend in the data, so it alone is explained. The
        // message names the requested file and not the temporary one.
        const CString reason = error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED ? u"，单元格中的文字过长"_s : CString();
        return toolkit::Failure{u"无法写入表格“%1”%2！"_s.arg(toolkit::GetFileLogicName(path), reason)};
    });
}

} // namespace office
