/*
 * Reads the solution's folder from the top down and settles the check boxes from the bottom up.
 * AddFolder and AddEntry call each other level by level; a file takes its tick from what is shown
 * at the moment, and a folder follows its children once they are all there. Place travels down
 * with the calls and tells whether the entry lies in an open project, which affects what is
 * skipped and how boxes are set.
 */
#include "panels/files/file_tree.h"

#include "host/gis_view/terrain_tools.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"
#include "panels/files/file_checks.h"
#include "panels/files/file_node.h"
#include "terrain/layers/terrain_manager_tool.h"

#include <QDir>

using namespace toolkit;

namespace {

enum class Place { Project, Elsewhere };

/// Files before folders, each in name order; hidden ones too.
QFileInfoList ListFolder(const CString& folder)
{
    // Without NoDotAndDotDot the listing would hold the folder itself and its parent, and reading
    // them as subfolders would not end.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::DirsLast | QDir::IgnoreCase);
}

bool HoldsLoadCases(const QFileInfo& entry)
{
    const CString name = u"工况设置"_s;
    // A folder needs only to contain the name, a file has to match it in full: a folder "工况设置2" is
    // left out, a file "工况设置.xml" is not.
    return entry.isDir() ? entry.fileName().contains(name) : entry.fileName() == name;
}

/// Hidden files and the program's own files are left out of the folders; a hidden folder is shown, unless it is a
/// temporary of the program's.
bool IsSkipped(const QFileInfo& entry, Place place)
{
    const CString name = entry.fileName();
    if (name == u"cache_dir" || name == u"项目工程列表配置.xml" || IsTemporary(entry.filePath()))
        return true;
    return !entry.isDir() && (entry.isHidden() || HasExtension(name, u".ini") ||
                              (place == Place::Project && HasExtension(name, u".xmdx")));
}

class CFileTreeBuilder
{
public:
    explicit CFileTreeBuilder(const CSolution& solution) : m_solution(solution) {}

    void AddFolder(KNode& parent, const CString& path, Place place) const
    {
        KNode& node = AddFolderNode(parent, path);
        for (const QFileInfo& entry : ListFolder(path))
            if (!IsSkipped(entry, place))
                AddEntry(node, entry, place);
        // Runs after the loop because it reads the children's boxes. Outside the projects a
        // "Document" folder gets no box; inside one it gets a ticked box if it holds any.
        if (place == Place::Project || !IsFixedFolder(node))
            FollowChildren(node);
    }

    void AddEntry(KNode& parent, const QFileInfo& entry, Place place) const
    {
        if (HoldsLoadCases(entry))
            return;
        // The parent's path ends with a separator, so "a/b/" and "c.gim" give "a/b/c.gim".
        const CString path = parent.GetText(file_key::kPath) + entry.fileName();
        if (!entry.isDir())
            AddFile(parent, path, place);
        else if (entry.isSymLink())
            AddFolderNode(parent, path);
        else
            AddFolder(parent, path, place);
    }

private:
    void AddFile(KNode& parent, const CString& path, Place place) const
    {
        KNode& node = AddFileNode(parent, path);
        if (const FileKind kind = GetFileKind(path); kind != FileKind::Document)
            SetCheck(node, IsShown(kind, path, place) ? Qt::Checked : Qt::Unchecked);
    }

    bool IsShown(FileKind kind, const CString& path, Place place) const
    {
        // The order matters: a layer known to the terrain manager answers with its own state, and
        // only other rasters and shapefiles ask whether they are loaded. The remaining map data,
        // .tab and .asc, counts as shown inside a project and not elsewhere. A package follows its
        // item and is unticked without one.
        if (const KNode* layer = CTerrainManagerTool::Instance().FindLayerOfFile(path))
            return GetShowState(*layer) == Qt::Checked;
        if (HoldsLayer(path))
            return CBusinessCommonTools::IsLayerLoaded(path);
        if (kind != FileKind::Package)
            return place == Place::Project;
        const IGim* item = FindGimOfPath(m_solution, path);
        return item && item->IsVisible();
    }

    // A reference, so the solution has to outlive the builder.
    const CSolution& m_solution;
};

} // namespace

void BuildProjectTree(const CSolution& solution, KNode& root)
{
    const CFileTreeBuilder builder(solution);
    KNode& node = AddFolderNode(root, solution.GetFolder());
    for (const CProject* project : solution.GetProjects())
        if (QFileInfo(project->GetFolder()).isDir())
            builder.AddFolder(node, project->GetFolder(), Place::Project);
    if (!solution.IsMultiProject())
        return;

    QFileInfoList entries = ListFolder(solution.GetFolder());
    // ListFolder puts files first; here folders move to the front, and a stable partition keeps
    // the name order within both groups.
    std::ranges::stable_partition(entries, &QFileInfo::isDir);
    for (const QFileInfo& entry : entries)
        if (!IsSkipped(entry, Place::Elsewhere) &&
            !FindProjectOfPath(solution, WithSeparator(solution.GetFolder() + entry.fileName())))
            builder.AddEntry(node, entry, Place::Elsewhere);
}

CProject* FindProjectOfPath(const CSolution& solution, const CString& path)
{
    for (CProject* project : solution.GetProjects())
        if (path.startsWith(project->GetFolder()))
            return project;
    return nullptr;
}

IGim* FindGimOfPath(const CSolution& solution, const CString& path)
{
    const std::vector<IGim*> items = solution.GetGims();
    // Compares the whole path as text, so it must be spelled as the item spells it.
    const auto found = std::ranges::find(items, path, &IGim::GetPath);
    return found == items.end() ? nullptr : *found;
}
