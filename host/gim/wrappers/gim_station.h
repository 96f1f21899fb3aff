// Views of the elements of a substation, from its parts up to the station.
#pragma once

#include "host/gim/wrappers/gim_device.h"

/// An IFC file or any level inside one; the tag tells which.
class CGimBDIFC : public CGimView
{
public:
    using CGimView::CGimView;

    /// The next level down: projects, sites, buildings, storeys, products.
    std::vector<CGimBDIFC> GetChildren() const { return GetLinked<CGimBDIFC>(gim_link::kIfc); }
};

// A part of an equipment: either a sub-device of the equipment's device or a device of its own.
class CGimBDPart : public CGimView
{
public:
    using CGimView::CGimView;

    CString GetPartName() const { return GetData(gim_key::kPartName); }
    // An empty view when no device is linked.
    CGimDev GetSubDevice() const { return CGimDev(GetLinkNode(gim_link::kObjectModel)); }
};

// Its device and its parts hang under different links, so neither getter returns the other's
// nodes.
class CGimBDEquipment : public CGimView
{
public:
    using CGimView::CGimView;

    // The element's own value comes first, then that of its parsed node.
    CString GetSysClassfyName() const { return GetData(gim_key::kClassName); }
    CGimDev GetSubEquipDev() const { return CGimDev(GetLinkNode(gim_link::kObjectModel)); }

    // Indices count from 0 in the order of the links; one out of range gives an empty view, not an
    // error.
    CGimBDPart GetPartByIndex(int index) const { return CGimBDPart(GetLinkNode(gim_link::kSubDevice, index)); }
    std::vector<CGimBDPart> GetParts() const { return GetLinked<CGimBDPart>(gim_link::kSubDevice); }
};

/// A system has a name and a family for each of the first, second and third level of its classification.
class CGimBDSystem : public CGimView
{
public:
    using CGimView::CGimView;

    CString GetSysClassfyName() const { return GetData(gim_key::kClassName); }
    // The endings F, S and T stand for the first, second and third level, here and in the family
    // getters below.
    CString GetSubSystemF() const { return GetData(u"SYSTEMNAME1"_s); }
    CString GetSubSystemS() const { return GetData(u"SYSTEMNAME2"_s); }
    CString GetSubSystemT() const { return GetData(u"SYSTEMNAME3"_s); }
    // Null when the system has no family for that level, so test the pointer before use.
    FamNode* GetFamNodeF() const { return GetFamNode(u"BASEFAMILY1"_s); }
    FamNode* GetFamNodeS() const { return GetFamNode(u"BASEFAMILY2"_s); }
    FamNode* GetFamNodeT() const { return GetFamNode(u"BASEFAMILY3"_s); }

    // With three equipments linked, 0 to 2 are valid, and 3 or -1 gives an empty view.
    CGimBDEquipment GetEquipmentByIndex(int index) const
    {
        return CGimBDEquipment(GetLinkNode(gim_link::kSubSystem, index));
    }
    std::vector<CGimBDEquipment> GetEquipment() const { return GetLinked<CGimBDEquipment>(gim_link::kSubSystem); }
    // The new node is appended as a child and linked under the name that GetEquipment reads, so it
    // appears there at once. On an empty view nothing is made and the result is empty.
    CGimBDEquipment AddEquipment() const
    {
        return CGimBDEquipment(AddLinkNumNode(gim_tag::kEquipment, gim_link::kSubSystem));
    }
};

// The level between station and system. Station, unit and system all link their next level under
// kSubSystem, so the type of the view, not the link, tells what the children are.
class CGimBDUnit : public CGimView
{
public:
    using CGimView::CGimView;

    CString GetSysClassfyName() const { return GetData(gim_key::kClassName); }

    CGimBDSystem GetSystemByIndex(int index) const { return CGimBDSystem(GetLinkNode(gim_link::kSubSystem, index)); }
    std::vector<CGimBDSystem> GetSystems() const { return GetLinked<CGimBDSystem>(gim_link::kSubSystem); }
    // The tag must fit the view that is returned, since searches by tag rely on it while the link
    // name is the same on each level.
    CGimBDSystem AddSystem() const { return CGimBDSystem(AddLinkNumNode(gim_tag::kSystem, gim_link::kSubSystem)); }
};

// The top of the substation's tree, from which the units lead down through systems and equipment
// to the parts.
class CGimBDStation : public CGimView
{
public:
    using CGimView::CGimView;

    CGimBDUnit GetUnitByIndex(int index) const { return CGimBDUnit(GetLinkNode(gim_link::kSubSystem, index)); }
    // The views are made anew at each call, but they refer to the same nodes, so a change made
    // through one is seen through the others.
    std::vector<CGimBDUnit> GetUnits() const { return GetLinked<CGimBDUnit>(gim_link::kSubSystem); }
    CGimBDUnit AddUnit() const { return CGimBDUnit(AddLinkNumNode(gim_tag::kUnit, gim_link::kSubSystem)); }

    // IFC files have a link of their own and so never appear among the units.
    std::vector<CGimBDIFC> GetIFCFiles() const { return GetLinked<CGimBDIFC>(gim_link::kIfc); }
};
