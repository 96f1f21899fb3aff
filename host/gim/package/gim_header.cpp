#include "host/gim/package/gim_header.h"

#include <QCryptographicHash>
#include <QFile>

namespace qmr::gim {
namespace {

struct Field
{
    CString GimHeader::*text;
    qsizetype width;
};

constexpr Field kFields[] = {
    {&GimHeader::fileType, 16},      {&GimHeader::fileName, 256},    {&GimHeader::designer, 64},
    {&GimHeader::organisation, 256}, {&GimHeader::software, 128},    {&GimHeader::time, 16},
    {&GimHeader::softwareMajor, 8},  {&GimHeader::softwareMinor, 8}, {&GimHeader::standardMajor, 8},
    {&GimHeader::standardMinor, 8},
};

constexpr qsizetype kLongestHeader = 4096;

QByteArray ReadBeginning(const CString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kLongestHeader) : QByteArray();
}

QByteArray Padded(CString text, qsizetype width)
{
    while (text.toUtf8().size() > width)
        text.chop(text.back().isLowSurrogate() ? 2 : 1);
    return text.toUtf8().leftJustified(width, '\0');
}

} // namespace

GimHeader GimHeader::FromBytes(QByteArrayView file)
{
    GimHeader header;
    if (file.size() < kSize || FindArchiveOffset(file) == 0)
        return header;
    for (const Field& field : kFields) {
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
    const qsizetype offset = file.first(std::min(file.size(), kLongestHeader)).indexOf("7z\xBC\xAF\x27\x1C");
    return offset < 0 ? std::nullopt : std::optional(offset);
}

GimHeader ReadGimHeader(const CString& path)
{
    return GimHeader::FromBytes(ReadBeginning(path));
}

bool IsSevenZipFile(const CString& path)
{
    return FindArchiveOffset(ReadBeginning(path)).has_value();
}

toolkit::Result<CString> GetIdentityKey(const CString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Blake2b_160);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return toolkit::Failure{u"无法读取文件“%1”。"_s.arg(path)};
    return CString::fromLatin1(hash.result().toHex());
}

} // namespace qmr::gim
