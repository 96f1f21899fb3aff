// Views of the elements of a transmission line, from its leaves up to its project.
#pragma once

#include "host/gim/wrappers/gim_device.h"

/// A leaf of a line.
class CGimSubDevice : public CGimView
{
public:
    using CGimView::CGimView;

    /// One of gim_sub_device, for what belongs to a tower position.
    CString GetSubDeviceType() const { return GetData(gim_key::kSubDeviceType); }
    CGimDev GetObjectModelPointer() const { return CGimDev(GetLinkNode(gim_link::kObjectModel)); }
    /// Its place in the tower position's frame, in metres.
    osg::Matrixd GetTransformMatrix() const { return GetValue(gim_key::kTransformMatrix).ToMatrix(); }
};

/// A tower, an insulator string, a foundation or another thing at a tower position.
class CGimTowerSubDevice : public CGimSubDevice
{
public:
    using CGimSubDevice::CGimSubDevice;
};

/// A conductor or ground wire, or a fitting on one.
class CGimWireSubDevice : public CGimSubDevice
{
public:
    using CGimSubDevice::CGimSubDevice;
};

/// A crossed object.
class CGimCrossSubDevice : public CGimSubDevice
{
public:
    using CGimSubDevice::CGimSubDevice;
};

/// A tower position.
class CGimTowerPackage : public CGimView
{
public:
    using CGimView::CGimView;

    struct HungString
    {
        CGimTowerSubDevice string;
        CString hangPoint;
    };

    /// Longitude, latitude and height.
    osg::Vec3d GetPosition() const { return GetValue(gim_key::kPosition).ToVec3d(); }
    /// Degrees, counter-clockwise.
    double GetRotateNorth() const { return GetValue(gim_key::kRotateNorth).ToDouble(); }
    CGimTowerSubDevice GetTower() const { return CGimTowerSubDevice(GetLinkNode(gim_link::kTower)); }

    int GetStringNum() const { return GetLinkNodeNum(gim_link::kString); }
    CGimTowerSubDevice GetString(int index) const { return CGimTowerSubDevice(GetLinkNode(gim_link::kString, index)); }
    std::vector<CGimTowerSubDevice> GetStrings() const { return GetLinked<CGimTowerSubDevice>(gim_link::kString); }
    HungString GetStringWithPoint(int index) const;
    /// The parsed entry whose keys list its leaves: its own, or, in a package that holds this one group under its
    /// project, the group's. Null for an element without a parsed node.
    const qmr::gim::IGIMNode* GetLeafListNode() const;

    CGimTowerSubDevice GetBase(int index) const { return CGimTowerSubDevice(GetLinkNode(gim_link::kBase, index)); }
    std::vector<CGimTowerSubDevice> GetBases() const { return GetLinked<CGimTowerSubDevice>(gim_link::kBase); }

    CGimTowerSubDevice GetSubDevice(int index) const
    {
        return CGimTowerSubDevice(GetLinkNode(gim_link::kSubDevice, index));
    }
    std::vector<CGimTowerSubDevice> GetSubDevices() const
    {
        return GetLinked<CGimTowerSubDevice>(gim_link::kSubDevice);
    }
};

class CGimWirePackage : public CGimView
{
public:
    using CGimView::CGimView;

    CString GetWireType() const { return GetData(gim_key::kWireType); }

    CGimWireSubDevice GetSubDevice(int index) const
    {
        return CGimWireSubDevice(GetLinkNode(gim_link::kSubDevice, index));
    }
    std::vector<CGimWireSubDevice> GetSubDevices() const { return GetLinked<CGimWireSubDevice>(gim_link::kSubDevice); }
};

class CGimCrossPackage : public CGimView
{
public:
    using CGimView::CGimView;

    CGimCrossSubDevice GetSubDevice(int index) const
    {
        return CGimCrossSubDevice(GetLinkNode(gim_link::kSubDevice, index));
    }
    std::vector<CGimCrossSubDevice> GetSubDevices() const
    {
        return GetLinked<CGimCrossSubDevice>(gim_link::kSubDevice);
    }
};

/// A strain section.
class CGimSegment : public CGimView
{
public:
    using CGimView::CGimView;

    int GetTowerGroupNum() const { return GetLinkNodeNum(gim_link::kTowerGroup); }
    CGimTowerPackage GetTowerGroup(int index) const
    {
        return CGimTowerPackage(GetLinkNode(gim_link::kTowerGroup, index));
    }
    std::vector<CGimTowerPackage> GetTowerGroups() const { return GetLinked<CGimTowerPackage>(gim_link::kTowerGroup); }
    CGimTowerPackage AddTowerGroup() const
    {
        return CGimTowerPackage(AddLinkNumNode(gim_tag::kTowerGroup, gim_link::kTowerGroup));
    }

    CGimWirePackage GetWireGroup(int index) const { return CGimWirePackage(GetLinkNode(gim_link::kWireGroup, index)); }
    std::vector<CGimWirePackage> GetWireGroups() const { return GetLinked<CGimWirePackage>(gim_link::kWireGroup); }

    std::vector<CGimCrossPackage> GetCrossGroups() const { return GetLinked<CGimCrossPackage>(gim_link::kCrossGroup); }
};

/// A section of the line.
class CGimLine : public CGimView
{
public:
    using CGimView::CGimView;

    std::vector<CGimSegment> GetStrainSections() const { return GetLinked<CGimSegment>(gim_link::kStrainSection); }
    CGimSegment AddStrainSection() const
    {
        return CGimSegment(AddLinkNumNode(gim_tag::kStrainSection, gim_link::kStrainSection));
    }
};

class CGimProject : public CGimView
{
public:
    using CGimView::CGimView;

    CGimLine GetSection(int index) const { return CGimLine(GetLinkNode(gim_link::kSection, index)); }
    std::vector<CGimLine> GetSections() const { return GetLinked<CGimLine>(gim_link::kSection); }
    CGimLine AddSection() const { return CGimLine(AddLinkNumNode(gim_tag::kLine, gim_link::kSection)); }
};
