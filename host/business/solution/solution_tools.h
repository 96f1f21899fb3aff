// Operations on the GIM items and elements of the open solution, and on their models in the 3D view.
#pragma once

#include "host/business/solution/gim.h"
#include "host/design_file/design_model.h"

namespace CBusinessCommonTools {

/// Whether the open solution has packages and none is still being loaded; when not, it tells the user why. A package
/// that could not be parsed stays unloaded and does not stand in the way: the checks have to report on it.
bool CheckGims();

/// The items of the open line projects.
std::vector<IGim*> GetTransmissionGims();

/// Puts the number above each tower of a loaded item and, in a solution of several projects, the item's name above
/// its models. A worker may call it.
void CreateGimText(IGim& item, bool multiProject);

} // namespace CBusinessCommonTools

namespace CGimCommonTools {

/// The scene nodes of those elements that have one, in their order.
NodeList GetModelNodeByGimNode(const std::vector<KNode*>& elements);

/// Shows a tower from the side.
void LocateTowerPoint(const CGimTowerPackage& tower);
/// Shows towers from the side of the line that they form.
void LocateTowerPointList(const std::vector<CGimTowerPackage>& towers);

} // namespace CGimCommonTools
