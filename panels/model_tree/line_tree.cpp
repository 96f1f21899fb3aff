/*
 * Walks a line project from the top down and appends a tree node for each element, with names put
 * together from the elements' properties. Parents are added before their children, because a new
 * node copies its root type from its parent, and lines, sections and groups that may turn out
 * empty are removed once their children have been tried. Wires are regrouped by type, and strings
 * are named with the help of keys that belong to their tower group. The naming functions at the
 * end also work without a tree.
 */
#include "panels/model_tree/line_tree.h"

#include "host/gim/gim_common_tools.h"
#include "host/gim/parser/entry_keys.h"

using namespace CGimCommonTools;

namespace {

const CString kModelNumber = u"型号"_s;
const CString kStringCount = gim_link::kString + u"S.NUM"_s;

// The points at which a tower group hangs its string files. Its own keys are read as the package reader reads them:
// only those that are there count, below the count and by their index.
struct HangPoints
{
    bool isCounted = false;              ///< without a count, strings are named by their type alone
    QHash<CString, CString> firstByFile; ///< by the file's name, case-folded
};

// Joins two numbered lists of the group's keys, the hang points and the string files, by their
// index. If points 1 and 2 are A1 and A2 and both indexes name the same file, the file is filed
// under A1.
HangPoints ReadHangPoints(const CGimTowerPackage& group)
{
    using qmr::gim::ListOf;
    const qmr::gim::IGIMNode* node = group.GetLeafListNode();
    // Without a count the result is marked as not counted, and strings then go by their type
    // alone.
    if (!node || node->GetProperty(kStringCount).isEmpty())
        return {};
    HangPoints hangPoints{.isCounted = true};
    const std::vector<qmr::gim::KeyValue>& keys = node->GetProperties();
    const std::map<int, CString> points = ListOf(keys, gim_link::kString, u"."_s + gim_key::kHangPoint);
    // A string file that hangs at several points is named by the first.
    for (const auto& [index, file] : ListOf(keys, gim_link::kString, u".STRING")) {
        const auto point = points.find(index);
        // A file whose index has no point is still entered, with an empty point, so a later index
        // cannot replace it.
        if (!file.isEmpty() && !hangPoints.firstByFile.contains(file.toCaseFolded()))
            hangPoints.firstByFile.insert(file.toCaseFolded(), point == points.end() ? CString() : point->second);
    }
    return hangPoints;
}

/// The hang point and the type: "A1_FXBW-220".
CString GetStringDisplayName(const CGimTowerSubDevice& string, const HangPoints& hangPoints)
{
    // A string without a family gets an empty name.
    const FamNode* family = string.GetObjectModelPointer().GetFamNode();
    if (!family)
        return {};
    const CString type = family->GetValue(kModelNumber);
    if (!hangPoints.isCounted)
        return type;
    // The keys hold file names with their extension in folded case, so the name is brought to the
    // same form. A file that is not listed gives an empty point, and the name then starts with the
    // underscore: "_FXBW-220".
    return hangPoints.firstByFile.value((string.GetGimFileName() + u".cbm"_s).toCaseFolded()) + u'_' + type;
}

// Called last, when the children have been added; the node must not be used afterwards.
void DropIfEmpty(KNode& node)
{
    if (node.GetNodeCount() == 0)
        node.RemoveFromParent();
}

void AddTowerGroup(KNode& sectionNode, const CGimTowerPackage& group)
{
    const CString number = GetTowerNumber(group);
    KNode& node = AddElementNode(sectionNode, group, u"杆塔组"_s + number);
    if (const CGimTowerSubDevice tower = group.GetTower())
        AddElementNode(node, tower, number);
    // Each string is an element of its own group alone, whose keys are read once for all of its strings.
    const HangPoints hangPoints = ReadHangPoints(group);
    for (const CGimTowerSubDevice& string : group.GetStrings())
        AddElementNode(node, string, GetStringDisplayName(string, hangPoints));
    for (const CGimTowerSubDevice& foundation : group.GetBases())
        AddElementNode(node, foundation, foundation.GetFamValue(kModelNumber));
    for (const CGimTowerSubDevice& other : group.GetSubDevices())
        AddElementNode(node, other, other.GetObjectModelPointer().GetSymbolName());
}

void BuildWireGroupNode(KNode& sectionNode)
{
    // Collects the wires of all wire groups in the section, so that a type used in several groups
    // gets one node. The map also puts the types in order of their names.
    std::map<CString, std::vector<CGimWireSubDevice>> wiresByType;
    for (const CGimWirePackage& group : CGimSegment(&sectionNode).GetWireGroups())
        for (const CGimWireSubDevice& wire : group.GetSubDevices())
            wiresByType[GetPropertyValue(wire.GetObjectModelPointer(), gim_key::kType)].push_back(wire);

    KNode& node = AddGroupNode(sectionNode, gim_tag::kWireGroup, u"导线组"_s);
    for (const auto& [type, wires] : wiresByType) {
        KNode& typeNode = AddGroupNode(node, gim_tag::kWireSubDevice, type);
        // The wires become nodes without a name or a row. They stay in the tree so that a pick or
        // an eye on the type can reach the elements below it.
        for (const CGimWireSubDevice& wire : wires)
            AddElementNode(typeNode, wire, {}).SetData(model_key::kDisplay, false);
    }
    DropIfEmpty(node);
}

void AddCrossGroup(KNode& sectionNode, const CGimCrossPackage& group)
{
    KNode& node = AddElementNode(sectionNode, group, u"交叉跨越组"_s);
    for (const CGimCrossSubDevice& crossed : group.GetSubDevices())
        AddElementNode(node, crossed, GetCrossKindName(crossed));
    DropIfEmpty(node);
}

void AddStrainSection(KNode& lineNode, const CGimSegment& section)
{
    KNode& node = AddElementNode(lineNode, section, GetTowerRange(section));
    for (const CGimTowerPackage& group : section.GetTowerGroups())
        AddTowerGroup(node, group);
    BuildWireGroupNode(node);
    for (const CGimCrossPackage& group : section.GetCrossGroups())
        AddCrossGroup(node, group);
    // Removes a section that got no tower groups, wires or crossings.
    DropIfEmpty(node);
}

// The element is read both as a section and as a line, so callers need not say which it is. A
// line's groups follow in the order of its sections, and a tower shared by two sections appears
// twice.
std::vector<CGimTowerPackage> TowerGroupsOf(const CGimBase& lineOrSection)
{
    std::vector<CGimTowerPackage> groups = CGimSegment(lineOrSection).GetTowerGroups();
    for (const CGimSegment& section : CGimLine(lineOrSection).GetStrainSections())
        std::ranges::copy(section.GetTowerGroups(), std::back_inserter(groups));
    return groups;
}

} // namespace

BnsNode* BuildLineTree(KNode& root, const IGim& item)
{
    const CGimProject project = item.GetGimRoot().GetProject();
    // Leaves before anything is appended, so the root is unchanged when there is no project.
    if (!project)
        return nullptr;
    BnsNode& projectNode = AddElementNode(root, project, GetLineProjectName(item));
    // Must be set before the lines are added, as every node below inherits it from its parent.
    projectNode.SetData(model_key::kRootType, int(GimRootType::Line));
    for (const CGimLine& line : project.GetSections()) {
        KNode& lineNode = AddElementNode(projectNode, line, GetTowerRange(line));
        for (const CGimSegment& section : line.GetStrainSections())
            AddStrainSection(lineNode, section);
        // Empty lines go, but the project node stays even if no line is left.
        DropIfEmpty(lineNode);
    }
    return &projectNode;
}

CString GetLineProjectName(const IGim& item)
{
    const CString name = item.GetGimRoot().GetProject().GetFamValue(u"工程名称(运行)"_s);
    return name.isEmpty() ? item.GetName() : name;
}

CString GetTowerNumber(const CGimTowerPackage& group)
{
    return GetPropertyValue(group.GetTower(), gim_key::kTowerNumber);
}

CString GetTowerRange(const CGimBase& lineOrSection)
{
    const std::vector<CGimTowerPackage> groups = TowerGroupsOf(lineOrSection);
    if (groups.empty())
        return {};
    const CString first = GetTowerNumber(groups.front());
    // Takes the outer ends only: sections with N1 to N5 and N5 to N9 give "N1~N9" for their line.
    return groups.size() == 1 ? first : first + u'~' + GetTowerNumber(groups.back());
}

// Finds the kind by the code of the crossed object's model. Both ends of a range belong to it: 25,
// 30 and 38 are all "电力线". A code outside the table, such as 50, gives "其它", whereas a missing
// model gives an empty name.
CString GetCrossKindName(const CGimCrossSubDevice& crossed)
{
    struct Kind
    {
        int firstCode;
        int lastCode;
        const char* name;
    };
    static constexpr Kind kKinds[] = {{25, 38, "电力线"},   {80, 80, "高速公路"}, {81, 81, "一级公路"},
                                      {82, 82, "二级公路"}, {127, 127, "电力线"}, {191, 191, "河流"},
                                      {201, 201, "房屋"},   {404, 404, "铁路"},   {1019, 1019, "树木"}};
    const CGimMod model = GetGimModNodeByCrossSubDev(crossed);
    if (!model)
        return {};
    const int code = toolkit::CStringToolkit::StrToIntW(model.GetCode());
    for (const Kind& kind : kKinds)
        if (code >= kind.firstCode && code <= kind.lastCode)
            return CString::fromUtf8(kind.name);
    return u"其它"_s;
}
