/*
 * Turns the graph of parsed nodes into the element tree, from the root down. BuildGimRoot first
 * fills in the root's own data, then chooses between a line, a lone tower, a lone device and a
 * station by the root type and the top node's first child. Levels are made with AddElement or with
 * the wrappers' own Add methods. Because parsed nodes can be referenced more than once, the
 * station and line builders each remember which nodes they have met.
 */
#include "host/gim/build_k_node_tool.h"

#include "host/gim/gim_cache_mgr.h"

#include <unordered_map>
#include <unordered_set>

using qmr::gim::NodeKind;

namespace {

IGIMNode* FirstChild(const IGIMNode& node)
{
    return node.GetReferences().empty() ? nullptr : node.GetReferences().front().node;
}

// A null node is allowed and leaves an unbound element, as the filler levels of a station are.
CGimBase AddElement(const CGimBase& parent, int tag, const CString& link, IGIMNode* node)
{
    KNode* element = parent.AddLinkNumNode(tag, link);
    element->SetGIMNode(node);
    return CGimBase(element);
}

/// An element that has a place and a device.
CGimBase AddModelled(const CGimBase& parent, int tag, const CString& link, IGIMNode& node)
{
    const CGimBase element = AddElement(parent, tag, link, &node);
    element.get()->SetData(gim_key::kTransformMatrix, node.GetMatrix());
    if (IGIMNode* device = node.GetDevice())
        AddElement(element, gim_tag::kDevice, gim_link::kObjectModel, device);
    return element;
}

CGimBase AddEquipment(const CGimBase& system, IGIMNode& node)
{
    const CGimBase equipment = AddModelled(system, gim_tag::kEquipment, gim_link::kSubSystem, node);
    // Only direct references in the sub-device role become parts, and a part is not searched for
    // further parts.
    for (const IGIMNode::Reference& part : node.GetReferences())
        if (part.role == gim_link::kSubDevice)
            AddModelled(equipment, gim_tag::kPart, gim_link::kSubDevice, *part.node);
    return equipment;
}

/// Units, systems and equipment have consecutive tags. Equipment that is listed too high gets unnamed levels above it.
void AddStationLevel(const CGimBase& parent, const IGIMNode& node, std::unordered_set<const IGIMNode*>& built)
{
    // Starts at the parent and moves down to a system when the first equipment turns up; the
    // equipment that follows in this loop shares that system.
    CGimBase system = parent;
    for (const IGIMNode::Reference& child : node.GetReferences()) {
        // A node that is referenced again is built only in the first place found, which also ends
        // the recursion if references form a cycle.
        if (!built.insert(child.node).second)
            continue;
        // Below a system every child is equipment, with or without a device. Higher up only a
        // child with a device is, and the others become the next level down.
        if (parent.GetTag() != gim_tag::kSystem && !child.node->GetDevice()) {
            AddStationLevel(AddElement(parent, parent.GetTag() + 1, gim_link::kSubSystem, child.node), *child.node,
                            built);
            continue;
        }
        // Equipment listed directly under the station first gets an unbound unit and then an
        // unbound system. The next equipment of that station finds the tag at system level already
        // and adds no filler. The loop ends because the parent is never below system level.
        while (system.GetTag() != gim_tag::kSystem)
            system = AddElement(system, system.GetTag() + 1, gim_link::kSubSystem, nullptr);
        AddEquipment(system, *child.node);
    }
}

void AddIfcLevel(const CGimBase& parent, IGIMNode& node)
{
    // Relies on the IFC kinds and their tags running in the same order without gaps from the
    // project down: the kind two after IfcProject gets kIfcProject + 2. The file's tag stands
    // apart and is chosen by itself.
    const int tag = node.GetKind() == NodeKind::IfcFile
                        ? gim_tag::kIfcFile
                        : gim_tag::kIfcProject + int(node.GetKind()) - int(NodeKind::IfcProject);
    const CGimBase element = AddElement(parent, tag, gim_link::kIfc, &node);
    // IFC nodes nest through their children, whereas the station levels follow references.
    for (IGIMNode* child : node.GetChildren())
        AddIfcLevel(element, *child);
}

void AddIfcFiles(const CGimBase& station, const IProject& project)
{
    // Looks below every node of the package, so a file is found wherever it is attached, and hangs
    // it directly from the station.
    for (const IGIMNode& node : project.GetNodes())
        for (IGIMNode* child : node.GetChildren())
            if (child->GetKind() == NodeKind::IfcFile)
                AddIfcLevel(station, *child);
}

void AddTowerLeaf(const CGimTowerPackage& group, const IGIMNode::Reference& leaf)
{
    // Two roles mean a tower, and a role that is not listed here falls back to the type for other
    // sub-devices.
    static const std::map<CString, CString> types{{gim_link::kTower, gim_sub_device::kTower},
                                                  {gim_link::kSubSystem, gim_sub_device::kTower},
                                                  {gim_link::kString, gim_sub_device::kString},
                                                  {gim_link::kBase, gim_sub_device::kFoundation}};
    const CString type = types.contains(leaf.role) ? types.at(leaf.role) : gim_sub_device::kOther;
    // Depends on the order of the leaves: a tower that comes while the group has none gets the
    // tower link. With two tower leaves the second is linked as a plain sub-device, though its
    // stored type is still tower.
    const bool isFirstTower = type == gim_sub_device::kTower && group.GetTower().IsNull();
    const bool keepsRole = type == gim_sub_device::kString || type == gim_sub_device::kFoundation;
    const CString link = isFirstTower ? gim_link::kTower : keepsRole ? leaf.role : gim_link::kSubDevice;

    KNode* element = AddModelled(group, gim_tag::kTowerSubDevice, link, *leaf.node).get();
    element->SetData(gim_key::kSubDeviceType, type);
    if (type == gim_sub_device::kString)
        element->SetData(gim_key::kHangPoint, leaf.hangPoint);
}

// Walks from sections through strain sections and groups to leaves. One builder has to serve the
// whole project, since its map is what recognises a node that a second parent lists.
class CLineBuilder
{
public:
    void AddSections(const CGimProject& project)
    {
        // AddOnce gives an empty element for a node met before, so the levels below it are not
        // built a second time.
        for (const IGIMNode::Reference& section : project.GetGIMNode()->GetReferences())
            if (const CGimBase line = AddOnce(project, gim_tag::kLine, gim_link::kSection, section.node))
                AddStrainSections(line);
    }

private:
    void AddStrainSections(const CGimBase& line)
    {
        for (const IGIMNode::Reference& child : line.GetGIMNode()->GetReferences())
            if (const CGimBase section = AddOnce(line, gim_tag::kStrainSection, gim_link::kStrainSection, child.node))
                for (const IGIMNode::Reference& group : child.node->GetReferences())
                    AddGroup(section, group.node);
    }

    void AddGroup(const CGimBase& section, IGIMNode* node)
    {
        // Upper case makes the comparison ignore case. A group of any other type gets no element.
        const CString type = node->GetProperty(gim_key::kGroupType).toUpper();
        if (type == u"TOWER") {
            if (const CGimBase group = AddOnce(section, gim_tag::kTowerGroup, gim_link::kTowerGroup, node))
                CBuildKNodeTool::CreateSdTowerKNode(CGimTowerPackage(group));
        } else if (type == u"WIRE") {
            AddLeaves(AddOnce(section, gim_tag::kWireGroup, gim_link::kWireGroup, node), gim_tag::kWireSubDevice);
        } else if (type == u"CROSS") {
            AddLeaves(AddOnce(section, gim_tag::kCrossGroup, gim_link::kCrossGroup, node), gim_tag::kCrossSubDevice);
        }
    }

    static void AddLeaves(const CGimBase& group, int tag)
    {
        // The group is empty when AddOnce met its node before; its leaves are there already.
        if (group)
            for (const IGIMNode::Reference& leaf : group.GetGIMNode()->GetReferences())
                AddModelled(group, tag, gim_link::kSubDevice, *leaf.node);
    }

    /// The new element; empty when the node has one already, which is then only linked.
    CGimBase AddOnce(const CGimBase& parent, int tag, const CString& link, IGIMNode* node)
    {
        // The lookup inserts an empty entry for a new node, so a null element means a first visit.
        // Assigning through the reference fills the entry.
        CGimBase& element = m_elements[node];
        if (element.IsNull())
            return element = AddElement(parent, tag, link, node);
        // A group listed by sections 1 and 2 is built under 1 and gets a link from 2. Comparing
        // with the latest parent avoids a second link when one section lists it twice in a row,
        // and the tag check refuses a node that was built as another level.
        if (element.GetTag() == tag && element.get()->GetLinkParents().back() != parent.get())
            parent.get()->AddLink(link, element.get());
        return {};
    }

    std::unordered_map<const IGIMNode*, CGimBase> m_elements;
};

void BuildLine(const CGimProject& project, IGIMNode& topNode, IGIMNode& first)
{
    // A first child that is a group or has a device marks a package with a single tower. The
    // element group is bound to the top node in both cases, and CreateSdTowerKNode asks it for the
    // node that lists the leaves.
    const bool isTowerGroup = !first.GetProperty(gim_key::kGroupType).isEmpty();
    if (isTowerGroup || first.GetDevice()) {
        const CGimTowerPackage group = project.AddSection().AddStrainSection().AddTowerGroup();
        group.get()->SetGIMNode(&topNode);
        CBuildKNodeTool::CreateSdTowerKNode(group);
        return;
    }
    // Must come before AddSections, which reads the sections from the project's bound node.
    project.get()->SetGIMNode(&first);
    CLineBuilder().AddSections(project);
}

} // namespace

namespace CBuildKNodeTool {

void BuildGimRoot(const CGimRoot& root, const IProject& project)
{
    // The project must have a top node, as it is dereferenced unchecked.
    IGIMNode& top = *project.GetTopNode();
    CGimCacheMgr::Instance().ClearGimCache(root.get());
    root.get()->SetGIMNode(&top);
    root.SetGimFileName(project.GetName());
    root.SetRootType(project.GetRootType());
    root.SetBLHA(top.GetProperty(gim_key::kBlha));

    IGIMNode* first = FirstChild(top);
    // Without a child the root keeps its name, type and placement text but gets no levels.
    if (!first)
        return;
    // The line type is tested first, because the first child of a line package may have a device
    // too. Both other branches set the root type to substation, whatever was stored above.
    if (project.GetRootType() == GimRootType::Line)
        BuildLine(root.GetProject(), top, *first);
    else if (first->GetDevice())
        CreateSingleDeviceKNode(*first, root);
    else
        CreateBDStationKNode(top, root);
}

CGimBDStation CreateBDStationKNode(const IGIMNode& topNode, const CGimRoot& root)
{
    IGIMNode* node = FirstChild(topNode);
    // Returns before the root type is changed, so a childless top node leaves the root as it was.
    if (!node)
        return {};
    root.SetRootType(GimRootType::Substation);
    const CGimBDStation station = root.GetBDStation();
    station.get()->SetGIMNode(node);
    std::unordered_set<const IGIMNode*> built;
    AddStationLevel(station, *node, built);
    AddIfcFiles(station, topNode.GetProject());
    return station;
}

CGimBDEquipment CreateSingleDeviceKNode(IGIMNode& structure, const CGimRoot& root)
{
    // The structure is bound twice, to the station and to the equipment, while the unit and system
    // between them stay without a node.
    root.SetRootType(GimRootType::Substation);
    const CGimBDStation station = root.GetBDStation();
    station.get()->SetGIMNode(&structure);
    return CGimBDEquipment(AddEquipment(station.AddUnit().AddSystem(), structure));
}

void CreateSdTowerKNode(const CGimTowerPackage& group)
{
    const IGIMNode* node = group.GetLeafListNode();
    if (!node)
        return;

    // The text is stored as it was read, beside the position and angle taken from it. A group
    // without a leaf list gets neither these values nor leaves.
    const CString blha = node->GetProperty(gim_key::kBlha);
    const qmr::gim::Blha placement = qmr::gim::ReadBlha(blha);
    group.get()->SetData(gim_key::kBlha, blha);
    group.get()->SetData(gim_key::kPosition, placement.position);
    group.get()->SetData(gim_key::kRotateNorth, placement.angle);
    for (const IGIMNode::Reference& leaf : node->GetReferences())
        AddTowerLeaf(group, leaf);
}

} // namespace CBuildKNodeTool
