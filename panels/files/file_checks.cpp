/*
 * Keeps the check boxes of the file tree as texts in its nodes and makes folders agree with their
 * content. CheckBranch writes a state downwards, then climbs through the folders above, each of
 * which works out its state from its direct children. A node whose text is none of the three
 * states counts as having no box and is passed over.
 */
#include "panels/files/file_checks.h"

#include "host/toolkit/paths.h"
#include "panels/files/file_node.h"

namespace {

// In the order of Qt::CheckState.
const QStringList kStateTexts{u"false"_s, u"Mid"_s, u"true"_s};

void UpdateParentChecks(const KNode& node)
{
    // Ends at the first folder without a box, at the latest the solution's own, or at a fixed one.
    for (KNode* folder = node.GetParent(); GetCheck(*folder) && !IsFixedFolder(*folder); folder = folder->GetParent())
        FollowChildren(*folder);
}

} // namespace

FileKind GetFileKind(const CString& path)
{
    static const QHash<CString, FileKind> kinds{{".gim", FileKind::Package}, {".tif", FileKind::Raster},
                                                {".tiff", FileKind::Raster}, {".tab", FileKind::MapData},
                                                {".shp", FileKind::MapData}, {".asc", FileKind::MapData}};
    // The extension is lowered first, so ".TIF" is a raster too; an unknown one makes a document.
    return kinds.value(toolkit::GetFileExtendName(path).toLower(), FileKind::Document);
}

bool HoldsLayer(const CString& path)
{
    return GetFileKind(path) == FileKind::Raster || toolkit::HasExtension(path, u".shp");
}

std::optional<Qt::CheckState> GetCheck(const KNode& node)
{
    const qsizetype state = kStateTexts.indexOf(node.GetText(file_key::kCheck));
    return state < 0 ? std::nullopt : std::optional(Qt::CheckState(state));
}

void SetCheck(KNode& node, Qt::CheckState state)
{
    node.SetData(file_key::kCheck, kStateTexts[state]);
}

void CheckBranch(KNode& node, bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    SetCheck(node, state);
    for (KNode* below : node.GetAllNode())
        if (GetCheck(*below))
            SetCheck(*below, state);
    UpdateParentChecks(node);
}

bool IsFixedFolder(const KNode& node)
{
    return node.GetText(file_key::kName) == u"Document";
}

void FollowChildren(KNode& folder)
{
    std::optional<Qt::CheckState> common;
    for (const KNode* child : folder.GetNodeList())
        if (const auto state = GetCheck(*child))
            common = !common || common == state ? *state : Qt::PartiallyChecked;
    if (common)
        SetCheck(folder, IsFixedFolder(folder) ? Qt::Checked : *common);
}

std::vector<KNode*> GetLoadableFiles(KNode& node)
{
    std::vector<KNode*> files = IsFolderNode(node) ? node.GetAllNode() : std::vector{&node};
    // Folders carry boxes too, so the box alone does not tell a file.
    std::erase_if(files, [](const KNode* each) { return IsFolderNode(*each) || !GetCheck(*each); });
    return files;
}
