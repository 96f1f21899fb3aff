/*
 * Reads and writes the fixed-width text fields in front of the archive, finds where the archive
 * starts, and hashes whole files. FindArchiveOffset is the centre: it accepts a place only if
 * signature and checksum both hold, and header reading, the 7z test and the damage test build on
 * it. The functions that take a path, except the hash, read just the beginning of the file.
 */
#include "host/gim/package/gim_header.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace qmr::gim {
namespace {

struct Field
{
    CString GimHeader::*text;
    qsizetype width;
};

// The order is that of the file, since FromBytes and ToBytes walk through it width by width. The
// widths add up to 768 bytes; the 8 that remain up to kSize are written as zeros.
constexpr Field kFields[] = {
    {&GimHeader::fileType, 16},      {&GimHeader::fileName, 256},    {&GimHeader::designer, 64},
    {&GimHeader::organisation, 256}, {&GimHeader::software, 128},    {&GimHeader::time, 16},
    {&GimHeader::softwareMajor, 8},  {&GimHeader::softwareMinor, 8}, {&GimHeader::standardMajor, 8},
    {&GimHeader::standardMinor, 8},
};

constexpr qsizetype kLongestHeader = 4096;
// The signature, the version, and the checksum over the next 20 bytes: where and how long the archive's index is.
constexpr qsizetype kStartHeaderSize = 32;
constexpr qsizetype kCheckedFrom = 12;

// The usual CRC-32, bit by bit. The term in brackets is all ones when the lowest bit is set and 0
// otherwise, so the polynomial is applied only for a set bit.
quint32 Crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const uchar byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

/// A header field can hold the signature too, but not a start header whose checksum holds.
bool IsArchiveStart(QByteArrayView file, qsizetype offset)
{
    if (offset < 0 || file.size() - offset < kStartHeaderSize)
        return false;
    const QByteArrayView start = file.sliced(offset, kStartHeaderSize);
    // The stored checksum is in bytes 8 to 11 and covers bytes 12 to 31.
    return start.startsWith(kArchiveSignature) &&
           qFromLittleEndian<quint32>(start.data() + 8) == Crc32(start.sliced(kCheckedFrom));
}

// Where this format's writers put the archive: behind the fields, behind the longer reserved field, or a bare archive.
constexpr qsizetype kArchiveOffsets[] = {GimHeader::kSize, GimHeader::kSize + 8, 0};

QByteArray Padded(CString text, qsizetype width)
{
    // The width counts UTF-8 bytes, while the text is cut by UTF-16 units; a surrogate pair goes
    // as a whole. Three Chinese characters take 9 bytes, so in a width of 8 two are left, followed
    // by two zeros.
    while (text.toUtf8().size() > width)
        text.chop(text.back().isLowSurrogate() ? 2 : 1);
    return text.toUtf8().leftJustified(width, '\0');
}

} // namespace

GimHeader GimHeader::FromBytes(QByteArrayView file)
{
    GimHeader header;
    // An archive at 0 means that there are no fields. When no archive is found the comparison is
    // false, so the fields of a damaged package are still read.
    if (file.size() < kSize || FindArchiveOffset(file) == 0)
        return header;
    for (const Field& field : kFields) {
        // A text that fills its field has no closing zero, so the search for one stops at the
        // width.
        header.*field.text = toolkit::DecodeText(file.first(qsizetype(qstrnlen(file.data(), field.width))));
        file = file.sliced(field.width);
    }
    return header;
}

QByteArray GimHeader::ToBytes() const
{
    QByteArray bytes;
    for (const Field& field : kFields)
        bytes += Padded(this->*field.text, field.width);
    return bytes.leftJustified(kSize, '\0');
}

std::optional<qsizetype> FindArchiveOffset(QByteArrayView file)
{
    for (const qsizetype offset : kArchiveOffsets)
        if (IsArchiveStart(file, offset))
            return offset;
    const QByteArrayView beginning = file.first(std::min(file.size(), kLongestHeader + kStartHeaderSize));
    // Stepping on by one after a failed check lets the search pass a signature that is only text
    // in a field. The extra 32 bytes in the view leave room for a full start header at the last
    // offset, 4095.
    for (qsizetype offset = 0; (offset = beginning.indexOf(kArchiveSignature, offset)) >= 0 && offset < kLongestHeader;
         ++offset)
        if (IsArchiveStart(beginning, offset))
            return offset;
    return std::nullopt;
}

bool HasArchiveSignature(QByteArrayView file)
{
    // A file cut short may hold only the beginning of the signature.
    constexpr qsizetype kShortestMark = 2;
    const auto standsAt = [&](qsizetype offset) {
        if (file.size() < offset + kShortestMark)
            return false;
        // Compares as many bytes as the file still has, up to the whole signature: a file of 779
        // bytes is judged by the three at 776.
        return kArchiveSignature.startsWith(
            file.sliced(offset).first(std::min(file.size() - offset, kArchiveSignature.size())));
    };
    return std::ranges::any_of(kArchiveOffsets, standsAt);
}

bool IsArchiveStartDamaged(QByteArrayView file)
{
    return !FindArchiveOffset(file) && HasArchiveSignature(file);
}

QByteArray ReadPackageBeginning(const CString& path)
{
    QFile file(path);
    // A file that cannot be opened gives no bytes, hence an empty header and no archive.
    return file.open(QIODevice::ReadOnly) ? file.read(kLongestHeader + kStartHeaderSize) : QByteArray();
}

GimHeader ReadGimHeader(const CString& path)
{
    return GimHeader::FromBytes(ReadPackageBeginning(path));
}

bool IsSevenZipFile(const CString& path)
{
    return FindArchiveOffset(ReadPackageBeginning(path)).has_value();
}

toolkit::Result<CString> GetIdentityKey(const CString& path)
{
    QFile file(path);
    // The result has 160 bits, so 40 digits. The path is not hashed: a renamed copy has the same
    // key.
    QCryptographicHash hash(QCryptographicHash::Blake2b_160);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return toolkit::Failure{u"无法读取文件“%1”。"_s.arg(path)};
    return CString::fromLatin1(hash.result().toHex());
}

} // namespace qmr::gim
