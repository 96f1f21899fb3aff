/*
 * Builds each piece of equipment from boxes, cylinders, rods and porcelain columns, together with
 * its attribute text. The helpers at the top return either the text of one solid or a small model,
 * and the public functions stack these at fixed heights or hang them on as separately placed
 * parts. Heights are chained by hand: the stand, what stands on it and the terminals have to add
 * up to the shared constants, so a change to one size moves a joint elsewhere. CoverMesh is
 * separate and writes a binary mesh from a seed.
 */
#include "tests/support/packages/equipment_design.h"

#include <QDataStream>

#include <random>

namespace test_support {
namespace {

constexpr Rgb kBrown{91, 58, 41};
constexpr std::array kPhases{-kPhaseSpacing, 0., kPhaseSpacing};
constexpr double kStandHeight = 2600;
// Goes in the middle of attribute texts: it ends with a semicolon but doesn't start with one, so
// the text before it must end with its own. It is built at run time, so the functions that use it
// mustn't be called while another file's globals are being initialised.
const CString kRating = u"电压等级=AC220kV;额定电压=252kV;"_s;

CString Box(double length, double width, double height)
{
    return u"Cuboid L=%1 W=%2 H=%3"_s.arg(length).arg(width).arg(height);
}

CString Cylinder(double radius, double height)
{
    return u"Cylinder R=%1 H=%2"_s.arg(radius).arg(height);
}

// The number of sheds follows from the height, one for each full 110 mm: 2100 gives 19, and the
// remainder is dropped.
CString Porcelain(double radius, double height)
{
    return u"PorcelainBushing R=%1 R1=%2 R2=%3 N=%4 H=%5"_s.arg(radius)
        .arg(radius + 80)
        .arg(radius + 55)
        .arg(int(height / 110))
        .arg(height);
}

/// A porcelain column with a metal head.
CModelText Column(double radius, double height, Rgb body)
{
    // The head takes the top 200 mm out of `height`, so the column ends exactly at `height` and
    // the next part can be placed there. The height must therefore be well over 200.
    return CModelText()
        .Add(Porcelain(radius, height - 200), {}, kBrown)
        .Add(Cylinder(radius + 30, 200), At(0, 0, height - 200), body);
}

CModelText Stands(Rgb body)
{
    CModelText model;
    // The plate lies within the stand's height, from 2560 to 2600, so whatever is placed at
    // kStandHeight rests on its upper face.
    for (const double x : kPhases)
        model.Add(Cylinder(150, kStandHeight), At(x, 0, 0), body)
            .Add(Box(600, 600, 40), At(x, 0, kStandHeight - 40), body);
    return model;
}

/// Three single-phase columns on stands, each under a head of the given shape.
EquipmentDesign Pillars(CString type, CString name, const CString& attributes, const CString& head, Rgb body)
{
    CModelText model = Stands(body);
    for (const double x : kPhases) {
        // The stack closes at the terminal height: the base box runs from 2600 to 3000, the
        // porcelain to 5100 and the 500 mm stud to 5600. The head starts at 5100 too, around the
        // stud.
        model.Add(Porcelain(130, 2100), At(x, 0, kStandHeight + 400), kBrown)
            .Add(Box(520, 520, 400), At(x, 0, kStandHeight), body);
        model.Add(Cylinder(60, 500), At(x, 0, kTerminalHeight - 500), body)
            .Add(head, At(x, 0, kTerminalHeight - 500), body);
    }
    return {std::move(type), std::move(name), attributes, model, {}, {1, 1}};
}

// One box at x = 0 serves all three phases. It reaches from 900 to 1900, below the top of the
// stands.
PartDesign Mechanism(double y, Rgb body)
{
    return {u"操动机构"_s, u"型号=CT26;操作方式=电动"_s, CModelText().Add(Box(700, 500, 1000), {}, body),
            At(0, y, 900)};
}

} // namespace

EquipmentDesign Transformer(Rgb body)
{
    // The footing of 10 by 6 m is wider than the 3.5 m between phases, so it counts as one slab
    // under the whole, unlike the breaker's 1.6 m.
    EquipmentDesign design{u"OilFilledTransformer"_s,
                           u"主变压器"_s,
                           u"型号=SSZ11-180000/220;额定容量=180MVA;"_s + kRating + u"联结组别=YNyn0d11;冷却方式=ONAN"_s,
                           CModelText().Add(Box(8400, 3400, 300), {}, body),
                           {},
                           {10, 6}};
    CModelText tank = CModelText().Add(Box(8000, 3000, 3300), {}, body).Add(Box(8300, 3300, 120), At(0, 0, 3300), body);
    // The ribs are 3240 deep against the tank's 3000, so they stand out by 120 on both sides.
    for (int rib = -3; rib <= 3; ++rib)
        tank.Add(Box(160, 3240, 3300), At(rib * 1100, 0, 0), body);
    design.parts.push_back({u"本体油箱"_s, u"型号=YX-180"_s, tank, At(0, 0, 300)});

    // A single arg() call replaces both places marked %1, so the model number and the rated
    // voltage stay equal.
    const CString bushing = u"型号=BRDLW-%1;额定电流=1250A;额定电压=%1kV"_s;
    // The lid's upper face is at 300 + 3300 + 120 = 3720, so bushings placed at 3700 sink 20 into
    // it and leave no gap. The factors draw the phases in to 2450 and 1575 from the centre, within
    // the tank's half length of 4000.
    for (const double x : kPhases) {
        design.parts.push_back({u"高压套管"_s, bushing.arg(252), Column(150, 2900, body), At(x * 0.7, 900, 3700)});
        design.parts.push_back({u"中压套管"_s, bushing.arg(126), Column(110, 1600, body), At(x * 0.45, -900, 3700)});
    }
    // Placed at y = -3100, the pipe ends at -1400, just inside the tank wall at -1500. A shorter
    // pipe would leave the radiator hanging free.
    CModelText radiator = CModelText().Rod({0, 0, 2500}, {0, 1700, 2500}, 70, body);
    for (int fin = 0; fin < 12; ++fin)
        radiator.Add(Box(900, 40, 2500), At(0, fin * 110, 0), body);
    for (int i = -2; i <= 2; ++i)
        design.parts.push_back({u"散热器"_s, u"型号=PC2500;冷却方式=ONAN"_s, radiator, At(i * 1400, -3100, 700)});

    // The cylinder's underside is at 1700 - 650 = 1050, so the 1200 mm supports reach into it.
    CModelText conservator = CModelText().Rod({0, -1700, 1700}, {0, 1700, 1700}, 650, body);
    conservator.Add(Box(200, 200, 1200), At(0, -1100, 0), body).Add(Box(200, 200, 1200), At(0, 1100, 0), body);
    design.parts.push_back({u"储油柜"_s, u"型号=BP1-1300"_s, conservator, At(-3900, 0, 3700)});
    return design;
}

EquipmentDesign Breaker(Rgb body)
{
    EquipmentDesign design{u"PorcelainPillarCircuitBreaker"_s,
                           u"断路器"_s,
                           u"型号=LW58-252;额定电流=4000A;"_s + kRating + u"额定短路开断电流=50kA"_s,
                           Stands(body),
                           {},
                           {1.6, 1.6}};
    // The insulator's 3000 on a stand of 2600 ends at 5600, which is kTerminalHeight, where the
    // next column starts.
    for (const double x : kPhases) {
        design.parts.push_back(
            {u"支柱绝缘子"_s, u"型号=ZSW-252;爬电距离=6300mm"_s, Column(130, 3000, body), At(x, 0, kStandHeight)});
        design.parts.push_back(
            {u"灭弧室"_s, u"型号=MH-252;额定短路开断电流=50kA"_s, Column(190, 2100, body), At(x, 0, kTerminalHeight)});
    }
    design.parts.push_back(Mechanism(-400, body));
    return design;
}

EquipmentDesign Disconnector(Rgb body)
{
    EquipmentDesign design{u"DisconnectingSwitch"_s,
                           u"隔离开关"_s,
                           u"型号=GW4-252;额定电流=3150A;"_s + kRating + u"额定短时耐受电流=50kA"_s,
                           Stands(body),
                           {},
                           {1.2, 1.2}};
    // Again the heights meet at the terminals: 2600 for the stand, 200 for the beam and 2800 for
    // the insulators make 5600, where the arm lies.
    for (const double x : kPhases) {
        design.model.Add(Box(260, 3000, 200), At(x, 0, kStandHeight), body);
        for (const double y : {-1300, 1300})
            design.parts.push_back({u"支柱绝缘子"_s, u"型号=ZSW-252;爬电距离=6300mm"_s, Column(90, 2800, body),
                                    At(x, y, kStandHeight + 200)});
        design.parts.push_back({u"导电臂"_s, u"型号=DB-3150;额定电流=3150A"_s,
                                CModelText().Rod({0, -1400, 0}, {0, 1400, 0}, 55, body), At(x, 0, kTerminalHeight)});
    }
    design.parts.push_back(Mechanism(-400, body));
    return design;
}

EquipmentDesign CurrentTransformer(Rgb body)
{
    return Pillars(u"ElectromagneticCurrentTransformer"_s, u"电流互感器"_s,
                   u"型号=LVB-220;额定电流比=2500/1A;"_s + kRating + u"准确级=5P30/0.2S"_s, Cylinder(380, 800), body);
}

EquipmentDesign VoltageTransformer(Rgb body)
{
    return Pillars(u"PotentialTransformer"_s, u"电压互感器"_s,
                   u"型号=TYD-220;额定电压比=220/0.1kV;"_s + kRating + u"准确级=0.2/3P"_s, Cylinder(220, 350), body);
}

EquipmentDesign Arrester(Rgb body)
{
    return Pillars(u"LightningProtector"_s, u"避雷器"_s,
                   u"型号=Y10W-204/532;持续运行电压=159kV;"_s + kRating + u"标称放电电流=10kA"_s,
                   u"Ring R=420 DR=30 Rad=6.283185"_s, body);
}

EquipmentDesign BusSupport(Rgb body)
{
    CModelText model;
    // The phases are spread along Y here, because the tubes of TubularBus run along X. The
    // porcelain stands on the beam at 6620 and ends at 8920, just above the tube's underside at
    // 9000 - 85 = 8915.
    for (const double y : kPhases)
        model.Add(Porcelain(90, 2300), At(0, y, kBusHeight - 2380), kBrown);
    model.Add(Cylinder(200, kBusHeight - 2600), {}, body).Add(Box(300, 7600, 250), At(0, 0, kBusHeight - 2630), body);
    return {u"PostInsulator"_s, u"母线支柱绝缘子"_s,
            u"型号=ZSW-252/12;爬电距离=6300mm;"_s + kRating + u"抗弯强度=12kN"_s, model};
}

EquipmentDesign ProtectionPanel(Rgb body)
{
    return {u"ScreenCabinetsAndInstallations"_s, u"保护柜"_s, u"型号=PK-10;外形尺寸=800×600×2260"_s,
            CModelText().Add(Box(800, 600, 2260), {}, body)};
}

EquipmentDesign TubularBus(double length, Rgb body)
{
    CModelText model;
    for (const double y : kPhases)
        model.Rod({-length / 2, y, kBusHeight}, {length / 2, y, kBusHeight}, 85, body);
    return {u"TubularBus"_s, u"管形母线"_s, u"型号=6063G-170/154;材质=铝镁硅合金;外径=170mm;载流量=4500A"_s, model};
}

EquipmentDesign EarthGrid(const osg::Vec2d& size, Rgb body)
{
    CModelText model;
    // Seven strips each way at a sixth of the size put the outer ones on the edges: 60000 gives
    // lines from -30000 to 30000, 10000 apart.
    for (int i = -3; i <= 3; ++i)
        model.Add(Box(size.x(), 60, 8), At(0, i * size.y() / 6, -800), body)
            .Add(Box(60, size.y(), 8), At(i * size.x() / 6, 0, -800), body);
    return {u"GroundingMaterial"_s, u"主接地网"_s, u"型号=-60×8;材质=热镀锌扁钢;截面积=480mm²"_s, model};
}

EquipmentDesign FlexibleConductor(const std::vector<osg::Vec3d>& points, Rgb body)
{
    constexpr int kPieces = 5;
    CModelText model;
    for (size_t i = 1; i < points.size(); ++i) {
        const osg::Vec3d chord = points[i] - points[i - 1];
        // A parabola below the chord that is zero at shares 0 and 1, so neighbouring spans meet at
        // the given points. A chord of 8000 hangs 0.25 * 8000 * 0.4 * 0.6 = 480 lower at share
        // 0.4.
        const auto along = [&](double share) {
            return points[i - 1] + chord * share - osg::Vec3d(0, 0, 0.25 * chord.length() * share * (1 - share));
        };
        for (int piece = 0; piece < kPieces; ++piece)
            model.Rod(along(double(piece) / kPieces), along(double(piece + 1) / kPieces), 25, body);
    }
    return {u"FlexibleCircuitConductor"_s, u"软导线"_s, u"型号=JL/G1A-630/45;截面积=674mm²;载流量=1180A"_s, model};
}

QByteArray CoverMesh(unsigned seed)
{
    constexpr int kCells = 19;
    // The generator treats a seed of 0 as 1, so without the addition seeds 0 and 1 would give the
    // same mesh.
    std::minstd_rand random(seed + 1);
    std::array<std::array<osg::Vec3f, kCells + 1>, kCells + 1> grid;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j)
            grid[i][j].set(float(i * 12), float(j * 12), float(random() % 1024) / 128);

    QByteArray bytes(80, ' ');
    QDataStream stream(&bytes, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    // Without this, QDataStream would write each float as eight bytes, and the triangle records
    // would no longer be the 50 bytes that the format requires.
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream << quint32(2 * kCells * kCells);
    const auto addTriangle = [&](const osg::Vec3f& a, const osg::Vec3f& b, const osg::Vec3f& c) {
        for (const osg::Vec3f& vector : {osg::Z_AXIS, a, b, c})
            stream << vector.x() << vector.y() << vector.z();
        stream << quint16(0);
    };
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            // Both halves of a cell share a diagonal and run counter-clockwise seen from above,
            // which agrees with the upward normal written for them.
            addTriangle(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1]);
            addTriangle(grid[i][j], grid[i + 1][j + 1], grid[i][j + 1]);
        }
    return bytes;
}

} // namespace test_support
