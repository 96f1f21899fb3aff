/*
 * Builds a substation's scene in three steps. It first collects the devices and IFC files and has
 * the library mesh them, then fills the groups of the equipment and their parts in parallel, and
 * at last hangs them into the scene on the calling thread, followed by the IFC files. An element
 * that shows nothing is still listed in the result.
 */
#include "host/gim/scene/station_scene.h"

#include "host/gim/geometry/model_text.h"

namespace qmr::gim {
namespace {

// One unit of the parallel work: an equipment with its parts, whose groups are filled by the same
// task.
struct Equipment
{
    ElementNode node;
    std::vector<ElementNode> parts;
};

// Guards the calls that use a node's own matrix: without a usable placement the element is not
// shown.
bool IsPlaced(const IGIMNode* node)
{
    return node && node->GetPlacement() && IsUsablePlacement(*node->GetPlacement());
}

// A part is either a sub-device of the equipment's device, which takes the equipment's matrix
// alone, or a device with a placement of its own.
void BuildPart(const ElementNode& part, const IGIMNode& equipment, const Blha& frame, CModelLibrary& library)
{
    const IGIMNode* source = part.element->GetGIMNode();
    if (source && source->GetSubDeviceIndex() != IGIMNode::kNoSubDevice) {
        if (const auto model = library.GetDeviceNode({equipment.GetDevice(), source->GetSubDeviceIndex()}))
            part.Place(frame, equipment.GetMatrix(), model);
    } else if (IsPlaced(source)) {
        if (const auto model = library.GetDeviceNode({source->GetDevice()}))
            part.Place(frame, source->GetMatrix() * equipment.GetMatrix(), model);
    }
}

// Parts come first, because the equipment needs to know whether any of them has something to show.
// An equipment without a usable placement leaves its parts unbuilt as well.
void BuildEquipment(const Equipment& equipment, const Blha& frame, CModelLibrary& library)
{
    const IGIMNode* source = equipment.node.element->GetGIMNode();
    if (!IsPlaced(source))
        return;
    CModelLibrary::Selection own{source->GetDevice()};
    bool hasVisiblePart = false;
    for (const ElementNode& part : equipment.parts) {
        BuildPart(part, *source, frame, library);
        hasVisiblePart |= part.group->getNumChildren() > 0;
        // A sub-device that a part stands for is left out of the equipment's own model, or it
        // would be drawn twice and would stay in view when the part is hidden.
        if (const IGIMNode* node = part.element->GetGIMNode();
            node && node->GetSubDeviceIndex() != IGIMNode::kNoSubDevice)
            own.leftOut.push_back(node->GetSubDeviceIndex());
    }
    const auto model = library.GetDeviceNode(own);
    if (!model && !hasVisiblePart)
        return;
    // The model is null here when only the parts have geometry.
    equipment.node.Place(frame, source->GetMatrix(), model);
    for (const ElementNode& part : equipment.parts)
        equipment.node.group->addChild(part.group);
}

/// The levels lie side by side, so that hiding a storey's own group leaves its foundations in view.
void BuildIfcFile(KNode* file, const Blha& frame, CModelLibrary& library, osg::Group& scene,
                  std::vector<ElementNode>& built)
{
    const osg::ref_ptr levels = new osg::Group;
    scene.addChild(levels);
    levels->addChild(built.emplace_back(file).group);
    for (KNode* level : file->GetAllNode()) {
        // Nodes that are no IFC level, or that have no parsed node to mesh, get no group.
        if (!gim_tag::IsIfcLevel(level->GetTag()) || !level->GetGIMNode())
            continue;
        // The reference is good only until the next emplace_back, which may move the elements of
        // the vector.
        const ElementNode& node = built.emplace_back(level);
        if (const auto model = library.GetIfcNode(*level->GetGIMNode()))
            node.Place(frame, {}, model);
        // A level without geometry is added too, with a group that was not placed.
        levels->addChild(node.group);
    }
}

} // namespace

std::vector<ElementNode> BuildStationScene(const CGimRoot& root, CModelLibrary& library, osg::Group& scene)
{
    const std::vector<KNode*> ifcFiles = root.get()->GetAllNode(gim_tag::kIfcFile);
    std::vector<const IGIMNode*> sources;
    for (const KNode* file : ifcFiles)
        sources.push_back(file->GetGIMNode());

    std::vector<Equipment> equipment;
    for (KNode* element : root.get()->GetAllNode(gim_tag::kEquipment)) {
        // The reference stays valid through this pass, since the inner loop grows the parts and
        // not the equipment.
        Equipment& added = equipment.emplace_back(ElementNode{element});
        for (KNode* part : element->GetAllNode(gim_tag::kPart))
            added.parts.emplace_back(part);
        if (const IGIMNode* source = element->GetGIMNode())
            sources.push_back(source->GetDevice());
    }
    // Meshing beforehand keeps the tasks below from having to mesh these files on demand.
    library.Prepare(sources);

    const Blha frame = ReadBlha(root.GetBLHA());
    // Each task changes only the groups of its own equipment and parts; the library is what they
    // share.
    toolkit::ForEachInParallel(equipment, [&](const Equipment& each) { BuildEquipment(each, frame, library); });

    std::vector<ElementNode> built;
    // Adding children to one shared group is not thread-safe in OSG, so this waits until the tasks
    // are done. Each equipment is listed just before its parts.
    for (const Equipment& each : equipment) {
        scene.addChild(built.emplace_back(each.node).group);
        built.insert(built.end(), each.parts.begin(), each.parts.end());
    }
    for (KNode* file : ifcFiles)
        BuildIfcFile(file, frame, library, scene, built);
    return built;
}

} // namespace qmr::gim
