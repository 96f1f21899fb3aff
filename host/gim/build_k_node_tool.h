// Builds the element tree of a parsed package. Every element is bound to its parsed node (KNode::GetGIMNode).
//
//     root > project > line > strain section > tower, wire or crossing group > sub-device > device
//     root > station > unit > system > equipment > device, and part > device
//            station > IFC file > project > site > building > storey > product
//
// A group that two strain sections list is a child of the first and is linked from both.
#pragma once

#include "host/gim/parser/gim_project.h"
#include "host/gim/wrappers/gim_root.h"

namespace CBuildKNodeTool {

/// Fills an empty root with whatever the package holds: a line, a substation, a single tower or a single device.
void BuildGimRoot(const CGimRoot& root, const IProject& project);

/// Builds the station below the root with all its levels. Empty when the top node has no child.
CGimBDStation CreateBDStationKNode(const IGIMNode& topNode, const CGimRoot& root);

/// Builds a station whose only equipment is the given structure.
CGimBDEquipment CreateSingleDeviceKNode(IGIMNode& structure, const CGimRoot& root);

/// Builds the tower, strings, foundations and sub-devices of a group that is bound to its parsed node, which may
/// also be the top node of a single-tower package.
void CreateSdTowerKNode(const CGimTowerPackage& group);

} // namespace CBuildKNodeTool
