/*
 * Edits the first sheet of an .xls file record by record, so that whatever is not understood
 * passes through untouched. Load takes the stream out of its container and Parse cuts it into
 * three pieces: everything up to the sheet's Dimensions record, the table of cells, and the rest.
 * Writing replaces or inserts single records in the table, which stays ordered by row and column.
 * Save joins the pieces, lets biff::Join correct the sheet offsets, and puts the stream into a
 * copy of the container that was loaded.
 */
#include "host/office/sheets/xls_workbook.h"

#include "host/office/sheets/compound_file.h"
#include "host/toolkit/files.h"

namespace office {
namespace {

using biff::Record;
using biff::Type;

constexpr const char* kStreamName = "Workbook";
constexpr quint16 kBiff8 = 0x0600;
// For a cell that did not exist before; an existing one keeps its own.
constexpr quint16 kDefaultFormat = 15;

// Every cell record begins with these fields.
constexpr qsizetype kRow = 0;
constexpr qsizetype kColumn = 2;
constexpr qsizetype kFormat = 4;
constexpr qsizetype kValue = 6;

bool IsAnyOf(const Record& record, std::initializer_list<Type> types)
{
    return std::ranges::find(types, record.type) != types.end();
}

bool IsCell(const Record& record)
{
    return IsAnyOf(record, {Type::Blank, Type::Number, Type::PackedNumber, Type::Text, Type::RichText, Type::SharedText,
                            Type::BoolOrError, Type::Formula});
}

// These records stand behind the formula of one cell but serve a whole range, so that cell cannot
// be replaced alone.
bool IsFormulaOfSeveral(const Record& record)
{
    return IsAnyOf(record, {Type::SharedFormula, Type::ArrayFormula, Type::DataTable});
}

// A formula's text result follows it in records of its own, which have to go when the formula
// goes.
bool IsTextResult(const Record& record)
{
    return IsAnyOf(record, {Type::FormulaText, Type::Continue});
}

// Parse ends the table at the first record that is none of these. Row records count because they
// may stand between blocks of cells.
bool BelongsToTable(const Record& record)
{
    return IsCell(record) || IsFormulaOfSeveral(record) || IsTextResult(record) ||
           IsAnyOf(record, {Type::Row, Type::Blanks, Type::PackedNumbers});
}

// Pairs compare by row first and then by column, which is the order of the cells in the table.
std::pair<int, int> PlaceOf(const Record& cell)
{
    return {cell.Get(kRow), cell.Get(kColumn)};
}

/// Gives each cell of a run a record of its own, so that it can be replaced alone.
void AppendUnpacked(const Record& record, std::vector<Record>& table)
{
    if (!IsAnyOf(record, {Type::Blanks, Type::PackedNumbers}))
        return table.push_back(record);
    const bool isBlank = record.type == Type::Blanks;
    const qsizetype cellSize = isBlank ? 2 : 6;
    const qsizetype end = record.data.size() - 2; // the run's last column follows
    quint16 column = record.Get(kColumn);
    // Each slice begins with the cell's format, so behind row and column it lands at kFormat, with
    // any number at kValue. With three numbers from column 2 on, the data has 4 + 3 * 6 + 2 = 24
    // bytes, `end` is 22, and the offsets 4, 10 and 16 give columns 2, 3 and 4.
    for (qsizetype offset = kFormat; offset + cellSize <= end; offset += cellSize) {
        Record cell{isBlank ? Type::Blank : Type::PackedNumber};
        cell.Set(kRow, record.Get(kRow)).Set(kColumn, column++).data += record.data.sliced(offset, cellSize);
        table.push_back(std::move(cell));
    }
}

void MarkForCalculation(Record& formula)
{
    constexpr qsizetype kFlags = 14;
    constexpr quint16 kCalculateOnLoad = 0x0003;
    // The stored result may rest on cells that have changed since. The other flags are kept:
    // 0x0008 becomes 0x000B.
    formula.Set(kFlags, formula.Get(kFlags) | kCalculateOnLoad);
}

} // namespace

toolkit::Result<CXlsWorkbook> CXlsWorkbook::Load(const CString& path)
{
    const toolkit::Result<QByteArray> container = toolkit::ReadFile(path);
    if (!container)
        return container.Error();

    CXlsWorkbook workbook;
    workbook.m_container = *container;
    const auto stream = ReadCompoundStream(*container, kStreamName);
    auto records = stream ? biff::Split(*stream) : std::nullopt;
    if (!records || !workbook.Parse(std::move(*records)))
        return toolkit::Failure{u"“%1”已损坏、设有密码或不是Excel 97-2003工作簿！"_s.arg(path)};
    return workbook;
}

bool CXlsWorkbook::Parse(std::vector<Record> records)
{
    // The optional indexes hold offsets, which would all be wrong afterwards.
    std::erase_if(records, [](const Record& each) { return IsAnyOf(each, {Type::SheetIndex, Type::RowBlockIndex}); });
    // Taken after the erasure, which moves the end. Nothing below changes `records`, so the
    // iterators stay valid.
    const auto end = records.end();
    const auto find = [&](auto from, Type type) { return std::ranges::find(from, end, type, &Record::type); };

    const auto entry = find(records.begin(), Type::SheetEntry);
    // An empty list stops at the first condition, before front() is called.
    if (entry == end || records.front().Get(0) != kBiff8 || find(records.begin(), Type::Password) != end)
        return false;
    const auto sheet = std::ranges::find(records, qsizetype(entry->Get<quint32>(0)), &Record::readAt);
    const auto dimensions = find(sheet, Type::Dimensions);
    // A Dimensions record behind the sheet's end would belong to another sheet. If the sheet is
    // not found, both searches give `end`, and >= rejects that too.
    if (dimensions >= find(sheet, Type::EndOfStream))
        return false;

    // Two counts of four bytes come first, the second being the number of texts. The span may run
    // to the end of the stream, since the reader stops at the first record that is no Continue.
    if (const auto texts = find(records.begin(), Type::SharedTexts); texts != end)
        m_sharedTexts = biff::ReadTexts({texts, end}, 8, texts->Get<quint32>(4));

    const auto tableEnd = std::find_if_not(dimensions + 1, end, BelongsToTable);
    // Dimensions must remain the last record of this piece: GrowDimensions takes it from back().
    m_before.assign(records.begin(), dimensions + 1);
    std::for_each(dimensions + 1, tableEnd, [this](const Record& record) { AppendUnpacked(record, m_table); });
    m_after.assign(tableEnd, end);
    return true;
}

// Looks at stored texts only; a text that a formula results in is not found. The comparison is
// case-sensitive.
std::vector<int> CXlsWorkbook::FindRows(int column, const CString& text) const
{
    std::vector<int> rows;
    for (const Record& cell : m_table) {
        if (!IsAnyOf(cell, {Type::SharedText, Type::Text, Type::RichText}) || cell.Get(kColumn) != column)
            continue;
        // A shared text is held as an index into m_sharedTexts, where an index beyond the list
        // gives an empty text. The other kinds hold the text itself, in the layout that WriteText
        // produces, so texts written here are found as well.
        const CString held = cell.type == Type::SharedText ? m_sharedTexts.value(cell.Get<quint32>(kValue))
                                                           : biff::ReadTexts({&cell, 1}, kValue, 1).value(0);
        if (held == text)
            rows.push_back(cell.Get(kRow));
    }
    return rows;
}

toolkit::Status CXlsWorkbook::WriteNumber(int row, int column, double number)
{
    // Setting the value at offset 6 grows the record to 14 bytes; WriteCell fills in the first
    // six.
    return WriteCell(row, column, Record{Type::Number}.Set<double>(kValue, number));
}

// Puts the text into the cell itself, so the shared texts and the indexes into them stay as they
// are. "ab" gives the length 2 at offset 6, the width flag at 8 and the characters at 9 and 11.
toolkit::Status CXlsWorkbook::WriteText(int row, int column, const CString& text)
{
    constexpr qsizetype kLongestText = 255;
    constexpr quint8 kWide = 1;
    if (text.size() > kLongestText)
        return toolkit::Failure{u"单元格中的文字过长！"_s};
    Record cell{Type::Text};
    cell.Set(kValue, quint16(text.size())).Set<quint8>(kValue + 2, kWide);
    for (const QChar character : text)
        cell.Set(cell.data.size(), character.unicode());
    return WriteCell(row, column, std::move(cell));
}

toolkit::Status CXlsWorkbook::WriteCell(int row, int column, Record cell)
{
    const std::pair place(row, column);
    // Only cells may be compared: a Row record also begins with a row number and would pass for
    // one.
    auto at = std::ranges::find_if(m_table, [&](const Record& each) { return IsCell(each) && PlaceOf(each) == place; });
    quint16 format = kDefaultFormat;
    if (at == m_table.end()) {
        // The new cell goes before the first cell that lies behind its place, or to the end of the
        // table.
        at = std::ranges::find_if(m_table, [&](const Record& each) { return IsCell(each) && PlaceOf(each) > place; });
        GrowDimensions(row, column);
    } else {
        // Steps over the text result so that it is erased along with its formula. The check for a
        // formula of several cells must come before the erasure, so that a refusal changes
        // nothing.
        const auto next = std::find_if_not(at + 1, m_table.end(), IsTextResult);
        if (next != m_table.end() && IsFormulaOfSeveral(*next))
            return toolkit::Failure{u"第%1行第%2列含有其他单元格共用的公式，无法填写！"_s.arg(row + 1).arg(column + 1)};
        format = at->Get(kFormat);
        at = m_table.erase(at, next);
    }
    m_table.insert(at, cell.Set(kRow, quint16(row)).Set(kColumn, quint16(column)).Set(kFormat, format));
    return {};
}

// The ends are exclusive: with rows 2 to 9 in use the record holds 2 and 10, and a cell in row 12
// makes that 2 and 13. Rows take four bytes, columns two.
void CXlsWorkbook::GrowDimensions(int row, int column)
{
    constexpr qsizetype kFirstRow = 0, kRowEnd = 4, kFirstColumn = 8, kColumnEnd = 10;
    Record& used = m_before.back();
    used.Set<quint32>(kFirstRow, std::min(used.Get<quint32>(kFirstRow), quint32(row)));
    used.Set<quint32>(kRowEnd, std::max(used.Get<quint32>(kRowEnd), quint32(row + 1)));
    used.Set(kFirstColumn, std::min(used.Get(kFirstColumn), quint16(column)));
    used.Set(kColumnEnd, std::max(used.Get(kColumnEnd), quint16(column + 1)));
}

toolkit::Status CXlsWorkbook::Save(const CString& path) const
{
    // Works on copies, so the workbook can be changed and saved again afterwards.
    std::vector<Record> records = m_before;
    records.insert(records.end(), m_table.begin(), m_table.end());
    records.insert(records.end(), m_after.begin(), m_after.end());
    // Covers the formulas of the other sheets too, which may refer to the cells filled here.
    for (Record& record : records)
        if (record.type == Type::Formula)
            MarkForCalculation(record);

    const auto container = ReplaceCompoundStream(m_container, kStreamName, biff::Join(std::move(records)));
    if (!container)
        return toolkit::Failure{u"无法写入表格“%1”！"_s.arg(path)};
    return toolkit::ReplaceFile(path, *container);
}

} // namespace office
