/*
 * Reads the document lists of all projects once, in the constructor, into a map from entry name to
 * path. Whether a file exists is checked only when a tree is built, so a listed document that
 * turns up later appears without a new reading.
 */
#include "panels/property_band/linked_documents.h"

#include "host/toolkit/paths.h"
#include "panels/files/file_node.h"

#include <QFileInfo>

using namespace toolkit;

namespace {

// Adds missing parents first. With the top "D:/S/", the folder "D:/S/a/b/" leads to nodes for
// "D:/S/", "D:/S/a/" and "D:/S/a/b/". The recursion ends at a known folder or at a path no longer
// than the top, which goes directly under the root.
KNode& FindOrAddFolder(KNode& root, const CString& topFolder, const CString& folder)
{
    if (KNode* known = FindNodeByPath(root, folder))
        return *known;
    const bool isTop = folder.size() <= topFolder.size();
    return AddFolderNode(isTop ? root : FindOrAddFolder(root, topFolder, GetFileDirectory(folder.chopped(1))), folder);
}

} // namespace

CLinkedDocuments::CLinkedDocuments(const CSolution& solution) : m_solutionFolder(solution.GetFolder())
{
    for (const CProject* project : solution.GetProjects())
        ReadDocList(project->GetFolder());
}

void CLinkedDocuments::ReadDocList(const CString& projectFolder)
{
    const QStringList files = ReadDirectory(projectFolder, Depth::Children, u"DOCLIST.INI"_s);
    if (files.isEmpty())
        return;
    const Result<QByteArray> content = ReadFile(files.front());
    if (!content)
        return;
    // The encoding is not guessed: "图纸" in GB18030 is also valid UTF-8.
    for (const CString& line : FromAnsi(*content).split(u'\n')) {
        // A line needs exactly one equals sign, so "a=b=c" is skipped. Trimming also removes the
        // carriage return that the split at line feeds leaves.
        const QStringList parts = line.split(u'=');
        if (const auto path = parts.size() == 2 ? JoinInside(projectFolder, parts[1].trimmed()) : std::nullopt)
            m_paths.emplace(parts[0].trimmed().toLower(), *path);
    }
}

void CLinkedDocuments::BuildDocTree(const CString& entryName, KNode& root) const
{
    const auto [first, last] = m_paths.equal_range(entryName.toLower());
    for (const auto& [name, path] : std::ranges::subrange(first, last))
        if (QFileInfo(path).isFile() && !FindNodeByPath(root, path))
            AddFileNode(FindOrAddFolder(root, m_solutionFolder, GetFileDirectory(path)), path);
}
