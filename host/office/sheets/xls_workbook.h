// Fills cells of the first sheet of an .xls file, and leaves all else as it is: formats, formulas, pictures and the
// other sheets. Rows and columns count from 0.
#pragma once

#include "host/office/sheets/biff_records.h"
#include "host/toolkit/result.h"

namespace office {

class CXlsWorkbook
{
public:
    /// Fails on damage, on a password and on a format older than Excel 97.
    static toolkit::Result<CXlsWorkbook> Load(const CString& path);

    /// The rows that hold exactly this text in the column.
    std::vector<int> FindRows(int column, const CString& text) const;

    /// The cell keeps its format. Fails for a cell that holds the formula of other cells too.
    toolkit::Status WriteNumber(int row, int column, double number);
    toolkit::Status WriteText(int row, int column, const CString& text);

    /// Goes through toolkit::ReplaceFile. Formulas are marked to be calculated when the file is opened.
    toolkit::Status Save(const CString& path) const;

private:
    CXlsWorkbook() = default;

    bool Parse(std::vector<biff::Record> records);
    toolkit::Status WriteCell(int row, int column, biff::Record cell);
    void GrowDimensions(int row, int column);

    QByteArray m_container;
    QStringList m_sharedTexts;
    /// The stream in three pieces, cut around the first sheet's table of cells.
    std::vector<biff::Record> m_before;
    std::vector<biff::Record> m_table;
    std::vector<biff::Record> m_after;
};

} // namespace office
