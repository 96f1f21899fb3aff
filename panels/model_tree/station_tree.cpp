/*
 * Builds the branch of one substation from the top down: station, units, systems with their
 * equipment, and then the IFC files beside the units. The grouping comes from the system codes
 * alone: FindOrAddSystemGroup splits a code, reuses or adds the groups above the system, and
 * returns the node that takes the equipment. Systems of a unit are added one after another, so a
 * later one can join groups that an earlier one made.
 */
#include "panels/model_tree/station_tree.h"

using toolkit::CStringToolkit::SplitString;

namespace {

/// The names of a system's two or three levels; none when its code has another number of parts.
QStringList LevelNames(const CGimBDSystem& system, const CString& code)
{
    // An underscore takes precedence over the hyphen: "A-1_B" gives "A-1" and "B", while "A-1"
    // gives "A" and "1".
    QStringList parts = SplitString(code, code.contains(u'_') ? u"_"_s : u"-"_s);
    if (parts.size() != 2 && parts.size() != 3)
        return {};
    // Each part is followed by the system's name for that level, so a code "A-1" with the names
    // "X" and "Y" becomes "A X" and "1 Y". Groups are compared by this whole text, so the same
    // code with another name starts a group of its own.
    const CString names[] = {system.GetSubSystemF(), system.GetSubSystemS(), system.GetSubSystemT()};
    for (qsizetype level = 0; level < parts.size(); ++level)
        parts[level] += u' ' + names[level];
    return parts;
}

/// The first child of that name, or the first of them that has children.
KNode* FindChild(const KNode& parent, const CString& name, bool withChildren = false)
{
    const auto children = parent.GetNodeList();
    const auto found = std::ranges::find_if(children, [&](const KNode* child) {
        return child->GetText(model_key::kName) == name && (!withChildren || child->GetNodeCount() > 0);
    });
    return found == children.end() ? nullptr : *found;
}

void AddUnit(KNode& stationNode, const CGimBDUnit& unit)
{
    KNode& unitNode = AddElementNode(stationNode, unit, GetStationElementName(unit));
    for (const CGimBDSystem& system : unit.GetSystems()) {
        KNode& leaf = FindOrAddSystemGroup(unitNode, system);
        // The leaf may be a node that an earlier system made, in which case the equipment of both
        // ends up under it.
        for (const CGimBDEquipment& equipment : system.GetEquipment())
            AddElementNode(leaf, equipment, GetStationElementName(equipment));
    }
}

// Goes down depth first; the node just added is wrapped again to reach its children, so the
// recursion needs no other argument.
void BuildIfcNodes(KNode& node)
{
    for (const CGimBDIFC& child : CGimBDIFC(&node).GetChildren())
        BuildIfcNodes(AddElementNode(node, child, ShortenIfcName(child.GetFamValue(gim_key::kName, gim_family::kIfc))));
}

} // namespace

BnsNode* BuildStationTree(KNode& root, const IGim& item)
{
    // Checked before anything is appended, so an item without a substation leaves the root as it
    // was.
    const CGimBDStation station = item.GetGimRoot().GetBDStation();
    if (!station)
        return nullptr;
    BnsNode& stationNode = AddElementNode(root, station, station.GetFamValue(u"工程名称"_s));
    stationNode.SetData(model_key::kRootType, int(GimRootType::Substation));
    for (const CGimBDUnit& unit : station.GetUnits())
        AddUnit(stationNode, unit);
    for (const CGimBDIFC& file : station.GetIFCFiles())
        BuildIfcNodes(AddElementNode(stationNode, file, file.GetFamValue(gim_key::kName, gim_family::kBasic)));
    return &stationNode;
}

CString GetStationElementName(const CGimBase& element)
{
    if (CString code = element.GetData(gim_key::kClassName); !code.isEmpty())
        return code;
    // The first value that is not empty wins, in this order; the last resort below may itself be
    // empty.
    for (const CString& key : {gim_key::kName, u"工程中名称"_s})
        if (CString name = element.GetFamValue(key); !name.isEmpty())
            return name;
    return element.GetFamValue(gim_key::kEntityName, gim_family::kBasic);
}

KNode& FindOrAddSystemGroup(KNode& unitNode, const CGimBDSystem& system)
{
    const CString code = GetStationElementName(system);
    const QStringList names = LevelNames(system, code);
    // A code that does not split into two or three parts puts the system straight under its unit,
    // with the whole code as its name.
    if (names.isEmpty())
        return AddElementNode(unitNode, system, code);

    // A system of that name without equipment is no group.
    KNode* const known = FindChild(unitNode, names[0], true);
    KNode& first = known ? *known : AddGroupNode(unitNode, model_tag::kFirstLevelGroup, names[0]);
    KNode* second = FindChild(first, names[1]);
    // With two parts the system is itself the second level. When that name is already there, no
    // node is added for this system and its equipment joins the existing one.
    if (names.size() == 2)
        return second ? *second : AddElementNode(first, system, names[1]);
    if (!second)
        second = &AddGroupNode(first, known ? model_tag::kFirstLevelGroup : model_tag::kSecondLevelGroup, names[1]);
    // The third level is not looked up, so two systems with equal codes get a node each here.
    return AddElementNode(*second, system, names[2]);
}

CString ShortenIfcName(const CString& name)
{
    if (!name.contains(u':'))
        return name;
    // The part after the last colon is dropped. Then "Wall:Wall" collapses to "Wall", while three
    // parts such as "A:A:B" stay as they are, and "A:5" has already become "A".
    const CString rest = name.left(name.lastIndexOf(u':'));
    const QStringList parts = rest.split(u':');
    return parts.size() == 2 && parts[0] == parts[1] ? parts[0] : rest;
}
