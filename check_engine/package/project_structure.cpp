/*
 * Reads the structure of a package from its entries: nested sub-system lists lead to the devices
 * of a substation, text values give the kind of a line's group, and a section's file list gives
 * its strain sections. Each strain section carries its own TowerNumbers, which a walk fills as it
 * goes and whose range labels the rows made meanwhile. The order in which towers are added
 * therefore shows in the result.
 */
#include "check_engine/package/project_structure.h"

void WalkSubstationDevices(const GimEntry& station, const std::function<void(const GimEntry& device)>& visit)
{
    for (const GimEntry& unit : station.Children(entry_list::kSubSystems)) {
        for (const GimEntry& system : unit.Children(entry_list::kSubSystems)) {
            for (const GimEntry& device : system.Children(entry_list::kSubSystems))
                visit(device);
        }
    }
}

GroupType GetGroupType(const GimEntry& group)
{
    const CString type = group.Value(gim_key::kGroupType);
    if (type == u"TOWER")
        return GroupType::Tower;
    if (type == u"WIRE")
        return GroupType::Wire;
    return type == u"CROSS" ? GroupType::Cross : GroupType::Unknown;
}

WireType GetWireType(const GimEntry& group)
{
    const CString type = group.Value(gim_key::kWireType);
    if (type == u"CONDUCTOR")
        return WireType::Conductor;
    if (type == u"GROUNDWIRE" || type == u"OPGW")
        return WireType::GroundWire;
    return type == u"ADSS" ? WireType::Adss : WireType::Unknown;
}

void TowerNumbers::Add(const CString& number)
{
    // A number met again keeps its first place: N1, N2, N1 still ranges as N1~N2.
    if (m_known.contains(number))
        return;
    m_known.insert(number);
    m_numbers += number;
}

void TowerNumbers::Add(const TowerNumbers& others)
{
    for (const CString& number : others.m_numbers)
        Add(number);
}

CString TowerNumbers::Range(const CString& fallback) const
{
    // First and last as met, not smallest and largest: N3 then N1 gives N3~N1, and a lone N1 gives
    // N1~N1.
    return m_numbers.isEmpty() ? fallback : m_numbers.first() + u'~' + m_numbers.last();
}

std::vector<StrainSectionWalk> ListStrainSections(const GimEntry& section)
{
    std::vector<StrainSectionWalk> strainSections;
    const std::vector<GimEntry> files = section.Children(entry_list::kStrainSections);
    for (int index = 0; index < std::ssize(files); ++index) {
        // A blank name is skipped but still counts as a position, so after a blank at 0 the next
        // file gets the key of index 1.
        if (!files[index].Name().isEmpty())
            strainSections.push_back({files[index], entry_list::kStrainSections.At(index)});
    }
    return strainSections;
}
