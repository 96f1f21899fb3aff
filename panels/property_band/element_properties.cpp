/*
 * Collects the attributes of an element as named groups of text rows, ready to be shown. The
 * element's own family comes first, and its tag decides whether an IFC group, one group for each
 * device or nothing follows.
 */
#include "panels/property_band/element_properties.h"

#include "host/gim/wrappers/gim_root.h"

namespace {

// The base family wins whenever there is one. The level counts only without it, and with
// SystemLevel::None the result is then null.
FamNode* OwnFamily(const CGimBase& element, SystemLevel level)
{
    if (FamNode* family = element.GetFamNode(); family || level == SystemLevel::None)
        return family;
    const CGimBDSystem system(element);
    return level == SystemLevel::First    ? system.GetFamNodeF()
           : level == SystemLevel::Second ? system.GetFamNodeS()
                                          : system.GetFamNodeT();
}

// Keeps the order of the family and leaves out one entry by its exact name. A null family gives no
// rows.
PropertyRows IfcRows(const FamNode* family)
{
    PropertyRows rows;
    for (const FamDatum& datum : family ? family->GetFamData() : QList<FamDatum>())
        if (datum.name != u"#IFCSELFTYPE-ifc默认类型-notDisplay#")
            rows.emplace_back(datum.name, datum.value);
    return rows;
}

bool ShowsItsDevices(int tag)
{
    return tag == gim_tag::kEquipment || tag == gim_tag::kTowerSubDevice || tag == gim_tag::kWireSubDevice ||
           tag == gim_tag::kCrossSubDevice;
}

} // namespace

PropertyRows GetFamilyRows(FamNode* family)
{
    const KeyValueMap data = CGimFam(family).GetFamDataMap(FamKeys::Chinese);
    return {data.begin(), data.end()};
}

std::vector<PropertyGroup> GetPropertyGroups(const CGimBase& element, SystemLevel level)
{
    std::vector<PropertyGroup> groups{{property_group::kProject, GetFamilyRows(OwnFamily(element, level))}};
    if (gim_tag::IsIfcLevel(element.GetTag()))
        groups.push_back({property_group::kIfc, IfcRows(element.GetIFCFamNode())});
    else if (ShowsItsDevices(element.GetTag()))
        for (KNode* device : element.get()->GetAllNode(gim_tag::kDevice))
            groups.push_back({property_group::kCommon, GetFamilyRows(CGimBase(device).GetFamNode())});
    return groups;
}
