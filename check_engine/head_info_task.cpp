#include "check_engine/head_info_task.h"

#include "host/gim/package/gim_header.h"

#include <QFile>

#include <algorithm>
#include <bit>

namespace {

struct HeaderField
{
    QStringView name;
    int offset;
    int width;
};

constexpr HeaderField kFields[] = {
    {u"文件标识", 0, 16},      {u"文件名称", 16, 256},    {u"设计者", 272, 64},      {u"组织单位", 336, 256},
    {u"软件名称", 592, 128},   {u"创建时间", 720, 16},    {u"软件主版本号", 736, 8}, {u"软件次版本号", 744, 8},
    {u"标准主版本号", 752, 8}, {u"标准次版本号", 760, 8},
};

/// Whether the mark appears from the file's position on.
bool HoldsFurtherOn(QFile& file, QByteArrayView mark)
{
    constexpr qint64 kChunk = 1 << 20;
    QByteArray window;
    for (QByteArray chunk; !(chunk = file.read(kChunk)).isEmpty();) {
        window += chunk;
        if (window.contains(mark))
            return true;
        window = window.right(mark.size() - 1);
    }
    return false;
}

/// The header is well formed only when the file's first archive signature lies behind it, so that a field holding the
/// signature, or a file without one, fails. The letters "7z" in a field, and a damaged archive behind the header, leave
/// its fields readable.
std::optional<QByteArray> ReadHeader(const CString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArrayView signature = qmr::gim::kArchiveSignature;
    const QByteArray header = file.read(qmr::gim::GimHeader::kSize);
    // The signature may begin in the header's last bytes.
    if (header.size() < qmr::gim::GimHeader::kSize || (header + file.peek(signature.size() - 1)).contains(signature) ||
        !HoldsFurtherOn(file, signature))
        return std::nullopt;
    return header;
}

/// Judges only the pattern of lead and continuation bytes, so over-long forms pass.
bool IsUtf8Text(QByteArrayView bytes)
{
    int expected = 0;
    for (const uchar byte : bytes) {
        const int leadingOnes = std::countl_one(byte);
        const bool isContinuation = leadingOnes == 1;
        if (isContinuation != (expected > 0))
            return false;
        if (isContinuation)
            --expected;
        else if (leadingOnes > 0)
            expected = byte >= 0xFE ? 4 : leadingOnes - 1;
    }
    return expected == 0;
}

bool IsDoubleByteText(QByteArrayView bytes)
{
    bool expectsTrail = false;
    for (const uchar byte : bytes) {
        if (byte == 0xFF || (expectsTrail ? byte < 0x40 : byte == 0x80))
            return false;
        expectsTrail = !expectsTrail && byte > 0x80;
    }
    return !expectsTrail;
}

struct FieldText
{
    CString text;
    bool isUtf8 = false;
};

FieldText DecodeField(QByteArrayView field)
{
    const QByteArrayView bytes(field.begin(), std::ranges::find(field, '\0'));
    if (IsUtf8Text(bytes))
        return {CString::fromUtf8(bytes), true};
    return {IsDoubleByteText(bytes) ? toolkit::FromAnsi(bytes) : CString(), false};
}

RowPtr FieldRow(const CString& name, const CString& text, bool isHeaderWellFormed)
{
    CString remark;
    if (!isHeaderWellFormed)
        remark = u"文件头信息格式异常"_s;
    else if (text.isEmpty())
        remark = name + u"不允许为空"_s;
    return MakeRow({{row_key::kFieldName, name},
                    {row_key::kFieldText, text},
                    {row_key::kResult, remark.isEmpty()},
                    {row_key::kRemark, remark},
                    {row_key::kHeaderMark, false}});
}

} // namespace

CheckModules CHeadInfoTask::Check()
{
    if (!QFile(m_gimPath).open(QIODevice::ReadOnly))
        return {};

    std::array<FieldText, std::size(kFields)> texts;
    if (const auto header = ReadHeader(m_gimPath)) {
        std::ranges::transform(kFields, texts.begin(), [&](const HeaderField& field) {
            return DecodeField(header->sliced(field.offset, field.width));
        });
    }

    const bool isWellFormed = std::ranges::all_of(texts, &FieldText::isUtf8);
    std::vector<RowPtr> rows;
    for (size_t index = 0; index < texts.size(); ++index)
        rows.push_back(FieldRow(kFields[index].name.toString(), texts[index].text, isWellFormed));
    return OneModule(CheckModuleType::Header, std::move(rows));
}
