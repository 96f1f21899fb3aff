// The library of score templates and the library of deduction rules, in memory for the whole run of the program. Each
// is loaded from its folder, saved there, and exchanged with other installations as a zip archive.
#pragma once

#include "host/toolkit/archive.h"
#include "scoring/library/level_tree.h"

enum class ScoreLibrary { Templates, Rules };

class CIntellScoreLibStore
{
public:
    /// The levels at which the trees in a library's files begin.
    static constexpr int kTemplateLevel = 0;
    static constexpr int kItemLevel = 1;
    static constexpr int kRuleCatalogLevel = 1;

    static CIntellScoreLibStore& Instance();

    static CString GetKindName(ScoreLibrary kind);
    static CString GetExtension(ScoreLibrary kind);
    static CString GetFolder(ScoreLibrary kind);

    /// Its children are the catalogues, the standard template first.
    KNode& GetRoot(ScoreLibrary kind) { return GetLibrary(kind).root; }

    /// Empties both libraries, as the program finds them at its start.
    void Forget();

    /// Replaces the catalogues by the folder's. A failure names the files that were left out; the others are loaded.
    toolkit::Status Reload(ScoreLibrary kind);

    /// Replaces the files that were loaded, all or none, and keeps whatever else lies in the folder.
    toolkit::Status SaveFolder(ScoreLibrary kind);

    /// Adds the archive's catalogues; a template is named after the archive. A failure changes nothing. `mayClear` is
    /// asked whether the user's own templates shall go first.
    toolkit::Status ImportArchive(const CString& path, ScoreLibrary kind, const std::function<bool()>& mayClear);

    /// `node` is one template, or the root of the rules.
    static toolkit::Status ExportArchive(const CString& path, ScoreLibrary kind, const KNode& node);

private:
    struct Library
    {
        KNode root;
        QStringList loadedFiles; ///< their names in the folder
    };

    Library& GetLibrary(ScoreLibrary kind) { return m_libraries[size_t(kind)]; }
    toolkit::Status MakeRoomForTemplates(const QStringList& names, const std::function<bool()>& mayClear);
    std::vector<toolkit::ArchiveEntry> ToFiles(ScoreLibrary kind);

    std::array<Library, 2> m_libraries;
};
