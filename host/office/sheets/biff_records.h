// The records of the "Workbook" stream of an .xls file, in the format BIFF8 of Excel 97 to 2003.
#pragma once

#include "host/toolkit/text.h"

#include <QtEndian>

#include <span>
#include <vector>

namespace office::biff {

enum class Type : quint16 {
    Formula = 0x0006,
    EndOfStream = 0x000A,
    Password = 0x002F,
    Continue = 0x003C,
    SheetEntry = 0x0085,
    PackedNumbers = 0x00BD,
    Blanks = 0x00BE,
    RichText = 0x00D6,
    RowBlockIndex = 0x00D7,
    SharedTexts = 0x00FC,
    SharedText = 0x00FD,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Text = 0x0204,
    BoolOrError = 0x0205,
    FormulaText = 0x0207,
    Row = 0x0208,
    SheetIndex = 0x020B,
    ArrayFormula = 0x0221,
    DataTable = 0x0236,
    PackedNumber = 0x027E,
    SharedFormula = 0x04BC,
    BeginOfStream = 0x0809,
};

struct Record
{
    Type type;
    QByteArray data;
    qsizetype readAt = -1; ///< its offset in the stream that it came from

    /// 0 beyond the end.
    template <class Field = quint16>
    Field Get(qsizetype offset) const
    {
        return offset + qsizetype(sizeof(Field)) <= data.size() ? qFromLittleEndian<Field>(data.constData() + offset)
                                                                : Field();
    }

    /// Grows the record as needed.
    template <class Field = quint16>
    Record& Set(qsizetype offset, std::type_identity_t<Field> value)
    {
        data = data.leftJustified(offset + qsizetype(sizeof(Field)), '\0');
        qToLittleEndian(value, data.data() + offset);
        return *this;
    }
};

/// Nothing when a record is cut short.
std::optional<std::vector<Record>> Split(const QByteArray& stream);

/// Also tells each sheet's entry where its sheet now begins.
QByteArray Join(std::vector<Record> records);

/// Reads `count` texts, from an offset in the first record on through the Continue records behind it.
QStringList ReadTexts(std::span<const Record> records, qsizetype offset, qint64 count);

} // namespace office::biff
