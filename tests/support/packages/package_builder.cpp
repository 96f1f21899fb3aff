/*
 * Assembles a GIM package in memory as a map from archive path to bytes, then hands it out as an
 * opened package, as file bytes or as a file on disk. EntryText gathers key=value lines through
 * chained calls; Add turns them into bytes and passes them to AddBytes. Adding and removing both
 * go through PathOf, so they agree on the path. The outputs join the current header to the entries
 * and leave the builder as it was, so more can be added afterwards.
 */
#include "tests/support/packages/package_builder.h"

#include "host/toolkit/paths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace test_support {

// Appends without looking for the key, so setting a key twice leaves two lines, in the order of
// the calls.
EntryText& EntryText::Set(const CString& key, const CString& value)
{
    lines.append(key + u'=' + value);
    return *this;
}

EntryText& EntryText::List(const CString& key, const QStringList& values, const CString& countKey)
{
    // The count comes before the items, and an empty list still writes a count of 0.
    Set(countKey.isEmpty() ? key + u"S.NUM"_s : countKey, CString::number(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        Set(key + CString::number(i), values[i]);
    return *this;
}

EntryText& EntryText::Attribute(const CString& english, const CString& chinese, const CString& value)
{
    return Set(english, chinese + u'=' + value);
}

CString MatrixText(const osg::Matrixd& matrix)
{
    QStringList numbers;
    // OSG keeps the translation in the last four numbers, so a move by (1, 2, 3) ends in 1,2,3,1.
    // Rounding noise from rotations, and minus zero, become a plain 0.
    for (const double number : std::span(matrix.ptr(), 16))
        numbers.append(CString::number(std::abs(number) < 1e-12 ? 0 : number, 'g', 9));
    return numbers.join(u',');
}

CPackageBuilder::CPackageBuilder(GimRootType kind)
    : m_kind(kind), m_header{kind == GimRootType::Line ? gim_file_type::kLine : gim_file_type::kSubstation,
                             u"示例工程"_s,
                             u"张工"_s,
                             u"示例电力设计院"_s,
                             u"Brindlex"_s,
                             u"2024-05-20 09:30"_s,
                             u"1"_s,
                             u"0"_s,
                             u"1"_s,
                             u"0"_s}
{
}

CString CPackageBuilder::Add(const CString& name, const EntryText& text)
{
    return AddBytes(name, (text.lines.join(u"\r\n") + u"\r\n"_s).toUtf8());
}

CString CPackageBuilder::AddBytes(const CString& name, QByteArray bytes)
{
    CString path = PathOf(name);
    if (path.contains(u'*')) {
        // The GUID is derived from the file type and a running count, so it depends on how many
        // starred names came before: a new one in the middle renames those after it.
        const QUuid guid = QUuid::createUuidV5(QUuid(), m_header.fileType + CString::number(++m_guidCount));
        path.replace(u'*', guid.toString(QUuid::WithoutBraces));
    }
    m_entries[path] = std::move(bytes);
    return toolkit::GetFileLogicName(path);
}

void CPackageBuilder::Remove(const CString& name)
{
    m_entries.erase(PathOf(name));
}

qmr::gim::CGimPackage::Ptr CPackageBuilder::Build() const
{
    return std::make_shared<const qmr::gim::CGimPackage>(m_header.ToBytes(), ArchiveEntries());
}

QByteArray CPackageBuilder::ToBytes(int level) const
{
    const auto archive = toolkit::WriteArchive(toolkit::ArchiveFormat::SevenZip, ArchiveEntries(), level);
    if (!archive)
        qFatal("%s", qUtf8Printable(archive.Reason()));
    return m_header.ToBytes() + *archive;
}

toolkit::Status CPackageBuilder::Write(const CString& path, int level) const
{
    return toolkit::ReplaceFile(path, ToBytes(level), toolkit::OldFile::Discard);
}

QByteArray CPackageBuilder::ToBytesBy7z(const QStringList& switches) const
{
    const QTemporaryDir folder;
    const CString content = folder.filePath(u"content"_s);
    // Outside the content folder, or 7z would meet its own output while packing.
    const CString archive = folder.filePath(u"a.7z"_s);
    if (const toolkit::Status unpacked = toolkit::UnpackEntries(ArchiveEntries(), content); !unpacked)
        qFatal("%s", qUtf8Printable(unpacked.Reason()));
    QProcess packer;
    // 7z stores paths relative to this folder, which gives DEV/a.fam instead of the temporary
    // path.
    packer.setWorkingDirectory(content);
    packer.start(u"7z"_s, QStringList{u"a"_s, u"-bso0"_s, u"-bsp0"_s} + switches + QStringList{archive, u"."_s});
    if (!packer.waitForFinished(-1) || packer.exitStatus() != QProcess::NormalExit || packer.exitCode() != 0)
        qFatal("7z: %s", packer.readAllStandardError().constData());
    const auto bytes = toolkit::ReadFile(archive);
    if (!bytes)
        qFatal("%s", qUtf8Printable(bytes.Reason()));
    return m_header.ToBytes() + *bytes;
}

CString CPackageBuilder::PathOf(const CString& name) const
{
    static const std::map<CString, CString> folders{{u".dev"_s, u"DEV"_s},
                                                    {u".ifc"_s, u"DEV"_s},
                                                    {u".phm"_s, u"PHM"_s},
                                                    {u".mod"_s, u"MOD"_s},
                                                    {u".stl"_s, u"MOD"_s}};
    // Only the last folder of a path counts; a bare name has none and goes by its extension.
    CString folder = name.section(u'/', -2, -2);
    if (folder.isEmpty()) {
        const auto known = folders.find(toolkit::GetFileExtendName(name).toLower());
        folder = known == folders.end() ? u"CBM"_s : known->second;
    }
    // A folder given in the name is respelt too: DEV/a.fam is stored as Dev/a.fam.
    if (m_kind == GimRootType::Line)
        folder = folder.left(1) + folder.mid(1).toLower();
    return folder + u'/' + name.section(u'/', -1);
}

std::vector<toolkit::ArchiveEntry> CPackageBuilder::ArchiveEntries() const
{
    std::vector<toolkit::ArchiveEntry> entries;
    for (const auto& [path, data] : m_entries)
        entries.push_back({path, data});
    return entries;
}

} // namespace test_support
