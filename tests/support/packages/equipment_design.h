// The equipment of the sample substation, in millimetres. The three phases lie side by side along X.
#pragma once

#include "tests/support/packages/sample_builder.h"

namespace test_support {

inline constexpr Rgb kSilverGrey{138, 149, 151};
inline constexpr double kPhaseSpacing = 3500;
inline constexpr double kTerminalHeight = 5600;
inline constexpr double kBusHeight = 9000;

struct PartDesign
{
    CString name;
    CString attributes;
    CModelText model;
    osg::Matrixd placement;
};

struct EquipmentDesign
{
    CString type;
    CString name;
    CString attributes;
    CModelText model;
    std::vector<PartDesign> parts;
    osg::Vec2d footing; ///< in metres, under each phase or, when wider than the phases are apart, under the whole
};

/// Each takes the colour of the body.
EquipmentDesign Transformer(Rgb body);
EquipmentDesign Breaker(Rgb body);
EquipmentDesign Disconnector(Rgb body);
EquipmentDesign CurrentTransformer(Rgb body);
EquipmentDesign VoltageTransformer(Rgb body);
EquipmentDesign Arrester(Rgb body);
EquipmentDesign BusSupport(Rgb body);
EquipmentDesign ProtectionPanel(Rgb body);
EquipmentDesign TubularBus(double length, Rgb body);
EquipmentDesign EarthGrid(const osg::Vec2d& size, Rgb body);
/// Sags between the points.
EquipmentDesign FlexibleConductor(const std::vector<osg::Vec3d>& points, Rgb body);

/// A cover of uneven sheet as a binary .stl, which differs with the seed. It gives the large samples their bulk.
QByteArray CoverMesh(unsigned seed);

} // namespace test_support
