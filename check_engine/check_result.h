// The result model of the data check. The results of one package are a list of modules: nodes tagged with a
// CheckModuleType, whose children are rows. A row holds only the keys that its check sets.
//
// A complete run leaves these modules, in this order:
//     substation  100 200 300 400 1000 1100 1200 1300 1400
//     line        100 200 300 500 600 700 800 900 3000 1000 1500 1600 1700 1800 3301 1900 2200 2000 2100 2300 3100
//                 3200 3300
// A module without rows passed. A module that is absent was not checked.
#pragma once

#include "host/data_model/k_node.h"

/// The tag of a module, and the "type" that rule and layout files call it by. Only the header and the project
/// attributes list passing rows too.
enum class CheckModuleType {
    Header = 100,
    Compliance = 200,
    Completeness = 300,

    StationColor = 400,
    TowerColor = 500,
    InsulatorColor = 600,
    BaseColor = 700,
    ConductorColor = 800,
    GroundWireColor = 900,
    FittingColor = 3000,

    ProjectAttributes = 1000,

    UnitAttributes = 1100,
    SystemAttributes = 1200,
    DeviceAttributes = 1300,
    PartAttributes = 1400,

    SectionAttributes = 1500,
    StrainSectionAttributes = 1600,
    TowerAttributes = 1700,
    StringAttributes = 1800,
    BaseAttributes = 1900,
    ConductorAttributes = 2000,
    GroundWireAttributes = 2100,
    AdssAttributes = 2200,
    CrossingAttributes = 2300,
    SpacerAttributes = 3100,
    FittingAttributes = 3200,
    DamperAttributes = 3300,
    InsulatorAttributes = 3301,
};

/// The tag of a completeness row of a line. No other row has a tag.
enum class CheckObjectTag {
    Tower = 2400,
    String = 2500,
    Base = 2600,
    TowerSubDevice = 2700,
    Conductor = 2800,
    GroundWire = 2810,
    Adss = 2820,
    Crossing = 2900,
};

using CheckModuleNode = KNode;
using CheckResultRow = KNode;
using CheckModules = std::vector<std::unique_ptr<CheckModuleNode>>;

/// The value of row_key::kErrorType: no rule applies to the object, so it was not checked.
inline constexpr int kErrorNotChecked = 2;

/// Keys of the node above a package's modules. Both hold the package's check key.
namespace root_key {
inline const CString kGim = u"GIM"_s; ///< in the root that readers get
inline const CString kMd5 = u"MD5"_s; ///< in a cache file
} // namespace root_key

namespace module_key {
/// Such as "无杆塔", on a module of a line that has no object of the module's kind.
inline const CString kAnnotation = u"标注"_s;
} // namespace module_key

/// Values are texts unless noted.
namespace row_key {

// Several checks
inline const CString kResult = u"检测结果"_s; ///< bool; a row without it failed
inline const CString kProblem = u"问题描述"_s;
inline const CString kLocation = u"文件位置"_s; ///< an entry's path or bare name, two paths joined by CR LF, or "Mod"
inline const CString kRemark = u"备注"_s;
inline const CString kErrorType = u"错误类型"_s; ///< int: kErrorNotChecked, or absent
inline const CString kMark = u"标记"_s;          ///< bool: the reviewer's tick
inline const CString kModelName = u"模型名称"_s;
inline const CString kModelTypeEn = u"MODELTYPEEN"_s; ///< the class name of a substation device

// Header
inline const CString kFieldName = u"名称"_s;
inline const CString kFieldText = u"信息值"_s;
inline const CString kHeaderMark = u"标记值"_s; ///< bool

// Completeness: where the object stands
inline const CString kCbmLocation = u"文件cbm位置"_s; ///< the object's own file; in a substation, its family
inline const CString kMatrix = u"旋转矩阵"_s;
inline const CString kBlha = u"BLHA"_s;
inline const CString kWireStart = u"起点"_s;
inline const CString kWireEnd = u"终点"_s;
inline const CString kKValue = u"KVALUE"_s;
inline const CString kSplit = u"SPLIT"_s;
inline const CString kWireType = u"WireType"_s;

/// Where one wire of a bundle is attached; `end` is 0 or 1. The wire's own file uses the same key.
inline CString WireMatrix(int end, int wire)
{
    return u"POINT%1.MATRIX%2"_s.arg(end).arg(wire);
}

// Colours
inline const CString kColor = u"工程颜色值"_s;
inline const CString kSubDeviceColor = u"Dev工程颜色值"_s;
inline const CString kStandardColor = u"规范颜色值"_s;
inline const CString kNameInProject = u"工程中名称"_s;
inline const CString kModelType = u"模型类型"_s;
inline const CString kModelFile = u"模型文件"_s;
inline const CString kModelObject = u"模型对象"_s;
inline const CString kPhase = u"相序"_s;
inline const CString kLineColorResult = u"校验结果"_s; ///< bool, always false
inline const CString kFileName = u"文件名称"_s;
inline const CString kStrainSectionFile = u"耐张段文件名称"_s;
inline const CString kTowerModel = u"杆塔型号"_s;

// The names of a line's objects, in colour and attribute rows
inline const CString kSection = u"分段名称"_s;
inline const CString kStrainSection = u"耐张段"_s;
inline const CString kOwnerStrainSection = u"所属耐张段"_s;
inline const CString kTowerNumber = u"杆塔编号"_s;
inline const CString kOwnerTower = u"所属杆塔"_s;
inline const CString kTowerType = u"塔型"_s;
inline const CString kType = u"型号"_s;
inline const CString kStringType = u"绝缘子串型号"_s;
inline const CString kBaseType = u"基础型号"_s;
inline const CString kConductorType = u"导线型号"_s;
inline const CString kGroundWireType = u"地线型号"_s;
inline const CString kAdssType = u"ADSS型号"_s;
inline const CString kCrossing = u"交叉跨越"_s;

// The names of a substation's objects, in attribute rows
inline const CString kUnit = u"单元名称"_s;
inline const CString kOwnerUnit = u"所属单元"_s;
inline const CString kSystem = u"系统名称"_s;
inline const CString kOwnerSystem = u"所属系统"_s;
inline const CString kDevice = u"设备名称"_s;
inline const CString kOwnerDevice = u"所属设备"_s;
inline const CString kPart = u"部件"_s;

// Attributes
inline const CString kStandardFile = u"规范文件"_s;
inline const CString kAttributeName = u"属性名称"_s;
inline const CString kAttributeValue = u"属性值"_s;

// Lists of attribute names, joined by ";": of an object with one family, of a model's common family, and of an object's
// own project family
inline const CString kMissing = u"缺失属性"_s;
inline const CString kMissingValues = u"缺失值"_s;
inline const CString kNonConforming = u"不规范属性"_s;
inline const CString kCommonMissing = u"公共属性"_s;
inline const CString kCommonMissingValues = u"公共值缺失"_s;
inline const CString kCommonNonConforming = u"不规范公共属性"_s;
inline const CString kProjectMissing = u"工程属性"_s;
inline const CString kProjectMissingValues = u"工程值缺失"_s;
inline const CString kProjectNonConforming = u"不规范工程属性"_s;

// Why a substation device was not checked; kMissing says the same
inline const CString kCommonNotChecked = u"缺失公共属性"_s;
inline const CString kProjectNotChecked = u"缺失工程属性"_s;

} // namespace row_key

/// The kProblem of a project attribute. Compliance rows put the key in front of the first two.
namespace problem_text {
inline const CString kMissing = u"字段缺失"_s;
inline const CString kMissingValue = u"字段属性值缺失"_s;
inline const CString kNonConforming = u"字段属性值不符合规范"_s;
} // namespace problem_text
