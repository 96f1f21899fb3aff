/*
 * Keeps the terrain layers of the open project: finds their rasters, opens them, files them in a
 * tree, shows or hides them on the map and deletes them. Each layer node is the key of an entry in
 * m_layers, which holds the raster's path, the opened layer and, for fitted terrain, a temporary
 * copy. ImportTerrainFile makes both together, and TrashLayer and Unload take both away. ShowLayer
 * relies on that pairing, so an entry must exist before its node is first shown and until it is
 * last hidden.
 */
#include "terrain/layers/terrain_manager_tool.h"

#include "host/business/solution/project.h"
#include "host/gis_view/terrain_tools.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"

#include <QFileInfo>

using namespace toolkit;

namespace {

QStringList ListRasters(const CProject& project)
{
    QStringList folders{project.GetFolder()};
    for (const IGim* item : project.GetGims())
        folders.append(GetFileDirectory(item->GetPath()));
    // Packages often share a folder, and without this its rasters would be imported once for each
    // of them.
    folders.removeDuplicates();

    QStringList rasters;
    for (const CString& folder : folders)
        for (const CString& pattern : {u"*.tif"_s, u"*.tiff"_s})
            rasters += ReadDirectory(folder, Depth::Children, pattern);
    return rasters;
}

// A raster counts as fitted when its name contains that of a package of the project followed by
// one of the two suffixes. With a package A, “A_高程” is fitted and “A” is local.
TerrainKind KindOf(const CString& raster, const CProject& project)
{
    const CString name = GetFileBaseName(raster);
    const bool isFitted = std::ranges::any_of(project.GetGims(), [&](const IGim* item) {
        return name.contains(item->GetName() + kElevationSuffix) || name.contains(item->GetName() + kImageSuffix);
    });
    return isFitted ? TerrainKind::Fitted : TerrainKind::Local;
}

/// The raster's ".db" file if it has one, and else the raster.
CString LayerPathOf(const CString& raster)
{
    for (const CString& database : ReadDirectory(GetFileDirectory(raster), Depth::Children, u"*.db"_s))
        if (GetFileBaseName(database) == GetFileBaseName(raster) && QFileInfo(database).isFile())
            return database;
    return raster;
}

// The caller owns the copy, and the file is deleted along with the returned object. Qt replaces
// the X's with characters that make the name unique, and the extension stays at the end.
Result<std::unique_ptr<QTemporaryFile>> MakeTemporaryCopy(const CString& raster)
{
    const CString folder = CPathConfig::GetAppStartPath() + u"Temp/"_s;
    auto copy =
        std::make_unique<QTemporaryFile>(folder + GetFileBaseName(raster) + u"-XXXXXX"_s + GetFileExtendName(raster));
    // The order matters: the folder must exist before the file can be opened in it, and opening
    // creates the file, so the copying has to replace it.
    if (!CreateDirectory(folder) || !copy->open() || !CopyFile(raster, copy->fileName(), OldFile::Discard))
        return Failure{u"导入失败！"_s};
    copy->close();
    return copy;
}

KNode& AddNamedNode(KNode& parent, int position, int tag, const CString& name)
{
    KNode& node = *parent.InsertNode(position, tag);
    node.SetData(layer_key::kName, name);
    node.SetData(layer_key::kShow, int(Qt::Checked));
    node.SetData(layer_key::kPath, CString());
    node.SetData(layer_key::kFilteredOut, false);
    return node;
}

// Groups left empty go too, up to but not including the root. Deleting the last layer of the only
// fitted package removes the package's group and then “拟合地形”. Where the climb stops, the show
// states are worked out again.
void RemoveNodeFromTree(KNode& node)
{
    // The parent is read first, while the node still hangs on it.
    KNode& parent = *node.GetParent();
    node.RemoveFromParent();
    if (parent.GetNodeCount() == 0 && parent.GetParent())
        RemoveNodeFromTree(parent);
    else
        PropagateShowUp(parent);
}

} // namespace

CTerrainManagerTool& CTerrainManagerTool::Instance()
{
    return CSingletonTool::Get<CTerrainManagerTool>(u"TerrainManagerTool"_s);
}

KNode* CTerrainManagerTool::FindFittedItem(const CString& name) const
{
    for (KNode* item : m_root.GetAllNode(layer_tag::kFittedItem))
        if (item->GetText(layer_key::kName).compare(name, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

// Compares the path exactly with that of the original raster, not with the temporary copy. Null
// when no layer was made from the file.
KNode* CTerrainManagerTool::FindLayerOfFile(const CString& path) const
{
    for (const auto& [node, layer] : m_layers)
        if (layer.raster == path)
            return node;
    return nullptr;
}

void CTerrainManagerTool::LoadProjectTerrain(const CProject& project)
{
    Unload();
    // A project without packages gets no terrain, even if rasters lie in its folder.
    if (project.GetGims().empty())
        return;
    // A raster that can't be opened is passed over, so that the rest still load.
    for (const CString& raster : ListRasters(project))
        std::ignore = ImportTerrainFile(raster, KindOf(raster, project));
}

// The tree and m_layers change only after the raster has been opened. On an earlier failure both
// stay as they were, and a temporary copy goes with the local layer.
Result<KNode*> CTerrainManagerTool::ImportTerrainFile(const CString& raster, TerrainKind kind)
{
    Layer layer{.raster = raster};
    if (kind == TerrainKind::Fitted) {
        auto copy = MakeTemporaryCopy(raster);
        if (!copy)
            return copy.Error();
        layer.copy = std::move(*copy);
    }
    const CString name = GetFileBaseName(raster);
    // Of a fitted raster the map opens the copy, while the node and its entry keep the path of the
    // original.
    const auto opened = CBusinessCommonTools::OpenTerrainLayer(layer.copy ? layer.copy->fileName() : raster, name);
    if (!opened)
        return opened.Error();
    layer.onMap = *opened;
    // The file pane may have drawn an earlier file of this name, which no box could hide any more.
    std::ignore = CBusinessCommonTools::UpdateLayer(raster, false);

    KNode& group = FindOrAddGroup(kind, name);
    KNode& node = AddNamedNode(group, KNode::kAppend, layer_tag::kLayer, name);
    const osgEarth::GeoExtent& extent = layer.onMap->getExtent();
    const osg::Vec2d centre = extent.fromUnit(0.5, 0.5);
    node.SetData(layer_key::kLocatePoint, osg::Vec3d(centre, CGimCommonTools::GetLocateViewRange(extent)));
    node.SetData(layer_key::kPath, LayerPathOf(raster));
    node.SetData(layer_key::kIsElevation, dynamic_cast<const osgEarth::ElevationLayer*>(layer.onMap.get()) != nullptr);
    if (group.GetTag() == layer_tag::kFittedItem)
        group.SetData(layer_key::kPath, node.GetData(layer_key::kPath));
    // The entry has to be in place before SetShown, which looks the node up through ShowLayer. A
    // new layer starts hidden, and its groups take on their states from that call.
    m_layers.emplace(&node, std::move(layer));
    SetShown(node, false);
    return &node;
}

KNode& CTerrainManagerTool::FindOrAddGroup(TerrainKind kind, const CString& layerName)
{
    // Top groups are made only when a layer needs them. The local group is inserted at 0 and the
    // fitted one appended, which keeps local terrain first whichever comes earlier.
    const auto topGroup = [&](int tag, int position, const CString& name) -> KNode& {
        KNode* found = m_root.FindSubNode(tag);
        return found ? *found : AddNamedNode(m_root, position, tag, name);
    };
    if (kind == TerrainKind::Local)
        return topGroup(layer_tag::kLocalGroup, 0, u"本地地形"_s);

    // Cutting by the length of one suffix serves both, as they are equally long: “A_高程” and “A_影像”
    // both give “A” and so meet in one group.
    const CString itemName = layerName.left(layerName.size() - kElevationSuffix.size());
    if (KNode* item = FindFittedItem(itemName))
        return *item;
    KNode& fitted = topGroup(layer_tag::kFittedGroup, KNode::kAppend, u"拟合地形"_s);
    return AddNamedNode(fitted, KNode::kAppend, layer_tag::kFittedItem, itemName);
}

// Sets the node and everything below it first, and then works out the states of its ancestors from
// the result. The node must have a parent, so the root can't be passed.
void CTerrainManagerTool::SetShown(KNode& node, bool show)
{
    PropagateShowDown(node, show);
    PropagateShowUp(*node.GetParent());
}

void CTerrainManagerTool::PropagateShowDown(KNode& node, bool show)
{
    node.SetData(layer_key::kShow, int(show ? Qt::Checked : Qt::Unchecked));
    if (node.GetTag() == layer_tag::kLayer)
        ShowLayer(node, show);
    for (KNode* child : node.GetNodeList())
        PropagateShowDown(*child, show);
}

void CTerrainManagerTool::ShowLayer(const KNode& node, bool show) const
{
    // The entry is used without a check, so the node must be a layer that is still in m_layers.
    osgEarth::TerrainLayer* layer = m_layers.find(&node)->second.onMap;
    if (!show)
        return CBusinessCommonTools::RemoveLayer(layer);
    // Surveyed terrain covers what was only fitted.
    const bool isFitted = node.GetParent()->GetTag() == layer_tag::kFittedItem;
    CBusinessCommonTools::AddTerrainLayer(layer, isFitted ? 0 : osgEarth::Map::kOnTop);
}

Status CTerrainManagerTool::RemoveLayer(KNode& node)
{
    if (node.GetTag() == layer_tag::kLayer)
        return TrashLayer(node);
    // Stops at the first failure, and the layers already removed stay removed. Trashing the last
    // layer also removes the group itself, so the node must not be touched after the loop.
    for (KNode* layer : node.GetAllNode(layer_tag::kLayer))
        if (Status trashed = TrashLayer(*layer); !trashed)
            return trashed;
    return {};
}

Status CTerrainManagerTool::TrashLayer(KNode& node)
{
    // The path is the “.db” file or the raster itself. When both are the same file, the second
    // round finds it gone and counts as a success, as does a file that was already missing. A
    // failure returns before the map and the tree are changed, so the layer stays listed and can
    // be deleted again.
    for (const CString& file : {node.GetText(layer_key::kPath), m_layers.at(&node).raster}) {
        if (Status trashed = QFileInfo::exists(file) ? DeleteToRecycle(file) : Status(); !trashed)
            return trashed;
    }
    // Hiding needs the entry in m_layers, and erasing needs the node's address, so the node goes
    // last. The temporary copy disappears with the entry.
    ShowLayer(node, false);
    m_layers.erase(&node);
    RemoveNodeFromTree(node);
    return {};
}

void CTerrainManagerTool::Unload()
{
    // Layers leave the map while their entries still exist, and the entries are cleared before the
    // nodes they point to are destroyed.
    for (const auto& [node, layer] : m_layers)
        ShowLayer(*node, false);
    m_layers.clear();
    m_root.RemoveAllNode();
}
