// The branch of a substation in a model tree: units, systems grouped by the parts of their codes, equipment, and the
// levels of the IFC files.
#pragma once

#include "host/business/solution/gim.h"
#include "panels/model_tree/model_node.h"

/// Appends the branch and gives its top node; null when the item holds no substation.
BnsNode* BuildStationTree(KNode& root, const IGim& item);

/// Of a unit, system or equipment: its code, or else its name.
CString GetStationElementName(const CGimBase& element);

/// Appends the node of a system below that of its unit, with the groups that its code asks for, and gives the node
/// under which its equipment goes.
KNode& FindOrAddSystemGroup(KNode& unitNode, const CGimBDSystem& system);

/// "Wall:Wall:123" is shown as "Wall", and "Door:Type A:5" as "Door:Type A".
CString ShortenIfcName(const CString& name);
