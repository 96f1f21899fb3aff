// Keeps the terrain rasters of the open project as a tree (see layer_node.h), and the globe in step with that tree.
#pragma once

#include "host/common_tools/singleton_tool.h"
#include "host/globe/terrain_layer.h"
#include "terrain/layers/layer_node.h"

#include <QTemporaryFile>

#include <map>

class CProject;

enum class TerrainKind { Local, Fitted };

class CTerrainManagerTool : public CSingletonBase
{
public:
    static CTerrainManagerTool& Instance();

    KNode& GetLayerTree() { return m_root; }
    bool HasLocalTerrain() const { return m_root.FindSubNode(layer_tag::kLocalGroup); }
    /// The group of the layers that were fitted to the package of that name; null when there is none.
    KNode* FindFittedItem(const CString& name) const;
    /// The layer that shows a raster; null when there is none.
    KNode* FindLayerOfFile(const CString& path) const;

    /// In place of the present layers, loads the rasters that lie in the project's folder or beside its packages. They
    /// start hidden; files that are no terrain are passed over.
    void LoadProjectTerrain(const CProject& project);
    /// Adds a hidden layer. A ".db" file of the raster's name stands for it in the tree, and is removed with it.
    toolkit::Result<KNode*> ImportTerrainFile(const CString& raster, TerrainKind kind);

    /// Shows or hides a layer, or every layer of a group.
    void SetShown(KNode& node, bool show);

    /// Moves the files of a layer, or of every layer of a group, to the trash. A layer whose raster cannot be moved
    /// stays, and a group ends with its last layer.
    toolkit::Status RemoveLayer(KNode& node);
    /// Lets go of every layer, and leaves the files alone.
    void Unload();

private:
    struct Layer
    {
        CString raster;
        osg::ref_ptr<osgEarth::TerrainLayer> onMap;
        std::unique_ptr<QTemporaryFile> copy;
    };

    KNode& FindOrAddGroup(TerrainKind kind, const CString& layerName);
    void PropagateShowDown(KNode& node, bool show);
    void ShowLayer(const KNode& node, bool show) const;
    toolkit::Status TrashLayer(KNode& node);

    KNode m_root;
    std::map<KNode*, Layer, std::less<>> m_layers;
};
