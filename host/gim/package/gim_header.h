// The ten text fields in front of a package's archive, and what can be learnt of a package without unpacking it.
#pragma once

#include "host/toolkit/result.h"

namespace qmr::gim {

struct GimHeader
{
    static constexpr qsizetype kSize = 776;

    CString fileType;
    CString fileName;
    CString designer;
    CString organisation;
    CString software;
    CString time;
    CString softwareMajor;
    CString softwareMinor;
    CString standardMajor;
    CString standardMinor;

    /// All fields are empty for a bare archive.
    static GimHeader FromBytes(QByteArrayView file);
    /// kSize bytes. A text that is too long is cut between two characters.
    QByteArray ToBytes() const;
};

/// The first bytes of a 7z archive.
inline constexpr QByteArrayView kArchiveSignature = "7z\xBC\xAF\x27\x1C";

/// Where the 7z archive begins in the bytes of a package: at the first place, of those that the format knows and then
/// of any in the first 4 KiB, where a start header stands whose checksum holds.
std::optional<qsizetype> FindArchiveOffset(QByteArrayView file);
/// Whether the archive's signature stands where the format puts it, whether or not a sound archive follows.
bool HasArchiveSignature(QByteArrayView file);
/// Whether the signature stands there but no start header whose checksum holds, as in a download cut off early.
bool IsArchiveStartDamaged(QByteArrayView file);
/// What a package whose archive is damaged or cut short says, wherever that is found.
inline constexpr QStringView kDamagedArchiveText = u"GIM包中的7z压缩数据已损坏或不完整。";
/// Enough of a package's beginning for the header and FindArchiveOffset.
QByteArray ReadPackageBeginning(const CString& path);

/// These two read only the beginning of the file.
GimHeader ReadGimHeader(const CString& path);
bool IsSevenZipFile(const CString& path);

/// A hash of the file's content, in hexadecimal digits.
toolkit::Result<CString> GetIdentityKey(const CString& path);

} // namespace qmr::gim
