// An .xlsx workbook of one sheet, which is filled in memory and then saved. Rows and columns count from 0.
#pragma once

#include "host/toolkit/result.h"

#include <map>
#include <variant>
#include <vector>

namespace office {

/// Besides this, every cell has a thin border, wraps its text and is centred vertically.
struct CellFormat
{
    enum class Align { Left, Centre, Right };

    Align align = Align::Centre;
    bool bold = false;
    CString fontName = u"宋体"_s;
    int fontSize = 11;    ///< in points
    CString numberFormat; ///< how a number shows, as "0.00"; empty for the general form
};

class CXlsxSheet
{
public:
    /// A formula comes with its result, which readers that do not calculate show.
    struct Formula
    {
        CString text; ///< "=SUM(E9,E10)"
        double result = 0;
    };
    /// A text stays a text even when it looks like a number or a formula.
    using Value = std::variant<CString, double, Formula>;

    explicit CXlsxSheet(CString name) : m_name(std::move(name)) {}

    void SetColumnWidth(int column, double characters) { m_columnWidths[column] = characters; }
    /// A row without a height of its own fits its text.
    void SetRowHeight(int row, double points) { m_rowHeights[row] = points; }

    /// Replaces what the cell held.
    void Write(int row, int column, Value value, const CellFormat& format);
    /// A decimal text becomes a number that shows the same digits; any other text stays a text.
    void WriteShownNumber(int row, int column, const CString& text, CellFormat format);
    /// Joins cells of one row; the first of them is shown.
    void Merge(int row, int firstColumn, int lastColumn) { m_merges.push_back({row, firstColumn, lastColumn}); }

    /// Goes through toolkit::ReplaceFile: on failure an old file is untouched. The sheet prints one A4 page wide,
    /// across the page when it is too wide to be read upright.
    toolkit::Status Save(const CString& path) const;

private:
    class Writer;

    /// In characters, from the first column to the last that has a width or a cell.
    double GetWidth() const;

    struct Cell
    {
        Value value;
        CellFormat format;
    };
    struct MergedCells
    {
        int row;
        int firstColumn;
        int lastColumn;
    };

    CString m_name;
    std::map<std::pair<int, int>, Cell> m_cells;
    std::map<int, double> m_columnWidths;
    std::map<int, double> m_rowHeights;
    std::vector<MergedCells> m_merges;
};

} // namespace office
