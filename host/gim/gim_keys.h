// The vocabulary of GIM packages and of the element tree that is built from them.
#pragma once

#include "host/toolkit/text.h"

/// The kind of a model, as "ROOTTYPE" holds it.
enum class GimRootType { None = 0, Line = 1, Substation = 2 };

/// Tags of the element tree.
namespace gim_tag {
inline constexpr int kRootArray = 10000;
inline constexpr int kRoot = 10001;
inline constexpr int kProject = 10002;
inline constexpr int kLine = 10003;
inline constexpr int kStrainSection = 10004;
inline constexpr int kTowerGroup = 10005;
inline constexpr int kWireGroup = 10006;
inline constexpr int kCrossGroup = 10007;
inline constexpr int kTowerSubDevice = 10008;
inline constexpr int kWireSubDevice = 10009;
inline constexpr int kCrossSubDevice = 10010;
inline constexpr int kDevice = 10011;
inline constexpr int kStation = 11000;
inline constexpr int kUnit = 11001;
inline constexpr int kSystem = 11002;
inline constexpr int kEquipment = 11003;
inline constexpr int kPart = 11004;
inline constexpr int kIfcFile = 11009;
inline constexpr int kIfcProject = 11011;
inline constexpr int kIfcSite = 11012;
inline constexpr int kIfcBuilding = 11013;
inline constexpr int kIfcStorey = 11014;
inline constexpr int kIfcProduct = 11015;

/// Whether the tag is one of the levels inside an IFC file.
constexpr bool IsIfcLevel(int tag)
{
    return tag >= kIfcProject && tag <= kIfcProduct;
}
} // namespace gim_tag

/// Keys of package entries, of their families and of elements.
namespace gim_key {
inline const CString kRootType = u"ROOTTYPE"_s;
inline const CString kFileName = u"GimFileName"_s;
inline const CString kPosition = u"Position"_s;
inline const CString kRotateNorth = u"RotateNorth"_s;
inline const CString kSubDeviceType = u"SUBDEVICETYPE"_s;
inline const CString kHangPoint = u"GPOINT"_s;

inline const CString kBlha = u"BLHA"_s;
inline const CString kEntityName = u"ENTITYNAME"_s;
inline const CString kGroupType = u"GROUPTYPE"_s;
inline const CString kDeviceType = u"DEVICETYPE"_s;
inline const CString kWireType = u"WIRETYPE"_s;
inline const CString kType = u"TYPE"_s;
inline const CString kCode = u"CODE"_s;
inline const CString kSymbolName = u"SYMBOLNAME"_s;
inline const CString kPartName = u"PARTNAME"_s;
inline const CString kClassName = u"SYSCLASSIFYNAME"_s;
inline const CString kTransformMatrix = u"TRANSFORMMATRIX"_s;
inline const CString kBaseFamily = u"BASEFAMILY"_s;
inline const CString kBaseFamilyPointer = u"BASEFAMILYPOINTER"_s;
inline const CString kTowerNumber = u"TOWERNUMBER"_s;

inline const CString kName = u"名称"_s;
inline const CString kCategory = u"类别"_s;
inline const CString kGuid = u"GUID"_s;
} // namespace gim_key

/// The names under which one entry, or one element, refers to others. Most are lists: "XS.NUM" with "X0", "X1"…
namespace gim_link {
inline const CString kSubSystem = u"SUBSYSTEM"_s;
inline const CString kSection = u"SECTION"_s;
inline const CString kStrainSection = u"STRAINSECTION"_s;
inline const CString kGroup = u"GROUP"_s;
inline const CString kTowerGroup = u"TowerGROUP"_s;
inline const CString kWireGroup = u"WireGROUP"_s;
inline const CString kCrossGroup = u"CrossGROUP"_s;
inline const CString kTower = u"TOWER"_s;
inline const CString kString = u"STRING"_s;
inline const CString kBase = u"BASE"_s;
inline const CString kSubDevice = u"SUBDEVICE"_s;
inline const CString kSolidModel = u"SOLIDMODEL"_s;
inline const CString kObjectModel = u"OBJECTMODELPOINTER"_s;
inline const CString kIfc = u"IFC"_s;
} // namespace gim_link

/// The families that CGimBase::GetFamNode knows.
namespace gim_family {
inline const CString kBase = gim_key::kBaseFamily; ///< the attributes in the .fam file that the entry names
inline const CString kContent = u"文件内容"_s;     ///< the entry's own keys
inline const CString kBasic = u"基本属性"_s;       ///< the same, and "名称"
inline const CString kIfc = u"IFC属性"_s;          ///< "名称", "类别" and the property sets of an IFC object
} // namespace gim_family

/// Values of "SUBDEVICETYPE".
namespace gim_sub_device {
inline const CString kTower = u"塔体"_s;
inline const CString kFoundation = u"基础"_s;
inline const CString kString = u"绝缘子串"_s;
inline const CString kOther = u"其它"_s;
} // namespace gim_sub_device

/// Values of the header's first field.
namespace gim_file_type {
inline const CString kSubstation = u"GIMPKGS"_s;
inline const CString kLine = u"GIMPKGT"_s;
} // namespace gim_file_type
