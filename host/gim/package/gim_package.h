// A GIM package, unpacked in memory. It never changes, so any number of threads may share one.
#pragma once

#include "host/gim/package/gim_header.h"
#include "host/toolkit/archive.h"

#include <QHash>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace qmr::gim {

enum class GimFolder { Cbm, Dev, Phm, Mod };

class CGimPackage
{
public:
    /// From an entry's path ("CBM\project.cbm") to its bytes.
    using Entries = std::map<CString, QByteArray>;
    using Entry = Entries::value_type;
    using Ptr = std::shared_ptr<const CGimPackage>;

    CGimPackage() : CGimPackage({}, {}) {}
    CGimPackage(QByteArray headerBytes, std::vector<toolkit::ArchiveEntry> entries);
    Q_DISABLE_COPY_MOVE(CGimPackage)

    static toolkit::Result<Ptr> Open(const CString& path, const toolkit::ArchiveLimits& limits = {});
    static toolkit::Result<Ptr> FromBytes(QByteArrayView file, const toolkit::ArchiveLimits& limits = {});

    GimHeader GetHeader() const { return GimHeader::FromBytes(m_headerBytes); }
    const Entries& GetEntries() const { return m_entries; }
    /// The folder's name as the archive spells it: "CBM" or "Cbm".
    const CString& GetFolder(GimFolder folder) const { return m_folders[size_t(folder)]; }

    /// The entry with exactly this path, or null.
    const QByteArray* FindFileData(const CString& path) const;
    /// The entry that a reference means, although its case may be off; null when there is none.
    const Entry* Resolve(GimFolder folder, const CString& name) const;

    /// The bytes of a .gim file with this package's header and entries, some of them replaced.
    toolkit::Result<QByteArray> ToBytes(const Entries& replacements = {}) const;

private:
    /// The same path again replaces the entry.
    void Add(toolkit::ArchiveEntry entry);
    void LearnFolderSpellings();
    void IndexFoldedNames() const;

    QByteArray m_headerBytes;
    Entries m_entries;
    QHash<QStringView, const QByteArray*> m_byPath;
    std::array<CString, 4> m_folders{u"CBM"_s, u"DEV"_s, u"PHM"_s, u"MOD"_s};
    // Only the parser needs it; a check of the package should not pay for it.
    mutable std::once_flag m_foldedNamesIndexed;
    mutable std::array<QHash<CString, const Entry*>, 4> m_byFoldedName;
};

} // namespace qmr::gim
