/*
 * Turns one picked node into a flat list of element pointers, which the lists do not own. A
 * station node yields its own object and then its descendants. A line node is judged by its tag:
 * larger units are broken down into strain sections, and these into wires, towers and what belongs
 * to the towers.
 */
#include "panels/model_tree/picked_models.h"

#include "host/gim/gim_common_tools.h"
#include "panels/model_tree/model_node.h"

using CGimCommonTools::GetGimSubNodeListByType;

namespace {

// Appends to what is already there, so the order of the calls is the order of the list.
void Append(std::vector<KNode*>& models, std::ranges::input_range auto&& elements)
{
    std::ranges::copy(ElementsOf(elements), std::back_inserter(models));
}

void CollectTowerModels(const CGimTowerPackage& group, std::vector<KNode*>& models)
{
    models.push_back(group.GetTower().get());
    Append(models, group.GetStrings());
    Append(models, group.GetBases());
    Append(models, group.GetSubDevices());
}

// The first wire stands for its group, which also holds the fittings.
void CollectSegmentModels(const CGimSegment& section, std::vector<KNode*>& models)
{
    // A group without a first wire adds nothing.
    for (const CGimWirePackage& group : section.GetWireGroups())
        if (const CGimWireSubDevice wire = group.GetSubDevice(0))
            models.push_back(wire.get());
    for (const CGimTowerPackage& group : section.GetTowerGroups())
        CollectTowerModels(group, models);
    // Crossings are asked of the section and not of a tower group, so they are added once, however
    // many groups there are, and not at all when there is no tower group.
    if (section.GetTowerGroupNum() > 0)
        Append(models, GetGimSubNodeListByType(section, gim_tag::kCrossSubDevice));
}

} // namespace

std::vector<KNode*> CollectStationModels(KNode& node)
{
    std::vector<KNode*> models{BnsNode::ObjectOf(&node)};
    Append(models, node.GetAllNode());
    return models;
}

std::vector<KNode*> CollectLineModels(KNode& node)
{
    std::vector<KNode*> models;
    switch (node.GetTag()) {
    case gim_tag::kProject:
    case gim_tag::kLine:
        for (const CGimBase& section : GetGimSubNodeListByType(CGimBase(&node), gim_tag::kStrainSection))
            CollectSegmentModels(CGimSegment(section), models);
        return models;
    case gim_tag::kStrainSection:
        CollectSegmentModels(CGimSegment(&node), models);
        return models;
    case gim_tag::kWireGroup:
        // The search starts at the parent, so picking one of three sibling groups gives the wires
        // of all three.
        return ElementsOf(GetGimSubNodeListByType(CGimBase(node.GetParent()), gim_tag::kWireSubDevice));
    case gim_tag::kCrossSubDevice:
        return {BnsNode::ObjectOf(&node)};
    default:
        // The children stand for the node, which is not in the list itself; a node without
        // children gives an empty list.
        return ElementsOf(node.GetNodeList());
    }
}
