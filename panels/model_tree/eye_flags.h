// The eyes of the model tree, which hide and show models. An eye's state is a datum of the element, so it survives a
// rebuild of the tree and is the same in both strain sections of a shared tower.
#pragma once

#include "host/business/solution/gim.h"

/// Also the index of its picture.
enum class Eye { Hidden, Partly, Shown };

/// Nothing for a node without an eye.
std::optional<Eye> GetEye(KNode& node);

/// Gives eyes to the nodes below an item's top node, as their models are shown now. Wires get none until they are set.
void InitEyes(KNode& branch, const IGim& item);
/// Shows or hides all models of the item, and sets every eye accordingly.
void ResetEyes(KNode& branch, const IGim& item, bool show);

/// Hides a node that is shown with all below it, and shows any other. The eyes above follow.
void ToggleEye(KNode& node);
