// 7z, zip and rar archives, in memory and on disk.
#pragma once

#include "host/toolkit/files.h"

#include <functional>
#include <optional>
#include <vector>

namespace toolkit {

enum class ArchiveFormat { SevenZip, Zip, Rar };

struct ArchiveEntry
{
    CString name; ///< relative, with "/" between its parts
    QByteArray data;
    bool isFolder = false;
};

struct ArchiveLimits
{
    qint64 maxBytes = qint64(4) << 30; ///< of all entries together, unpacked
    qsizetype maxEntries = 1'000'000;
    std::function<bool()> isCancelled; ///< polled while unpacking
};

/// The format whose signature the bytes begin with.
std::optional<ArchiveFormat> DetectArchiveFormat(QByteArrayView bytes);

/// Unpacks into memory, in the archive's order. Fails as a whole on damage, on a link, on a name that is absolute or
/// climbs with "..", and beyond the limits.
Result<std::vector<ArchiveEntry>> ReadArchive(QByteArrayView bytes, const ArchiveLimits& limits = {});
/// The same, handing each entry over as soon as it is whole. After a failure, what was handed over is no archive.
Status ReadArchive(QByteArrayView bytes, const std::function<void(ArchiveEntry)>& take,
                   const ArchiveLimits& limits = {});
Result<std::vector<ArchiveEntry>> ReadArchiveFile(const CString& path, const ArchiveLimits& limits = {});
/// How ReadArchive failed on the archive's bytes.
enum class ArchiveFault {
    Damaged,           ///< also cut short, or of no known format
    Encrypted,         ///< an entry or the index
    UnsupportedMethod, ///< a compression method or filter that the reader lacks
};
/// Nothing for a success, or a failure beyond a limit, on a cancel or on an unsafe entry. A caller that knows what the
/// archive is can say it better than ReadArchive's own reason.
std::optional<ArchiveFault> ArchiveFaultOf(const Status& read);

/// Writes entries below a folder; files that they replace go to the trash. On failure nothing has changed.
Status UnpackEntries(const std::vector<ArchiveEntry>& entries, const CString& folder);
Status UnpackArchiveFile(const CString& path, const CString& folder, const ArchiveLimits& limits = {});

/// Packs as 7z or zip. `level` runs from 0 (fastest) to 9 (smallest).
Result<QByteArray> WriteArchive(ArchiveFormat format, const std::vector<ArchiveEntry>& entries, int level = 5);

/// Zips the content of a folder, leaving out links and the archive itself.
Status ZipDirectory(const CString& archivePath, const CString& folder);

} // namespace toolkit
