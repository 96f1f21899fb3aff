// The nodes of the tree of terrain layers:
//
//     root > "本地地形" > layers
//          > "拟合地形" > a group for each package > its two layers
#pragma once

#include "host/data_model/k_node.h"

namespace layer_tag {
inline constexpr int kLocalGroup = 1;
inline constexpr int kFittedGroup = 2;
inline constexpr int kFittedItem = 3;
inline constexpr int kLayer = 4;
} // namespace layer_tag

namespace layer_key {
inline const CString kName = u"LayerName"_s;
inline const CString kShow = u"ShowLayer"_s;
inline const CString kPath = u"LayerPath"_s; ///< of a fitted package, that of the layer added last
inline const CString kFilteredOut = u"HideNode"_s;
inline const CString kIsElevation = u"IsElevation"_s; ///< of a layer
inline const CString kLocatePoint = u"LocalPoint"_s;  ///< longitude, latitude and viewing range
} // namespace layer_key

/// A fitted raster is named by its package and one of these, which are equally long.
inline const CString kElevationSuffix = u"_高程"_s;
inline const CString kImageSuffix = u"_影像"_s;

/// A group is partly checked when its layers differ.
Qt::CheckState GetShowState(const KNode& node);

/// Gives a group the common state of its children, and so on up to the root.
void PropagateShowUp(KNode& group);

/// Filters out the nodes that neither have the text in their name, in any case, nor hold such a node. Answers whether
/// the node itself stays.
bool ApplySearchFilter(KNode& node, const CString& text);

/// Flies the view to the middle of a layer.
void LocateLayer(const KNode& layer);
