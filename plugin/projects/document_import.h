// Copies a file or folder into the folder of a solution or project. It asks about names that are taken, unpacks an
// archive beside its copy, and keeps out GIM packages that do not fit the project.
#pragma once

#include "host/toolkit/archive.h"
#include "plugin/projects/project_list.h"

class CDocumentImport
{
public:
    explicit CDocumentImport(const CXmlElement& entry) : m_entry(entry), m_target(GetProjectFolder(entry)) {}

    /// Tells the user what failed or was refused.
    void Import(const CString& source);

private:
    enum class Clash { Replace, KeepBoth, GiveUp };

    Clash SettleFolderClash(const CString& name) const;
    Clash SettleFileClash(const CString& name) const;
    std::optional<CString> PathFor(Clash clash, const CString& base, const CString& extension) const;

    void ImportFolder(const CString& source);
    void ImportFile(const CString& source);
    toolkit::Status CheckImportedGims(const CString& copy, const CString& replaced);
    toolkit::Status UnpackArchive(const CString& archive);
    bool Refuses(const CString& path) { return Refuses(m_entry, path); }
    bool Refuses(const CXmlElement& owner, const CString& path);
    bool Refuses(const toolkit::ArchiveEntry& entry);
    const CXmlElement& OwnerOf(const CString& path) const;

    const CXmlElement& m_entry;
    CString m_target;
    CString m_refusals;
};
