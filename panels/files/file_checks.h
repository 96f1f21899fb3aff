// The check boxes of the file tree. A file that can be loaded has one, and so has a folder that holds such a file; the
// solution's own folder has none.
#pragma once

#include "host/data_model/k_node.h"

enum class FileKind {
    Document,
    Package, ///< .gim
    Raster,  ///< .tif, .tiff
    MapData, ///< .tab, .shp, .asc
};

FileKind GetFileKind(const CString& path);
/// Rasters and shapefiles can be drawn on the globe.
bool HoldsLayer(const CString& path);

std::optional<Qt::CheckState> GetCheck(const KNode& node);
/// Of this node alone.
void SetCheck(KNode& node, Qt::CheckState state);
/// Sets the node and every box below it, and lets the folders above follow.
void CheckBranch(KNode& node, bool checked);

/// A folder named "Document" does not follow its content, whose boxes do not answer clicks.
bool IsFixedFolder(const KNode& node);
/// Gives a folder the common state of its children's boxes, if they have any.
void FollowChildren(KNode& folder);

/// The node itself if it is a file, and else the files at any depth below it; documents are left out.
std::vector<KNode*> GetLoadableFiles(KNode& node);
