/*
 * Answers questions about the element tree and about package files. CollectBelow walks the tree
 * for the lists of elements by tag, and EndsAt tells GetWireBy2Tower whether a wire group touches
 * a tower position, for which it may need the name index of the model. The functions on files and
 * texts pass their input to the parser's readers and pick out the part that is wanted.
 */
#include "host/gim/gim_common_tools.h"

#include "host/gim/gim_cache_mgr.h"

#include <unordered_set>

namespace {

// An element with the tag is taken and not searched any deeper. The whole walk shares one set of
// seen nodes, so sections with towers T1, T2 and T2, T3 give T1, T2, T3, and a circle of links
// would end.
void CollectBelow(const KNode& node, int tag, std::unordered_set<const KNode*>& seen, std::vector<CGimBase>& found)
{
    const auto visit = [&](KNode* child) {
        if (!seen.insert(child).second)
            return;
        if (child->GetTag() == tag)
            found.emplace_back(child);
        else
            CollectBelow(*child, tag, seen, found);
    };
    // The links come before the children, so a tower that is linked here but is a child of another
    // section is found even when the search starts at this section.
    if (node.GetTag() == gim_tag::kStrainSection)
        for (const CString& link : {gim_link::kTowerGroup, gim_link::kWireGroup, gim_link::kCrossGroup})
            std::ranges::for_each(node.GetLinks(link), visit);
    std::ranges::for_each(node.GetNodeList(), visit);
}

/// Whether one end of a wire group lies at a tower position: by its wires' points, or else by the string it names.
bool EndsAt(const CGimWirePackage& group, int end, const CGimTowerPackage& tower)
{
    constexpr double kAboutOneMetre = 1e-5; // degrees
    for (const CGimWireSubDevice& wire : group.GetSubDevices()) {
        const CString point = wire.GetData(u"POINT%1.BLHA"_s.arg(end));
        if (point.isEmpty())
            continue;
        const osg::Vec3d offset = CBusinessCommonTools::GetVec3d(point) - tower.GetPosition();
        // Height is left out, since x and y are degrees and z is not. An offset of 0.000004
        // degrees in both directions gives about 0.0000057 and counts as the same place; 0.00001
        // in both gives 0.000014 and does not.
        if (std::hypot(offset.x(), offset.y()) < kAboutOneMetre)
            return true;
    }
    // Reached also when wires do have points but none lies near the tower, so the string can still
    // settle it.
    const CString string = group.GetData(end == 0 ? u"BACKSTRING"_s : u"FRONTSTRING"_s);
    const KNode* element = CGimCacheMgr::Instance().GetGimCache(group.GetRoot())->FindNodeByGuid(string);
    return element && element->GetParent() == tower.get();
}

} // namespace

namespace CGimCommonTools {

CString GetPropertyValue(const CGimBase& element, const CString& key)
{
    // A key that the family has is answered from there, even if its value is empty. An empty value
    // in the element's own entry, by contrast, lets the search go on to the device.
    if (const FamNode* family = element.GetFamNode(); family && family->Find(key))
        return family->GetValue(key);
    const CString own = element.GetData(key);
    return own.isEmpty() ? CGimSubDevice(element).GetObjectModelPointer().GetFamValue(key) : own;
}

std::vector<CGimBase> GetGimSubNodeListByType(const CGimBase& element, int tag)
{
    std::vector<CGimBase> found;
    std::unordered_set<const KNode*> seen;
    if (element)
        CollectBelow(*element.get(), tag, seen, found);
    return found;
}

std::vector<CGimTowerPackage> GetGimTowerPackageListInOrder(const CGimBase& element)
{
    const std::vector<CGimBase> groups = GetGimSubNodeListByType(element, gim_tag::kTowerGroup);
    return std::vector<CGimTowerPackage>(groups.begin(), groups.end());
}

std::vector<CGimWirePackage> GetWireBy2Tower(const CGimTowerPackage& first, const CGimTowerPackage& second)
{
    std::vector<CGimWirePackage> wires;
    for (const CGimBase& section : first.GetParentList())
        for (const CGimWirePackage& group : CGimSegment(section).GetWireGroups()) {
            // A group may have been recorded from either tower, so both directions are tried; each
            // end must match a different one of the two arguments.
            const bool spans = (EndsAt(group, 0, first) && EndsAt(group, 1, second)) ||
                               (EndsAt(group, 0, second) && EndsAt(group, 1, first));
            // A tower shared by two strain sections has both as parents, and a group reached
            // through each must be listed once.
            if (spans && std::ranges::find(wires, group) == wires.end())
                wires.push_back(group);
        }
    return wires;
}

CGimMod GetGimModNodeByCrossSubDev(const CGimCrossSubDevice& crossed)
{
    const CGimMod models(crossed.GetObjectModelPointer());
    const IGIMNode* device = models.GetGIMNode();
    // The kind of the device's last child decides: a family there means that no model follows.
    const bool hasModel = device && device->GetChildren().back()->GetKind() != qmr::gim::NodeKind::Family;
    return hasModel ? models : CGimMod();
}

} // namespace CGimCommonTools

namespace CBusinessCommonTools {

CString ReadGimFileType(const CString& path)
{
    return qmr::gim::ReadGimHeader(path).fileType;
}

GimTypeMatch IsTypeProjectGim(const CString& path, GimRootType projectKind)
{
    const CString type = ReadGimFileType(path);
    // The name tells what the package is, not whether it matches: a line package tested for
    // Substation gives false with "输电".
    if (type == gim_file_type::kSubstation)
        return {projectKind == GimRootType::Substation, u"变电"_s};
    if (type == gim_file_type::kLine)
        return {projectKind == GimRootType::Line, u"输电"_s};
    return {};
}

osg::Vec3d GetVec3d(const CString& blha)
{
    return qmr::gim::ReadBlha(blha).position;
}

double GetRotateNorth(const CString& blha)
{
    return qmr::gim::ReadBlha(blha).angle;
}

osg::Matrixd GetMatrix(const CString& text)
{
    return qmr::gim::ReadMatrix(text).value_or(osg::Matrixd());
}

} // namespace CBusinessCommonTools
