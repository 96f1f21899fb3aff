// Puts GIM packages together, entry by entry: tiny ones for tests, and the samples.
#pragma once

#include "host/gim/gim_keys.h"
#include "host/gim/package/gim_package.h"

#include <osg/Matrixd>

namespace test_support {

/// The lines of an entry.
struct EntryText
{
    QStringList lines;

    EntryText() = default;
    EntryText(std::initializer_list<CString> initial) : lines(initial) {}

    EntryText& Set(const CString& key, const CString& value);
    /// "SECTIONS.NUM=2", "SECTION0=…", "SECTION1=…".
    EntryText& List(const CString& key, const QStringList& values, const CString& countKey = {});
    /// A line of a family.
    EntryText& Attribute(const CString& english, const CString& chinese, const CString& value);
};

CString MatrixText(const osg::Matrixd& matrix = {});

class CPackageBuilder
{
public:
    /// The header is complete and valid. A line's folders are spelt "Cbm", a substation's "CBM".
    explicit CPackageBuilder(GimRootType kind);

    GimRootType Kind() const { return m_kind; }
    qmr::gim::GimHeader& Header() { return m_header; }

    /// Adds or replaces an entry and returns its bare name. A name is either a path ("DEV/a.fam") or a bare name,
    /// which goes to the folder of its extension (.fam to CBM, .ifc to DEV). "*" in it becomes a GUID, the same in
    /// every run.
    CString Add(const CString& name, const EntryText& text);
    CString AddBytes(const CString& name, QByteArray bytes);
    void Remove(const CString& name);
    /// By their paths in the archive, with "/".
    std::map<CString, QByteArray>& Entries() { return m_entries; }

    /// The package as if it had been written and opened again.
    qmr::gim::CGimPackage::Ptr Build() const;
    /// The bytes of the .gim file; `level` runs from 0 (fastest) to 9.
    QByteArray ToBytes(int level = 1) const;
    toolkit::Status Write(const CString& path, int level = 1) const;
    /// The bytes of the .gim file, its archive packed by the 7z command with these switches, as other writers may pack
    /// it: with a password ("-psecret"), with its index encrypted too ("-mhe=on"), with another method
    /// ("-m0=Deflate64").
    QByteArray ToBytesBy7z(const QStringList& switches) const;

private:
    CString PathOf(const CString& name) const;
    std::vector<toolkit::ArchiveEntry> ArchiveEntries() const;

    GimRootType m_kind;
    qmr::gim::GimHeader m_header;
    std::map<CString, QByteArray> m_entries;
    int m_guidCount = 0;
};

} // namespace test_support
