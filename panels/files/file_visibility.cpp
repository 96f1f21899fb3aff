/*
 * Carries a change of a check box through to the packages and layers behind it. ToggleCheck
 * collects the files, has them all approved, closes an open dialog if packages are concerned, and
 * only then changes boxes, packages and layers, in this order. The boxes come before the layers
 * because a layer that fails takes its tick back. FollowPackageVisibility serves the other
 * direction, where a package's visibility changed first.
 */
#include "panels/files/file_visibility.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/business/update_services.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gis_view/terrain_tools.h"
#include "host/views/tools/sel_tool_manager.h"
#include "panels/files/file_checks.h"
#include "panels/files/file_node.h"
#include "panels/files/file_tree.h"
#include "panels/files/shelter_dlg.h"
#include "panels/property_band/property_band_dlg.h"
#include "terrain/layers/terrain_manage_dlg.h"
#include "terrain/layers/terrain_manager_tool.h"

namespace {

// Answers false so that a check can give its message and its result in one expression.
bool Refuse(const CString& reason)
{
    ShowMessage(reason, u"提示："_s, MessageIcon::Warning);
    return false;
}

bool CanLoadFile(const CSolution& solution, const CString& path)
{
    const FileKind kind = GetFileKind(path);
    const CProject* project = FindProjectOfPath(solution, path);
    if (!project)
        return kind == FileKind::Raster || Refuse(u"无法加载，请导入到相应的工程中"_s);
    if (kind != FileKind::Package)
        return true;
    // A package that could not be parsed stays unloaded for good, and must not lock its folder.
    const IGim* item = FindGimOfPath(solution, path);
    // Refused only while the task queue is still at work; once it is done, an unloaded package no
    // longer stands in the way.
    if (item && !item->IsLoaded() && !ITasksManager::Inst(kSolutionTaskQueue).IsDone())
        return Refuse(u"正在加载"_s);
    return !project->GetGims().empty();
}

std::vector<IGim*> ItemsAmong(const CSolution& solution, const QStringList& paths)
{
    // Starts from the solution's items, so a package file without an item drops out here.
    std::vector<IGim*> items = solution.GetGims();
    std::erase_if(items, [&](const IGim* item) { return !paths.contains(item->GetPath()); });
    return items;
}

void SetPackagesVisible(const std::vector<IGim*>& items, bool show)
{
    if (items.empty())
        return;
    // The names are collected first, so the services are called once for the whole group and not
    // for each package.
    QStringList names;
    for (IGim* item : items) {
        item->SetVisible(show);
        names.append(item->GetName());
    }
    CPropertyBandDlg::GetInstance().ClearBand();
    CallService(&IUpdateModelStructure::AddParsedFiles, names);
    CallService(&ICommandListenerManager::NotifyListeners);
}

/// A file that cannot be shown loses its tick. Gives the reasons.
QStringList SetLayersVisible(const KNode& root, QStringList paths, bool show)
{
    // The list is a copy of the caller's and can be cut down to rasters and shapefiles.
    paths.removeIf(std::not_fn(HoldsLayer));
    if (paths.isEmpty())
        return {};

    // Lives until the function returns, the refresh of the layer tree included; with no layer to
    // change it is not made.
    const CShelterDlg cover;
    CTerrainManagerTool& terrain = CTerrainManagerTool::Instance();
    QStringList failures;
    for (const CString& path : paths) {
        if (KNode* layer = terrain.FindLayerOfFile(path)) {
            terrain.SetShown(*layer, show);
        } else if (const toolkit::Status updated = CBusinessCommonTools::UpdateLayer(path, show); !updated) {
            failures.append(updated.Reason());
            if (KNode* file = FindNodeByPath(root, path))
                CheckBranch(*file, false);
        }
    }
    CTerrainManageDlg::GetInstance().RefreshLayerTree();
    CPropertyBandDlg::GetInstance().ClearBand();
    return failures;
}

} // namespace

void ToggleCheck(const CSolution& solution, KNode& root, KNode& node)
{
    // The box is tested first: the solution's own node has none and returns before its parent
    // matters.
    if (!GetCheck(node) || IsFixedFolder(*node.GetParent()))
        return;
    // A partly ticked folder counts as shown, so a click on it hides everything below; the next
    // click shows it all.
    const bool show = GetCheck(node) == Qt::Unchecked;
    QStringList paths;
    for (const KNode* file : GetLoadableFiles(node))
        paths.append(file->GetText(file_key::kPath));
    // Stops at the first refusal, so there is at most one message, and a single refused file
    // leaves the whole branch unchanged.
    if (!std::ranges::all_of(paths, std::bind_front(CanLoadFile, std::cref(solution))))
        return;
    const std::vector<IGim*> items = ItemsAmong(solution, paths);

    // Copied before a dialog closes, because the node may be gone after that; from here on the
    // node is looked up by its path.
    const CString path = node.GetText(file_key::kPath);
    // When the dialog stays open, the click ends before any box or model has changed.
    if (!items.empty() && !CDlgMgrTool::CloseDialog())
        return;
    // A dialog may have had the tree rebuilt as it closed.
    if (KNode* current = FindNodeByPath(root, path))
        CheckBranch(*current, show);
    SetPackagesVisible(items, show);
    if (const QStringList failures = SetLayersVisible(root, paths, show); !failures.isEmpty())
        Refuse(failures.join(u'\n'));
    ResetHighlightAndSelection();
    CSelToolManager::Instance().UninstallSelectTool();
}

// Leaves the boxes alone, since OnGimVisualChanged has set them before the call.
void FollowPackageVisibility(IGim& item, bool visible)
{
    CDlgMgrTool::CloseDialog();
    item.SetVisible(visible);
    CPropertyBandDlg::GetInstance().ClearBand();
}
