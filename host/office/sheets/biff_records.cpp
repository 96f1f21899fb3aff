/*
 * Cuts a workbook stream into records, puts records back together as a stream, and decodes the
 * texts inside them. Split keeps each record's old offset in `readAt`; Join needs those offsets to
 * redirect the sheet entries after records have grown, shrunk or gone. ReadTexts hands the work to
 * TextReader, which lets a run of Continue records look like one piece.
 */
#include "host/office/sheets/biff_records.h"

#include <map>

namespace office::biff {
namespace {

constexpr qsizetype kHeaderSize = 4;

class TextReader
{
public:
    TextReader(std::span<const Record> records, qsizetype offset) : m_records(records), m_offset(offset) {}

    // Moves on to the next Continue record as a side effect. Bytes skipped beyond a record carry
    // over: offset 104 in a record of 100 bytes becomes offset 4 in the next.
    bool AtEnd()
    {
        while (AtEndOfRecord() && m_records.size() > 1 && m_records[1].type == Type::Continue) {
            m_offset -= m_records.front().data.size();
            m_records = m_records.subspan(1);
        }
        return AtEndOfRecord();
    }

    CString ReadText()
    {
        constexpr quint8 kWide = 0x01, kPhonetic = 0x04, kRich = 0x08;
        constexpr qint64 kRunSize = 4;
        const quint16 length = Read<quint16>();
        quint8 flags = Read<quint8>();
        // Both sizes stand before the characters, in this order, while what they measure stands
        // behind them. They are added up now because `flags` may be overwritten in the loop. Two
        // runs and 10 phonetic bytes give 2 * 4 + 10 = 18 bytes to skip.
        qint64 trailer = flags & kRich ? kRunSize * Read<quint16>() : 0;
        trailer += flags & kPhonetic ? Read<quint32>() : 0;

        CString text;
        while (text.size() < length) {
            // Where a text goes on in the next record, it says anew how wide its characters are.
            if (AtEndOfRecord())
                flags = Read<quint8>();
            if (AtEnd())
                break;
            text += QChar(flags & kWide ? Read<quint16>() : quint16(Read<quint8>()));
        }
        m_offset += trailer;
        return text;
    }

private:
    bool AtEndOfRecord() const { return m_offset >= m_records.front().data.size(); }

    template <class Field>
    Field Read()
    {
        // A field that is missing reads as 0, so damaged input ends the loops instead of reading
        // beyond the data.
        if (AtEnd())
            return 0;
        return m_records.front().Get<Field>(std::exchange(m_offset, m_offset + qsizetype(sizeof(Field))));
    }

    std::span<const Record> m_records;
    qsizetype m_offset;
};

} // namespace

std::optional<std::vector<Record>> Split(const QByteArray& stream)
{
    std::vector<Record> records;
    for (qsizetype offset = 0; offset + kHeaderSize <= stream.size();) {
        const auto type = Type(qFromLittleEndian<quint16>(stream.constData() + offset));
        const qsizetype size = qFromLittleEndian<quint16>(stream.constData() + offset + 2);
        // A size that reaches beyond the stream fails the whole split; one to three bytes left at
        // the end are ignored.
        if (offset + kHeaderSize + size > stream.size())
            return std::nullopt;
        records.push_back({type, stream.sliced(offset + kHeaderSize, size), offset});
        offset += kHeaderSize + size;
    }
    return records;
}

QByteArray Join(std::vector<Record> records)
{
    // A separate first pass, because the sheet entries stand before the sheets they point to. If
    // the records ahead of a sheet read at 5000 grow by 24 bytes, the key 5000 gets the value
    // 5024.
    std::map<qsizetype, quint32> newOffsets;
    for (qsizetype offset = 0; const Record& record : records) {
        if (record.type == Type::BeginOfStream)
            newOffsets[record.readAt] = quint32(offset);
        offset += kHeaderSize + record.data.size();
    }

    QByteArray stream;
    for (Record& record : records) {
        if (record.type == Type::SheetEntry)
            record.Set<quint32>(0, newOffsets[record.Get<quint32>(0)]);
        stream += Record().Set(0, quint16(record.type)).Set(2, quint16(record.data.size())).data + record.data;
    }
    return stream;
}

QStringList ReadTexts(std::span<const Record> records, qsizetype offset, qint64 count)
{
    QStringList texts;
    // The count comes from the file and may be too high, so the end of the data stops the loop as
    // well.
    for (TextReader reader(records, offset); texts.size() < count && !reader.AtEnd();)
        texts.append(reader.ReadText());
    return texts;
}

} // namespace office::biff
