#include "host/toolkit/archive.h"

#include "host/toolkit/parallel.h"
#include "host/toolkit/paths.h"

#include <QDir>
#include <QDirIterator>

#include <archive.h>
#include <archive_entry.h>

#include <QScopeGuard>

#include <clocale>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <future>
#include <memory>
#include <mutex>

namespace toolkit {
namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Header = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

const Failure kDamaged{u"压缩包已损坏、已加密或格式不受支持！"_s};
const Failure kEncrypted{u"压缩包已加密，无法解压！"_s};
const Failure kUnsupportedMethod{u"压缩包使用了不支持的压缩方法，无法解压！"_s};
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

Result<ArchiveEntry> ReadHeader(QByteArrayView rawName, int fileType, bool isHardLink)
{
    const CString name = DecodeName(rawName);
    const bool isFolder = fileType == AE_IFDIR;
    const bool isFile = fileType == AE_IFREG && !isHardLink;
    if (isFolder && QDir::cleanPath(name) == u".")
        return ArchiveEntry{.isFolder = true};

    const std::optional<CString> rooted = JoinInside(u"/"_s, name);
    if (!rooted || !(isFile || isFolder))
        return Failure{u"压缩包含有不安全的条目“%1”！"_s.arg(name)};
    return ArchiveEntry{.name = rooted->mid(1), .isFolder = isFolder};
}

// Decoding is the part of reading an archive that takes long, and it can only go on in one thread. What the entries
// cost besides, their names and their memory, is paid on a second thread meanwhile: the decoding thread hands over
// names and data in batches, since a small entry is decoded sooner than one thread can wake another.
struct Batch
{
    static constexpr qsizetype kCapacity = 256 << 10;

    struct Record
    {
        bool isHeader;
        qsizetype offset; ///< in `bytes`, of the name or the data
        qsizetype size;
        int fileType = 0;
        bool isHardLink = false;
        qint64 claimedSize = 0;
    };
    enum class End { NotYet, Finished, Damaged, Encrypted, UnsupportedMethod };

    qsizetype Room() const { return qsizetype(bytes.size()) - used; }
    void Clear()
    {
        bytes.resize(kCapacity);
        used = 0;
        records.clear();
        end = End::NotYet;
    }

    std::vector<char> bytes = std::vector<char>(kCapacity); ///< larger only for a name that does not fit
    qsizetype used = 0;
    std::vector<Record> records;
    End end = End::NotYet;
};

class BatchChannel
{
public:
    /// Null once the reader wants no more.
    std::unique_ptr<Batch> TakeEmpty()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopped || !m_empty.empty() || m_made < kBatches; });
        if (m_stopped)
            return nullptr;
        if (m_empty.empty()) {
            ++m_made;
            return std::make_unique<Batch>();
        }
        std::unique_ptr<Batch> batch = std::move(m_empty.back());
        m_empty.pop_back();
        batch->Clear();
        return batch;
    }
    void Send(std::unique_ptr<Batch> batch)
    {
        const std::scoped_lock lock(m_mutex);
        m_full.push_back(std::move(batch));
        m_changed.notify_all();
    }
    /// Null when the decoder ended without saying how, which only an exception makes it do.
    std::unique_ptr<Batch> Receive()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_full.empty() || m_isDecoderGone; });
        if (m_full.empty())
            return nullptr;
        std::unique_ptr<Batch> batch = std::move(m_full.front());
        m_full.pop_front();
        return batch;
    }
    void GiveBack(std::unique_ptr<Batch> batch)
    {
        const std::scoped_lock lock(m_mutex);
        m_empty.push_back(std::move(batch));
        m_changed.notify_all();
    }
    void Stop()
    {
        const std::scoped_lock lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    bool IsStopped()
    {
        const std::scoped_lock lock(m_mutex);
        return m_stopped;
    }
    void DecoderGone()
    {
        const std::scoped_lock lock(m_mutex);
        m_isDecoderGone = true;
        m_changed.notify_all();
    }

private:
    static constexpr int kBatches = 8;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Batch>> m_full;
    std::vector<std::unique_ptr<Batch>> m_empty;
    int m_made = 0;
    bool m_stopped = false;
    bool m_isDecoderGone = false;
};

// Where no second thread can be had, the decoder hands each batch to the reader at once.
class BatchHandOver
{
public:
    using Take = std::function<std::optional<Status>(const Batch&)>;
    explicit BatchHandOver(Take take) : m_take(std::move(take)) {}

    std::unique_ptr<Batch> TakeEmpty()
    {
        if (m_outcome)
            return nullptr;
        if (!m_spare)
            return std::make_unique<Batch>();
        m_spare->Clear();
        return std::move(m_spare);
    }
    void Send(std::unique_ptr<Batch> batch)
    {
        m_outcome = m_take(*batch);
        m_spare = std::move(batch);
    }
    bool IsStopped() const { return m_outcome.has_value(); }
    void DecoderGone() {}
    /// Damaged when the decoder ended without saying how.
    Status Outcome() const { return m_outcome.value_or(kDamaged); }

private:
    Take m_take;
    std::unique_ptr<Batch> m_spare;
    std::optional<Status> m_outcome;
};

// The library says whether it met encryption, in an entry or in the index; an unsupported method or filter it names
// only in its error text. A 7z archive's index holds the methods under a checksum, which is tested first, but a zip's
// method fields have none: a number that it gives no name ("??") is damage. Whatever else fails is taken for damage.
Batch::End FaultOf(archive* reader)
{
    if (archive_read_has_encrypted_entries(reader) > 0)
        return Batch::End::Encrypted;
    const char* error = archive_error_string(reader);
    const QByteArrayView text(error ? error : "");
    const bool isUnsupported =
        (text.contains("codec ID") || text.contains("nsupported") || text.contains("not supported")) &&
        !text.contains(": ?\?)");
    return isUnsupported ? Batch::End::UnsupportedMethod : Batch::End::Damaged;
}

Status FailureOf(Batch::End end)
{
    if (end == Batch::End::Encrypted)
        return kEncrypted;
    return end == Batch::End::UnsupportedMethod ? kUnsupportedMethod : kDamaged;
}

// Runs until the archive ends, fails, or the reader stops the channel: on its own thread with a BatchChannel, or on the
// reader's with a BatchHandOver.
template <class Channel>
void Decode(archive* reader, Channel& channel)
{
    const auto gone = qScopeGuard([&] { channel.DecoderGone(); });
    const Utf8Locale locale;
    std::unique_ptr<Batch> batch = channel.TakeEmpty();
    // False when the reader wants no more.
    const auto makeRoom = [&](qsizetype size) {
        if (batch->Room() < size && batch->used > 0) {
            channel.Send(std::move(batch));
            if (!(batch = channel.TakeEmpty()))
                return false;
        }
        if (batch->Room() < size)
            batch->bytes.resize(size_t(size));
        return true;
    };
    const auto end = [&](Batch::End how) {
        batch->end = how;
        channel.Send(std::move(batch));
    };

    while (batch) {
        archive_entry* header = nullptr;
        const int state = archive_read_next_header(reader, &header);
        if (state == ARCHIVE_EOF)
            return end(Batch::End::Finished);
        if (state < ARCHIVE_WARN)
            return end(FaultOf(reader));

        const char* rawName = archive_entry_pathname(header);
        const QByteArrayView name(rawName ? rawName : "");
        const qsizetype nameSize = name.size();
        if (!makeRoom(nameSize))
            return;
        std::memcpy(batch->bytes.data() + batch->used, name.data(), size_t(nameSize));
        const int fileType = int(archive_entry_filetype(header));
        batch->records.push_back({.isHeader = true,
                                  .offset = batch->used,
                                  .size = nameSize,
                                  .fileType = fileType,
                                  .isHardLink = archive_entry_hardlink(header) != nullptr,
                                  .claimedSize = archive_entry_size(header)});
        batch->used += nameSize;
        if (fileType == AE_IFDIR)
            continue;

        for (;;) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int read = archive_read_data_block(reader, &block, &size, &offset);
            if (read == ARCHIVE_EOF)
                break;
            if (read != ARCHIVE_OK)
                return end(FaultOf(reader));
            for (auto* data = static_cast<const char*>(block); size > 0;) {
                if (batch->Room() == 0 && !makeRoom(1))
                    return;
                const qsizetype piece = std::min(qsizetype(size), batch->Room());
                std::memcpy(batch->bytes.data() + batch->used, data, size_t(piece));
                // Data that goes on in a new batch belongs to the entry of the batch before.
                if (batch->records.empty() || batch->records.back().isHeader)
                    batch->records.push_back({.isHeader = false, .offset = batch->used, .size = 0});
                batch->records.back().size += piece;
                batch->used += piece;
                data += piece;
                size -= size_t(piece);
            }
            if (channel.IsStopped())
                return;
        }
    }
}

// Takes the batches apart into entries, on the reader's thread.
class EntryCollector
{
public:
    EntryCollector(const ArchiveLimits& limits, const std::function<void(ArchiveEntry)>& take)
        : m_limits(limits), m_take(take), m_bytesLeft(limits.maxBytes)
    {
    }

    Status Add(const Batch& batch)
    {
        for (const Batch::Record& record : batch.records) {
            const QByteArrayView bytes(batch.bytes.data() + record.offset, record.size);
            if (Status added = record.isHeader ? Begin(bytes, record) : Append(bytes); !added)
                return added;
        }
        return {};
    }

    void Finish() { Keep(); }

private:
    Status Begin(QByteArrayView name, const Batch::Record& header)
    {
        Keep();
        if (m_taken >= m_limits.maxEntries)
            return kTooLarge;
        Result<ArchiveEntry> entry = ReadHeader(name, header.fileType, header.isHardLink);
        if (!entry)
            return entry.Error();
        m_current = std::move(*entry);
        if (!m_current->isFolder) {
            // The size that a header claims is only a hint: memory is taken as the data really arrive.
            constexpr qint64 kTrustedSize = 16 << 20;
            if (header.claimedSize > m_bytesLeft)
                return kTooLarge;
            m_current->data.reserve(std::clamp<qint64>(header.claimedSize, 0, kTrustedSize));
        }
        return {};
    }

    Status Append(QByteArrayView data)
    {
        if ((m_bytesLeft -= data.size()) < 0)
            return kTooLarge;
        m_current->data.append(data);
        return {};
    }

    void Keep()
    {
        if (m_current && !m_current->name.isEmpty()) {
            m_take(std::move(*m_current));
            ++m_taken;
        }
        m_current.reset();
    }

    const ArchiveLimits& m_limits;
    const std::function<void(ArchiveEntry)>& m_take;
    qint64 m_bytesLeft;
    std::optional<ArchiveEntry> m_current;
    qsizetype m_taken = 0;
};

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
    // Named as a replacement's temporary, the staging is in no listing, and a sweep of left-overs sends what a killed
    // unpack had set aside there to the trash.
    explicit Unpacking(const CString& folder)
        : m_folder(folder), m_folderReady(MakeFolder(QDir::cleanPath(folder))),
          m_staging(std::in_place, WithSeparator(folder)), m_stagingReady(m_folderReady && CreateDirectory(Staging()))
    {
    }
    ~Unpacking()
    {
        for (auto step = m_undo.rbegin(); step != m_undo.rend(); ++step)
            (*step)();
        m_staging.reset();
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
            m_folderReady && m_stagingReady && (entry.isFolder ? MakeFolder(*path) : AddFile(*path, entry.data));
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
    CString ReplacedFolder() const { return WithSeparator(Staging()) + GetFileLogicName(m_folder); }
    const CString& Staging() const { return m_staging->Path(); }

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
    std::optional<HeldTemporary> m_staging;
    bool m_stagingReady;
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
    std::vector<ArchiveEntry> entries;
    const auto keep = [&](ArchiveEntry entry) { entries.push_back(std::move(entry)); };
    if (Status read = ReadArchive(bytes, keep, limits); !read)
        return read.Error();
    return entries;
}

Status ReadArchive(QByteArrayView bytes, const std::function<void(ArchiveEntry)>& take, const ArchiveLimits& limits)
{
    const Utf8Locale locale;
    const Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_7zip(reader.get());
    // The streaming zip reader would take a truncated file for a shorter archive.
    archive_read_support_format_zip_seekable(reader.get());
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    if (bytes.size() == 22 && bytes.startsWith("PK\x05\x06")) // an empty zip, which that reader does not take
        return {};
    // Before a format has taken the archive, the library can say nothing of encryption.
    if (!DetectArchiveFormat(bytes) || archive_read_open_memory(reader.get(), bytes.data(), size_t(bytes.size())))
        return kDamaged;

    EntryCollector entries(limits, take);
    // What a batch makes of the whole read; nothing while it goes on.
    const auto takeBatch = [&](const Batch& batch) -> std::optional<Status> {
        if (limits.isCancelled && limits.isCancelled())
            return kCancelled;
        if (Status added = entries.Add(batch); !added)
            return added;
        if (batch.end == Batch::End::NotYet)
            return std::nullopt;
        if (batch.end != Batch::End::Finished)
            return FailureOf(batch.end);
        entries.Finish();
        return Status();
    };

    BatchChannel channel;
    std::optional<std::future<void>> decoding = StartThread([&] { Decode(reader.get(), channel); });
    if (!decoding) {
        BatchHandOver handOver(takeBatch);
        Decode(reader.get(), handOver);
        return handOver.Outcome();
    }
    // The decoder must be done with the reader and the bytes before either goes.
    const auto joined = qScopeGuard([&] {
        channel.Stop();
        decoding->wait();
    });
    for (;;) {
        std::unique_ptr<Batch> batch = channel.Receive();
        if (!batch)
            return kDamaged;
        if (std::optional<Status> over = takeBatch(*batch))
            return *over;
        channel.GiveBack(std::move(batch));
    }
}

Result<std::vector<ArchiveEntry>> ReadArchiveFile(const CString& path, const ArchiveLimits& limits)
{
    const Result<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return bytes.Error();
    return ReadArchive(*bytes, limits);
}

std::optional<ArchiveFault> ArchiveFaultOf(const Status& read)
{
    const CString reason = read.Reason();
    if (reason == kEncrypted.reason)
        return ArchiveFault::Encrypted;
    if (reason == kUnsupportedMethod.reason)
        return ArchiveFault::UnsupportedMethod;
    return reason == kDamaged.reason ? std::optional(ArchiveFault::Damaged) : std::nullopt;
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
