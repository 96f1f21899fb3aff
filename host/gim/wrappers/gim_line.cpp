/*
 * Pairs strings with their hang points, and finds the node that lists a tower position's leaves.
 */
#include "host/gim/wrappers/gim_line.h"

#include "host/gim/parser/gim_node.h"

CGimTowerPackage::HungString CGimTowerPackage::GetStringWithPoint(int index) const
{
    const CGimTowerSubDevice string = GetString(index);
    return {string, string.GetData(gim_key::kHangPoint)};
}

const IGIMNode* CGimTowerPackage::GetLeafListNode() const
{
    const IGIMNode* node = GetGIMNode();
    if (!node || node->GetReferences().empty())
        return node;
    const IGIMNode* inner = node->GetReferences().front().node;
    // Only the first reference is looked at, and a group type on it marks it as the group.
    return inner && !inner->GetProperty(gim_key::kGroupType).isEmpty() ? inner : node;
}
