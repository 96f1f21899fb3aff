// The branch of a transmission line in a model tree: lines, strain sections, and in each its tower groups, its wires
// by type and its crossings.
#pragma once

#include "host/business/solution/gim.h"
#include "panels/model_tree/model_node.h"

/// Appends the branch and gives its top node; null when the item holds no line.
BnsNode* BuildLineTree(KNode& root, const IGim& item);

/// The project's name in operation, or else the item's.
CString GetLineProjectName(const IGim& item);

CString GetTowerNumber(const CGimTowerPackage& group);
/// "N1~N25" for a line or a strain section; the one number for a single tower, and empty without any.
CString GetTowerRange(const CGimBase& lineOrSection);

/// "高速公路", "河流"…; empty for an object without a model.
CString GetCrossKindName(const CGimCrossSubDevice& crossed);
