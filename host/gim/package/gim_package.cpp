#include "host/gim/package/gim_package.h"

namespace qmr::gim {
namespace {

// Whether the cut falls in the start header or further on, a download cut off reads alike. A package that is whole but
// locked, or packed with a method that the reader lacks, would be fetched again in vain: it says so instead.
const toolkit::Failure kDamagedArchive{kDamagedArchiveText.toString()};
const toolkit::Failure kEncryptedArchive{u"GIM包中的7z压缩数据已加密，无法读取，请使用未设密码的GIM包。"_s};
const toolkit::Failure kUnsupportedMethod{
    u"GIM包中的7z压缩数据使用了不支持的压缩方法，无法读取，请使用常规压缩方法重新生成GIM包。"_s};

toolkit::Failure Explained(const toolkit::Status& read)
{
    const std::optional<toolkit::ArchiveFault> fault = toolkit::ArchiveFaultOf(read);
    if (!fault)
        return read.Error();
    switch (*fault) {
    case toolkit::ArchiveFault::Encrypted:
        return kEncryptedArchive;
    case toolkit::ArchiveFault::UnsupportedMethod:
        return kUnsupportedMethod;
    case toolkit::ArchiveFault::Damaged:
        break;
    }
    return kDamagedArchive;
}

/// The folder that holds the entry directly, or -1.
qsizetype FolderIndexOf(QStringView path, const std::array<CString, 4>& folders)
{
    for (size_t folder = 0; folder < folders.size(); ++folder) {
        const qsizetype length = folders[folder].size();
        if (path.indexOf(u'\\') == length && path.startsWith(folders[folder], Qt::CaseInsensitive))
            return qsizetype(folder);
    }
    return -1;
}

} // namespace

CGimPackage::CGimPackage(QByteArray headerBytes, std::vector<toolkit::ArchiveEntry> entries)
    : m_headerBytes(std::move(headerBytes))
{
    for (toolkit::ArchiveEntry& entry : entries)
        Add(std::move(entry));
    LearnFolderSpellings();
}

void CGimPackage::Add(toolkit::ArchiveEntry entry)
{
    if (entry.isFolder)
        return;
    const auto added =
        m_entries.insert_or_assign(m_entries.end(), std::move(entry.name.replace(u'/', u'\\')), std::move(entry.data));
    m_byPath.insert(added->first, &added->second);
}

// As the first entry in each folder spells it.
void CGimPackage::LearnFolderSpellings()
{
    std::array<bool, 4> isSpellingKnown{};
    for (auto entry = m_entries.begin();
         entry != m_entries.end() && !std::ranges::all_of(isSpellingKnown, std::identity()); ++entry) {
        const QStringView path = entry->first;
        const qsizetype folder = FolderIndexOf(path, m_folders);
        if (folder >= 0 && !std::exchange(isSpellingKnown[folder], true))
            m_folders[folder] = path.first(m_folders[folder].size()).toString();
    }
}

void CGimPackage::IndexFoldedNames() const
{
    for (const Entry& entry : m_entries) {
        const QStringView path = entry.first;
        if (const qsizetype folder = FolderIndexOf(path, m_folders); folder >= 0)
            m_byFoldedName[folder].insert(path.sliced(m_folders[folder].size() + 1).toString().toLower(), &entry);
    }
}

toolkit::Result<CGimPackage::Ptr> CGimPackage::Open(const CString& path, const toolkit::ArchiveLimits& limits)
{
    const auto file = toolkit::ReadFile(path);
    if (!file)
        return file.Error();
    return FromBytes(*file, limits);
}

toolkit::Result<CGimPackage::Ptr> CGimPackage::FromBytes(QByteArrayView file, const toolkit::ArchiveLimits& limits)
{
    const auto offset = FindArchiveOffset(file);
    if (!offset && HasArchiveSignature(file))
        return kDamagedArchive;
    if (!offset)
        return toolkit::Failure{u"文件不是GIM包：其中没有7z压缩数据。"_s};
    // Entries are filed as they come, while the archive is still being decoded.
    using ArchiveEntries = std::vector<toolkit::ArchiveEntry>;
    auto package = std::make_shared<CGimPackage>(file.first(*offset).toByteArray(), ArchiveEntries());
    const auto fileEntry = [&](toolkit::ArchiveEntry entry) { package->Add(std::move(entry)); };
    if (const toolkit::Status read = toolkit::ReadArchive(file.sliced(*offset), fileEntry, limits); !read)
        return Explained(read);
    package->LearnFolderSpellings();
    return Ptr(std::move(package));
}

const QByteArray* CGimPackage::FindFileData(const CString& path) const
{
    return m_byPath.value(path);
}

const CGimPackage::Entry* CGimPackage::Resolve(GimFolder folder, const CString& name) const
{
    std::call_once(m_foldedNamesIndexed, &CGimPackage::IndexFoldedNames, this);
    const Entry* entry = m_byFoldedName[size_t(folder)].value(name.toLower());
    if (!entry || entry->first.endsWith(name))
        return entry;
    // Two entries may differ only in case; then the exact one is meant.
    const auto exact = m_entries.find(GetFolder(folder) + u'\\' + name);
    return exact == m_entries.end() ? entry : &*exact;
}

toolkit::Result<QByteArray> CGimPackage::ToBytes(const Entries& replacements) const
{
    std::vector<toolkit::ArchiveEntry> entries;
    for (const auto& [path, data] : m_entries) {
        const auto replacement = replacements.find(path);
        entries.push_back(
            {CString(path).replace(u'\\', u'/'), replacement == replacements.end() ? data : replacement->second});
    }
    constexpr int kLevel = 3;
    const auto archive = toolkit::WriteArchive(toolkit::ArchiveFormat::SevenZip, entries, kLevel);
    if (!archive)
        return archive.Error();

    // The reserved bytes are cleared, since they may hold the size of the old archive.
    constexpr qsizetype kFieldBytes = 768;
    return m_headerBytes.left(kFieldBytes).leftJustified(GimHeader::kSize, '\0') + *archive;
}

} // namespace qmr::gim
