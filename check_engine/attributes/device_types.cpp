/*
 * Turns a device's class name into a Chinese type name in two steps. An exact lookup by class name
 * gives a base type, then a short ordered table may replace that base type with a narrower one,
 * depending on a fragment found in the device's name. Both tables are constant and the function
 * keeps no state, so a result depends on its three arguments alone. The views in the tables point
 * at string literals, which live as long as the program, and text is copied out only for the
 * result.
 */
#include "check_engine/attributes/device_types.h"

#include <QHash>

namespace {

// Packages and rule files use these very spellings, however odd some look.
const QHash<QStringView, QStringView> kDeviceTypeByClassName = {
    {u"OilFilledTransformer", u"油浸式变压器"},
    {u"DryTypeTransformer", u"干式变压器"},
    {u"HighVoltageShuntReactor", u"高压并联电抗器"},
    {u"CombinationApparatuGIS", u"组合电器GIS"},
    {u"CombinationApparatusHGIS", u"组合电器HGIS"},
    {u"PorcelainPillarCircuitBreaker", u"瓷柱式断路器"},
    {u"PotCircuitBreaker", u"罐式断路器"},
    {u"DisconnectingSwitch", u"隔离开关"},
    {u"EarthingSwitch", u"接地开关"},
    {u"NeutralPointEquipment", u"中性点设备"},
    {u"ElectromagneticCurrentTransformer", u"电磁式电流互感器"},
    {u"ActiveElectronicCurrentTransformer", u"有源电子式电流互感器"},
    {u"ZeroFluxCurrentTransformer", u"零磁通电流互感器"},
    {u"PotentialTransformer", u"电压互感器"},
    {u"FrameCapacitorBank", u"框架式电容器组"},
    {u"AssembledCapacitorBank", u"集合式电容器"},
    {u"DryReactor", u"干式电抗器"},
    {u"OilImmersionReactor", u"油浸式电抗器"},
    {u"LightningProtector", u"避雷器"},
    {u"PostInsulator", u"支柱绝缘子"},
    {u"SwitchCabinet", u"开关柜"},
    {u"StationElectricCabinet", u"站用电柜"},
    {u"WallTubeInsulator", u"穿墙套管"},
    {u"CompleteSetOfArcSuppressionCoilAndGroundingTransformer", u"消弧线圈及接地变压器成套装置"},
    {u"SeriesCapacitorSet", u"串补电容器成套装置"},
    {u"ConverterTransformer", u"换流变压器"},
    {u"ConverterValve", u"换流阀"},
    {u"SmoothingReactor", u"平波电抗器"},
    {u"DCConversionSwitch", u"直流转换开关金属回路转换开关"},
    {u"ByPassSwitch", u"旁路开关"},
    {u"DCDisconnectingSwitch", u"直流隔离开关"},
    {u"DCGroundingSwitch", u"直流接地开关"},
    {u"DCMeasuringDevice", u"直流测量装置"},
    {u"FilterCapacitor", u"滤波器电容器"},
    {u"FilterReactor", u"滤波器电抗器"},
    {u"FilterResistor", u"滤波电阻器"},
    {u"DCLightningProtector", u"直流避雷器"},
    {u"FilterLightningProtector", u"滤波避雷器"},
    {u"DCWallTubeInsulator", u"直流穿墙套管"},
    {u"DCPostInsulator", u"直流支柱绝缘子"},
    {u"PhaseModifier", u"调相机"},
    {u"CabinetSVG", u"柜式SVG"},
    {u"SVCReactivePower CompensationDevice", u"SVC无功补偿装置"},
    {u"ScreenCabinetsAndInstallations", u"二次屏柜及装置"},
    {u"SecuritySystem", u"安防系统"},
    {u"FireAlarmSystem", u"火灾报警系统"},
    {u"StorageBattery", u"蓄电池组"},
    {u"PrefabricatedCabin", u"预制舱"},
    {u"FlexibleCircuitConductor", u"软导线"},
    {u"PressureEqualizingShieldingDevice", u"均压屏蔽装置"},
    {u"TubularBus", u"管形母线"},
    {u"RectangularBus", u"矩形母线"},
    {u"EnclosedBus", u"封闭母线"},
    {u"ChainInsulation", u"绝缘子串"},
    {u"TerminalBox", u"端子箱"},
    {u"LampsAndLanterns", u"灯具"},
    {u"PowerBox", u"动力箱"},
    {u"LightingBox", u"照明箱"},
    {u"RepairBox", u"检修箱"},
    {u"LightingConductor", u"照明导线模"},
    {u"SwitchCapsule", u"开关盒"},
    {u"JunctionBox", u"接线盒"},
    {u"Switch", u"开关"},
    {u"Socket", u"插座"},
    {u"FanAndDoorbell", u"风扇门铃"},
    {u"GroundingMaterial", u"接地材料"},
    {u"ElectricCable", u"电缆"},
    {u"CableAccessories", u"电缆附件"},
    {u"CableAuxiliaryFacilities", u"电缆辅助设施"},
    {u"ChannelSteel", u"槽钢"},
    {u"AngleSteel", u"角钢"},
    {u"DoubleTSteel", u"工字钢"},
    {u"SteelPlate", u"钢板"},
    {u"MetalFence", u"金属围栏"},
    {u"FluePipe", u"风管"},
    {u"HydropowerPipe", u"水电管"},
};

// One rule of the second step. It applies when the base type is equal as a whole and the name
// contains the fragment.
struct Refinement
{
    QStringView baseType;
    QStringView fragment; ///< of the device's name; the empty one takes the rest
    QStringView type;
};

// This must stay equal to the lookup's value for ScreenCabinetsAndInstallations, because the same
// constant selects the refinement rows and decides which name is searched.
constexpr QStringView kSecondaryType = u"二次屏柜及装置";

// The first matching row wins, so order matters within a base type. A longer fragment stands
// before a shorter one that it contains: a lamp named with 标志诱导 would become 标志灯具 if the 标志 row
// came first. A row with an empty fragment matches whatever reaches it and must be the last of its
// base type. 灯具 has no such row, so a lamp without any of the fragments keeps its base type.
constexpr Refinement kRefinements[] = {
    {u"开关柜", u"进线柜", u"开关柜进线柜"},
    {u"开关柜", u"出线柜", u"开关柜出线柜"},
    {u"开关柜", u"母线设备柜", u"开关柜母线设备柜"},
    {u"开关柜", u"分段柜", u"开关柜分段柜"},
    {u"开关柜", u"隔离柜", u"开关柜隔离柜"},
    {u"开关柜", u"", u"开关柜进线柜"},
    {u"直流测量装置", u"150kV零磁通电流互感器", u"直流测量装置150kV零磁通电流互感器"},
    {u"直流测量装置", u"零磁通电流互感器", u"直流测量装置零磁通电流互感器"},
    {u"直流测量装置", u"800kV光纤式直流电流互感器(5000A)", u"直流测量装800kV光纤式直流电流互感器5000A"},
    {u"直流测量装置", u"800kV光纤式直流电流互感器(6250A)", u"直流测量装置800kV光纤式直流电流互感器6250A"},
    {u"直流测量装置", u"极线直流分压器", u"直流测量装置极线直流分压器"},
    {u"直流测量装置", u"中性线直流分压器", u"直流测量装置中性线直流分压器"},
    {u"直流测量装置", u"", u"直流测量装置零磁通电流互感器"},
    {u"灯具", u"荧光", u"荧光灯具"},
    {u"灯具", u"标志诱导", u"标志诱导灯具"},
    {u"灯具", u"标志", u"标志灯具"},
    {u"灯具", u"地道隧道", u"地道隧道灯具"},
    {u"直流避雷器", u"阀厅内800kV极母线避雷器", u"直流避雷器滤波避雷器阀厅内800kV极母线避雷器"},
    {u"直流避雷器", u"", u"直流避雷器滤波避雷器滤波避雷器"},
    {u"滤波避雷器", u"阀厅内800kV极母线避雷器", u"直流避雷器滤波避雷器阀厅内800kV极母线避雷器"},
    {u"滤波避雷器", u"", u"直流避雷器滤波避雷器滤波避雷器"},
    {kSecondaryType, u"柜", u"二次屏柜"},
    {kSecondaryType, u"", u"二次装置"},
};

} // namespace

// For example, SwitchCabinet gives 开关柜; a classify name containing 出线柜 then gives 开关柜出线柜, and one
// without any listed fragment ends at the empty one, 开关柜进线柜.
CString ResolveDeviceType(const CString& className, const CString& classifyName, const CString& symbolName)
{
    // An unknown class gives an empty view. No refinement has an empty base type, so none applies
    // and the result is empty too.
    const QStringView baseType = kDeviceTypeByClassName.value(className);
    // Secondary equipment is split by its model's symbol name, the other types by the classify
    // name; the name not chosen has no influence.
    const CString& name = baseType == kSecondaryType ? symbolName : classifyName;
    for (const Refinement& refinement : kRefinements) {
        if (refinement.baseType == baseType && (refinement.fragment.isEmpty() || name.contains(refinement.fragment)))
            return refinement.type.toString();
    }
    // Reached by types that have no refinement rows, such as 隔离开关, and by those whose rows all
    // failed to match.
    return baseType.toString();
}
