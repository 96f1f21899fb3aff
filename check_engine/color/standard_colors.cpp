/*
 * Finds the standard colour for a device and tests a model's colour against it. FindPartColor
 * turns a class name, with the model name or phase where these matter, into a part, then looks the
 * part up in kStandardColorTable. The match functions split that table text at its commas and
 * compare red, green and blue with the model's numbers through IsSameComponent. A part name is
 * thus the link between the class tables and the colour table, and must be spelled alike in both.
 * ToRgbForm brings a plain triple into the attribute form that MatchStandardColor reads.
 */
#include "check_engine/color/standard_colors.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

struct StandardColor
{
    // Both views point at string literals, which live as long as the program. A view of a
    // temporary string here would dangle.
    QStringView part;
    QStringView color; ///< name, RAL number, red, green, blue
};

// Where the standard allows a part two colours, only the first passes.
constexpr StandardColor kStandardColorTable[] = {
    {u"设备本体", u"金属银灰色, 7001, 138, 149, 151"},
    {u"绝缘子部分", u"棕色, 8011, 091, 058, 041"},
    {u"相序导体A", u"黄绿红（A）, 1023, 250, 210, 001"},
    {u"相序导体B", u"黄绿红（B）, 6024, 048, 132, 070"},
    {u"相序导体C", u"黄绿红（C）, 3020, 204, 006, 005"},
    {u"其它导体", u"金属银灰色, 7001, 138, 149, 151"},
    {u"中性线导体", u"淡蓝色, 5012, 059, 131, 189"},
    {u"金具", u"金属银灰色, 7001, 138, 149, 151"},
    {u"屏柜柜体", u"计算机灰色, 7035, 215, 215, 215"},
    {u"灯具", u"黑底座＋白色, 9017+9016, 030+246, 030+246, 030+246"},
    {u"接地线", u"绿色, 6032, 049, 127, 067"},
    {u"保护管", u"防锈漆色, 7035, 215, 215, 215"},
    {u"电容器围栏", u"金属银灰色, 7001, 138, 149, 151"},
    {u"混凝土道路", u"灰色（混凝土原色）, 7023, 104, 108, 094"},
    {u"沥青道路", u"深灰色, 7022, 051, 047, 044"},
    {u"排水沟", u"灰色（混凝土原色）, 7023, 104, 108, 094"},
    {u"电缆沟", u"灰色（混凝土原色）, 7023, 104, 108, 094"},
    {u"电缆沟盖板", u"按实际材质, , , , "},
    {u"门窗", u"按实际材质, , , , "},
    {u"墙体", u"按实际材质, , , , "},
    {u"楼板", u"灰色（混凝土原色）, 7023, 104, 108, 094"},
    {u"基础", u"灰色（混凝土原色）, 7023, 104, 108, 094"},
    {u"构架柱", u"金属银白色, 9002, 231, 235, 218"},
    {u"构架柱", u"灰色, 7001, 138, 149, 151"},
    {u"构架梁", u"金属银白色, 9002, 231, 235, 218"},
    {u"构架梁", u"灰色, 7001, 138, 149, 151"},
    {u"支架", u"金属银白色, 9002, 231, 235, 218"},
    {u"支架", u"灰色, 7001, 138, 149, 151"},
    {u"避雷针", u"金属银白色, 9002, 231, 235, 218"},
    {u"避雷针", u"灰色, 7001, 138, 149, 151"},
    {u"埋铁", u"金属银灰色, 9002, 231, 235, 218"},
    {u"给水管道", u"天蓝色, 5015, 034, 113, 179"},
    {u"雨水排水管道", u"天蓝色, 5015, 034, 113, 179"},
    {u"污水排水管", u"黑色, 9017, 030, 030, 030"},
    {u"事故排油管", u"砖红色, 3020, 204, 006, 005"},
    {u"水消防管道(消火栓/水喷雾)", u"红色, 3020, 204, 006, 005"},
    {u"气体消防管道", u"红色, 3020, 204, 006, 005"},
    {u"消防栓", u"红色, 3020, 204, 006, 005"},
    {u"雨水口", u"灰色, 7042, 141, 148, 141"},
    {u"喷头", u"红色, 3020, 204, 006, 005"},
    {u"水泵", u"红色, 3020, 204, 006, 005"},
    {u"泡沫罐/气瓶", u"红色, 3020, 204, 006, 005"},
    {u"井", u"灰色, 7042, 141, 148, 141"},
    {u"不锈钢水箱(给水/消防)", u"金属灰, 7001, 138, 149, 151"},
    {u"风机", u"橙色, 2011, 236, 124, 038"},
    {u"分集水器", u"橙色, 2011, 236, 124, 038"},
    {u"风口", u"橙色, 2011, 236, 124, 038"},
    {u"风管", u"橙色, 2011, 236, 124, 038"},
    {u"阀件", u"橙色, 2011, 236, 124, 038"},
    {u"空调", u"橙色, 2011, 236, 124, 038"},
    {u"百叶窗", u"按照Ostrel配色方案, , , , "},
    {u"开孔", u"紫色, , , , "},
};

/// The classes of primary equipment.
const QSet<QStringView> kDeviceClassList = {
    u"OilFilledTransformer",
    u"DryTypeTransformer",
    u"HighVoltageShuntReactor",
    u"CombinationApparatuGIS",
    u"CombinationApparatusHGIS",
    u"PorcelainPillarCircuitBreaker",
    u"PotCircuitBreaker",
    u"DisconnectingSwitch",
    u"EarthingSwitch",
    u"NeutralPointEquipment",
    u"ElectromagneticCurrentTransformer",
    u"ActiveElectronicCurrentTransformer",
    u"ZeroFluxCurrentTransformer",
    u"PotentialTransformer",
    u"FrameCapacitorBank",
    u"AssembledCapacitorBank",
    u"DryReactor",
    u"OilImmersionReactor",
    u"LightningProtector",
    u"PostInsulator",
    u"WallTubeInsulator",
    u"CompleteSetOfArcSuppressionCoilAndGroundingTransformer",
    u"SeriesCapacitorSet",
    u"ConverterTransformer",
    u"ConverterValve",
    u"SmoothingReactor",
    u"DCConversionSwitch",
    u"ByPassSwitch",
    u"DCDisconnectingSwitch",
    u"DCGroundingSwitch",
    u"DCMeasuringDevice",
    u"FilterCapacitor",
    u"FilterReactor",
    u"FilterResistor",
    u"DCLightningProtector",
    u"FilterLightningProtector",
    u"DCWallTubeInsulator",
    u"DCPostInsulator",
    u"PhaseModifier",
    u"SVCReactivePower CompensationDevice",
    u"SecuritySystem",
    u"FireAlarmSystem",
    u"StorageBattery",
    u"PrefabricatedCabin",
};

// Every part named here needs a row in kStandardColorTable, because ColorOfPart looks it up
// without testing for failure. A class that is in neither this map, the device list nor the trench
// case has no standard.
const QHash<QStringView, QStringView> kPartByClassName = {
    {u"ScreenCabinetsAndInstallations", u"屏柜柜体"},
    {u"SwitchCabinet", u"屏柜柜体"},
    {u"StationElectricCabinet", u"屏柜柜体"},
    {u"CabinetSVG", u"屏柜柜体"},
    {u"ChainInsulation", u"绝缘子部分"},
    {u"TubularBus", u"其它导体"},
    {u"EnclosedBus", u"其它导体"},
    {u"LightingConductor", u"中性线导体"},
    {u"LampsAndLanterns", u"灯具"},
    {u"GroundingMaterial", u"接地线"},
    {u"FluePipe", u"保护管"},
    {u"HydropowerPipe", u"保护管"},
    {u"MetalFence", u"电容器围栏"},
    {u"EntranceDoor", u"门窗"},
    {u"BoundingWall", u"墙体"},
    {u"EquipmentFoundation", u"基础"},
    {u"EquipmentSupportAndFoundation", u"支架"},
    {u"LightningRod", u"避雷针"},
    {u"GroundWireTower", u"避雷针"},
    {u"Sprayer", u"喷头"},
    {u"PumpAdapterEquipment", u"水泵"},
    {u"RoofFireCistern", u"不锈钢水箱(给水/消防)"},
    {u"DraughtFan", u"风机"},
    {u"Tuyere", u"风口"},
    {u"FRD", u"阀件"},
    {u"AHU", u"空调"},
    {u"Jalousie", u"百叶窗"},
};

CString FindTrenchPart(const CString& modelName)
{
    // Drainage is tested first, so a name that mentions both drainage and cables counts as a
    // drain. A name with neither word gives an empty part, which FindPartColor reports as not
    // covered.
    if (modelName.contains(u"排水"))
        return u"排水沟"_s;
    if (modelName.contains(u"电缆"))
        return modelName.contains(u"盖板") ? u"电缆沟盖板"_s : u"电缆沟"_s;
    return {};
}

CString FindPart(const CString& className, const CString& modelName)
{
    if (kDeviceClassList.contains(className))
        return u"设备本体"_s;
    // One class covers drains and cable trenches, so the model name has to decide between them.
    if (className == u"Trench(Tunnel)Road")
        return FindTrenchPart(modelName);
    return kPartByClassName.value(className).toString();
}

CString ColorOfPart(const CString& part)
{
    // The part must be in the table, since the result of the search is dereferenced at once. For a
    // part listed twice, such as 构架柱, the search stops at the upper row.
    return std::ranges::find(kStandardColorTable, QStringView(part), &StandardColor::part)->color.toString();
}

PartColor PhaseConductor(const CString& phase)
{
    const CString conductor = u"相序导体"_s;
    // The phase picks the colour but is left out of the part shown. B and C select their own rows;
    // an empty or other phase, even a lower-case b, falls back to the row of phase A.
    return {conductor, ColorOfPart(conductor + (phase == u"B" || phase == u"C" ? phase : u"A"_s))};
}

CString WithoutLeadingZeros(const CString& component)
{
    CString digits = component.trimmed();
    // "091" becomes "91", while "000" loses all its digits and becomes empty, which is what makes
    // zero equal to a blank.
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits;
}

/// A blank is 0. The lamps' "030+246" is no number, and equals only itself.
bool IsSameComponent(const CString& a, const CString& b)
{
    // The numeric test needs a number on the left; two texts that both fail to parse would
    // otherwise compare equal as two empty results. The text test then settles blanks and
    // compounds such as "030+246".
    const auto number = toolkit::ParseNumber(a);
    return (number && number == toolkit::ParseNumber(b)) || WithoutLeadingZeros(a) == WithoutLeadingZeros(b);
}

} // namespace

std::optional<PartColor> FindPartColor(const CString& className, const CString& modelName, const CString& phase)
{
    // Both conductor classes are settled before FindPart, whose tables hold neither of them and
    // would leave them without a standard.
    if (className == kFlexibleConductorClass)
        return PhaseConductor(phase);
    if (className == u"RectangularBus")
        return PhaseConductor(u"A"_s);
    const CString part = FindPart(className, modelName);
    if (part.isEmpty())
        return std::nullopt;
    return PartColor{part, ColorOfPart(part)};
}

CString ToRgbForm(const CString& color)
{
    const QStringList fields = color.split(u',');
    if (fields.size() != 3)
        return {};
    // All three fields go into one arg call, so a percent sign inside a field is not taken for a
    // placeholder. A zero field comes out as an empty attribute, which still matches "000".
    return uR"(R="%1",G="%2",B="%3")"_s.arg(WithoutLeadingZeros(fields[0]), WithoutLeadingZeros(fields[1]),
                                            WithoutLeadingZeros(fields[2]));
}

bool MatchStandardColor(const CString& standard, const CString& rgbForm)
{
    // The greedy start finds the last colour when a model is written on one line.
    static const QRegularExpression kComponents(uR"(.*\bR=["']([^"']*)["'],G=["']([^"']*)["'],B=["']([^"']*)["'])"_s);
    // The match is anchored at the start and the dot stops at a line break, so the components must
    // be on the first line, in the order R, G, B, with only commas between them.
    const QRegularExpressionMatch match =
        kComponents.match(rgbForm, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    // The last three captures leave out the whole match at index 0. For "棕色, 8011, 091, 058, 041"
    // they are compared with 091, 058 and 041, so a standard needs at least three fields, the
    // colour in the last three.
    return match.hasMatch() &&
           std::ranges::equal(standard.split(u',').last(3), match.capturedTexts().last(3), IsSameComponent);
}

bool MatchLineColor(const CString& standard, const CString& color)
{
    const QStringList fields = color.split(u',');
    // The size test has to come first, because taking three fields from a shorter list is not
    // allowed. "255,96,96,50" is compared as 255, 96, 96; a standard with more or fewer than three
    // fields matches nothing.
    return fields.size() >= 3 && std::ranges::equal(standard.split(u','), fields.first(3), IsSameComponent);
}
