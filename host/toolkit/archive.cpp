#include "host/toolkit/archive.h"

#include "host/toolkit/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <clocale>
#include <ctime>
#include <memory>

namespace toolkit {
namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Header = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

const Failure kDamaged{u"压缩包已损坏、已加密或格式不受支持！"_s};
const Failure kTooLarge{u"压缩包解压后过大，无法处理！"_s};
const Failure kCancelled{u"解压已取消。"_s};
const Failure kCannotPack{u"生成压缩包失败！"_s};

// libarchive converts names through the thread's locale, and in the "C" locale loses Chinese ones.
class Utf8Locale
{
public:
    Utf8Locale() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)), m_previous(uselocale(m_locale)) {}
    ~Utf8Locale()
    {
        uselocale(m_previous);
        if (m_locale)
            freelocale(m_locale);
    }
    Q_DISABLE_COPY_MOVE(Utf8Locale)

private:
    locale_t m_locale;
    locale_t m_previous;
};

// A zip made on Chinese Windows has GBK names and does not say so. A short one, such as "图纸", can be valid UTF-8 too,
// but then spells signs that no name here has: two-byte ones other than Latin-1 and the Greek letters.
CString DecodeName(QByteArrayView bytes)
{
    const CString name = DecodeText(bytes);
    const auto isStrange = [](QChar sign) {
        return sign > u'ÿ' && sign.unicode() < 0x800 && (sign < u'Α' || sign > u'ω');
    };
    const auto isWide = [](QChar sign) { return sign.unicode() >= 0x800; };
    return std::ranges::any_of(name, isStrange) && std::ranges::none_of(name, isWide) ? FromAnsi(bytes) : name;
}

Result<ArchiveEntry> ReadHeader(archive_entry* header)
{
    const char* rawName = archive_entry_pathname(header);
    const CString name = DecodeName(rawName ? rawName : "");
    const bool isFolder = archive_entry_filetype(header) == AE_IFDIR;
    const bool isFile = archive_entry_filetype(header) == AE_IFREG && !archive_entry_hardlink(header);
    if (isFolder && QDir::cleanPath(name) == u".")
        return ArchiveEntry{.isFolder = true};

    const std::optional<CString> rooted = JoinInside(u"/"_s, name);
    if (!rooted || !(isFile || isFolder))
        return Failure{u"压缩包含有不安全的条目“%1”！"_s.arg(name)};
    return ArchiveEntry{.name = rooted->mid(1), .isFolder = isFolder};
}

// The size that a header claims is only a hint: memory is taken as the data really arrive.
Status ReadData(archive* reader, qint64 claimedSize, const ArchiveLimits& limits, qint64& bytesLeft, QByteArray& data)
{
    constexpr qint64 kTrustedSize = 16 << 20;
    if (claimedSize > bytesLeft)
        return kTooLarge;
    data.reserve(std::clamp<qint64>(claimedSize, 0, kTrustedSize));
    for (;;) {
        if (limits.isCancelled && limits.isCancelled())
            return kCancelled;
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int state = archive_read_data_block(reader, &block, &size, &offset);
        if (state == ARCHIVE_EOF)
            return {};
        if (state != ARCHIVE_OK)
            return kDamaged;
        if ((bytesLeft -= qint64(size)) < 0)
            return kTooLarge;
        data.append(static_cast<const char*>(block), qsizetype(size));
    }
}

la_ssize_t AppendToBuffer(archive*, void* buffer, const void* data, size_t size)
{
    static_cast<QByteArray*>(buffer)->append(static_cast<const char*>(data), qsizetype(size));
    return la_ssize_t(size);
}

bool SetFormat(archive* writer, ArchiveFormat format, int level)
{
    const QByteArray levelOption = "compression-level=" + QByteArray::number(level);
    if (format == ArchiveFormat::SevenZip)
        return archive_write_set_format_7zip(writer) == ARCHIVE_OK &&
               archive_write_set_options(writer, "compression=lzma2," + levelOption) == ARCHIVE_OK;
    return format == ArchiveFormat::Zip && archive_write_set_format_zip(writer) == ARCHIVE_OK &&
           archive_write_set_options(writer, "hdrcharset=UTF-8," + levelOption) == ARCHIVE_OK;
}

bool WriteEntry(archive* writer, const ArchiveEntry& entry)
{
    const Header header(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(header.get(), entry.name.toUtf8());
    archive_entry_set_filetype(header.get(), entry.isFolder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(header.get(), entry.isFolder ? 0755 : 0644);
    archive_entry_set_size(header.get(), entry.data.size());
    return archive_write_header(writer, header.get()) == ARCHIVE_OK &&
           (entry.data.isEmpty() ||
            archive_write_data(writer, entry.data.constData(), size_t(entry.data.size())) == entry.data.size());
}

// Brings files into a folder so that everything can be taken back until Commit.
class Unpacking
{
public:
    explicit Unpacking(const CString& folder)
        : m_folder(folder), m_folderReady(MakeFolder(QDir::cleanPath(folder))),
          m_staging(WithSeparator(folder) + u".~XXXXXX"_s)
    {
    }
    ~Unpacking()
    {
        for (auto step = m_undo.rbegin(); step != m_undo.rend(); ++step)
            (*step)();
        m_staging.remove();
        for (auto folder = m_newFolders.rbegin(); folder != m_newFolders.rend(); ++folder)
            QDir().rmdir(*folder);
    }
    Q_DISABLE_COPY_MOVE(Unpacking)

    Status Add(const ArchiveEntry& entry)
    {
        const std::optional<CString> path = JoinInside(m_folder, entry.name);
        if (!path || !IsSameOrInside(*path, m_folder))
            return Failure{u"压缩包含有不安全的条目“%1”！"_s.arg(entry.name)};
        const bool added =
            m_folderReady && m_staging.isValid() && (entry.isFolder ? MakeFolder(*path) : AddFile(*path, entry.data));
        return added ? Status() : Failure{u"无法解压到“%1”！"_s.arg(*path)};
    }

    Status Commit()
    {
        if (QFileInfo::exists(ReplacedFolder()))
            if (Status trashed = DeleteToRecycle(ReplacedFolder()); !trashed)
                return trashed;
        m_undo.clear();
        m_newFolders.clear();
        return {};
    }

private:
    // The replaced files reach the trash as one folder, in one step.
    CString ReplacedFolder() const { return m_staging.filePath(GetFileLogicName(m_folder)); }

    bool MakeFolder(const CString& folder)
    {
        if (QFileInfo(folder).isDir())
            return true;
        if (!MakeFolder(QFileInfo(folder).path()) || !QDir().mkdir(folder))
            return false;
        m_newFolders.append(folder);
        return true;
    }

    bool SetAside(const CString& path)
    {
        const CString aside = WithSeparator(ReplacedFolder()) + QDir(m_folder).relativeFilePath(path);
        if (!QFileInfo(path).isFile() || !CreateDirectory(GetFileDirectory(aside)) || !QFile::rename(path, aside))
            return false;
        m_undo.push_back([=] { QFile::rename(aside, path); });
        return true;
    }

    bool AddFile(const CString& path, const QByteArray& data)
    {
        if (!MakeFolder(QFileInfo(path).path()) || (QFileInfo::exists(path) && !SetAside(path)))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        m_undo.push_back([=] { QFile::remove(path); });
        return file.write(data) == data.size() && file.flush();
    }

    CString m_folder;
    QStringList m_newFolders;
    std::vector<std::function<void()>> m_undo;
    bool m_folderReady;
    QTemporaryDir m_staging;
};

} // namespace

std::optional<ArchiveFormat> DetectArchiveFormat(QByteArrayView bytes)
{
    if (bytes.startsWith("7z\xBC\xAF\x27\x1C"))
        return ArchiveFormat::SevenZip;
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        return ArchiveFormat::Zip;
    if (bytes.startsWith("Rar!\x1A\x07"))
        return ArchiveFormat::Rar;
    return std::nullopt;
}

Result<std::vector<ArchiveEntry>> ReadArchive(QByteArrayView bytes, const ArchiveLimits& limits)
{
    const Utf8Locale locale;
    const Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_7zip(reader.get());
    // The streaming zip reader would take a truncated file for a shorter archive.
    archive_read_support_format_zip_seekable(reader.get());
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    if (bytes.size() == 22 && bytes.startsWith("PK\x05\x06")) // an empty zip, which that reader does not take
        return std::vector<ArchiveEntry>();
    if (!DetectArchiveFormat(bytes) || archive_read_open_memory(reader.get(), bytes.data(), size_t(bytes.size())))
        return kDamaged;

    std::vector<ArchiveEntry> entries;
    qint64 bytesLeft = limits.maxBytes;
    for (;;) {
        archive_entry* header = nullptr;
        const int state = archive_read_next_header(reader.get(), &header);
        if (state == ARCHIVE_EOF)
            return entries;
        if (state < ARCHIVE_WARN)
            return kDamaged;
        if (std::ssize(entries) >= limits.maxEntries)
            return kTooLarge;

        Result<ArchiveEntry> entry = ReadHeader(header);
        if (!entry)
            return entry.Error();
        if (!entry->isFolder)
            if (const Status read = ReadData(reader.get(), archive_entry_size(header), limits, bytesLeft, entry->data);
                !read)
                return read.Error();
        if (!entry->name.isEmpty())
            entries.push_back(std::move(*entry));
    }
}

Result<std::vector<ArchiveEntry>> ReadArchiveFile(const CString& path, const ArchiveLimits& limits)
{
    const Result<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return bytes.Error();
    return ReadArchive(*bytes, limits);
}

Status UnpackEntries(const std::vector<ArchiveEntry>& entries, const CString& folder)
{
    Unpacking unpacking(folder);
    for (const ArchiveEntry& entry : entries)
        if (Status added = unpacking.Add(entry); !added)
            return added;
    return unpacking.Commit();
}

Status UnpackArchiveFile(const CString& path, const CString& folder, const ArchiveLimits& limits)
{
    const auto entries = ReadArchiveFile(path, limits);
    return entries ? UnpackEntries(*entries, folder) : entries.Error();
}

Result<QByteArray> WriteArchive(ArchiveFormat format, const std::vector<ArchiveEntry>& entries, int level)
{
    const Utf8Locale locale;
    QByteArray bytes;
    const Writer writer(archive_write_new(), archive_write_free);
    archive_write_set_bytes_per_block(writer.get(), 0);
    const bool packed =
        SetFormat(writer.get(), format, level) &&
        archive_write_open(writer.get(), &bytes, nullptr, AppendToBuffer, nullptr) == ARCHIVE_OK &&
        std::ranges::all_of(entries, [&](const ArchiveEntry& entry) { return WriteEntry(writer.get(), entry); }) &&
        archive_write_close(writer.get()) == ARCHIVE_OK;
    if (!packed)
        return kCannotPack;
    return bytes;
}

Status ZipDirectory(const CString& archivePath, const CString& folder)
{
    if (!QFileInfo(folder).isDir())
        return Failure{u"文件夹“%1”不存在！"_s.arg(folder)};

    std::vector<ArchiveEntry> entries;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo info = walk.nextFileInfo();
        if (info == QFileInfo(archivePath))
            continue;
        const Result<QByteArray> data = info.isDir() ? QByteArray() : ReadFile(info.filePath());
        if (!data)
            return data.Error();
        entries.push_back({QDir(folder).relativeFilePath(info.absoluteFilePath()), *data, info.isDir()});
    }
    std::ranges::sort(entries, {}, &ArchiveEntry::name);

    const Result<QByteArray> bytes = WriteArchive(ArchiveFormat::Zip, entries);
    return bytes ? ReplaceFile(archivePath, *bytes) : bytes.Error();
}

} // namespace toolkit
