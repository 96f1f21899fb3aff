// Shows in the 3D view what the reviewer selects in the substation's check dialog.
#pragma once

#include "check_engine/check_result.h"

class CGimRoot;

/// Highlights the models of a node of the attribute tree, moves the view to them and fades all others. The station
/// only moves the view.
void LocateAttributeNode(KNode& node);

/// Frames the first equipment, or else IFC object, whose device file the finding names.
void LocateColorFinding(const CheckResultRow* finding, const CGimRoot& root);
