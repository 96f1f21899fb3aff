/*
 * Meshes models from several sources and compares the results with sizes and volumes worked out by
 * hand. For XML models, Entity, Boolean and Moved compose the text and MeshEntities wraps and
 * meshes it; BoxOf and IsAbout then compare the bounds in millimetres. The STL, IFC, tower,
 * foundation and converter tests feed their own input but use the same Mesh checks. Several tests
 * also feed broken or runaway input and expect the rest of the model to survive.
 */
#include "host/gim/geometry/foundation.h"
#include "host/gim/geometry/geometry_convert_service.h"
#include "host/gim/geometry/lattice_tower.h"
#include "host/gim/geometry/simplify.h"
#include "host/gim/geometry/stl_model.h"
#include "host/gim/geometry/xml_model.h"
#include "host/gim/ifc/ifc_geometry.h"
#include "tests/support/testing.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <numbers>

namespace qmr::gim {
namespace {

using Box = std::array<double, 6>;
using std::numbers::pi;

// The tests that read from here need assimp's sample models installed at this place.
const CString kForeignModels = u"/usr/share/assimp/models/"_s;

/// The lower and the upper corner, in millimetres.
Box BoxOf(const Mesh& mesh)
{
    const osg::BoundingBox b = mesh.Bounds();
    // Mesh coordinates are in metres while the model parameters are in millimetres, hence the
    // factor.
    return {b.xMin() * 1e3, b.yMin() * 1e3, b.zMin() * 1e3, b.xMax() * 1e3, b.yMax() * 1e3, b.zMax() * 1e3};
}

auto IsAbout(const Box& box, double tolerance = 1)
{
    return testing::Pointwise(testing::DoubleNear(tolerance), box);
}

std::string Entity(int id, const std::string& content)
{
    return "<Entity ID='" + std::to_string(id) + "' Visible='True'>" + content + "</Entity>";
}

// The result is an entity with an id of its own, so another Boolean can take it as an operand. A
// Difference takes the second operand away from the first.
std::string Boolean(int id, const std::string& type, int first, int second)
{
    return Entity(id, "<Boolean Type='" + type + "' Entity1='" + std::to_string(first) + "' Entity2='" +
                          std::to_string(second) + "'/>");
}

std::string Moved(int x, int y, int z)
{
    // The shift stands in the last row of the matrix, as the 13th to 15th of its 16 values.
    return u"<TransformMatrix Value='1,0,0,0,0,1,0,0,0,0,1,0,%1,%2,%3,1'/>"_s.arg(x).arg(y).arg(z).toStdString();
}

Mesh MeshEntities(const std::string& entities)
{
    return MeshXmlModel("<Device><Entities>" + entities + "</Entities></Device>");
}

// Its base is centred on the origin, so it spans -500 to 500 in x and y and 0 to 1000 in z, with a
// volume of 1 cubic metre.
const std::string kMetreCube = "<Cuboid L='1000' W='1000' H='1000'/>";

struct PrimitiveCase
{
    const char* shape;
    Box box;
    // Zero skips the comparison with a known volume; the mesh must still have a positive one.
    double litres = 0; ///< where it is easily known
};

// Volumes are easiest worked out in decimetres: a cylinder with R=100 and H=300 holds pi * 1 * 1 *
// 3, so 3 pi litres. The cuboid is in small letters to check that the case of names does not
// matter.
const PrimitiveCase kPrimitives[] = {
    {"Sphere R='100'", {-100, -100, -100, 100, 100, 100}, 4 * pi / 3},
    {"RotationalEllipsoid LR='300' WR='100' H='300'", {0, -100, -100, 300, 100, 100}, 2 * pi},
    {"cuboid l='400' w='200' h='100'", {-200, -100, 0, 200, 100, 100}, 8},
    {"Table TL1='100' TL2='50' LL1='400' LL2='200' H='100'", {-200, -100, 0, 200, 100, 100}, 1.75},
    {"OffsetRectangularTable TL='100' TW='100' LL='200' LW='200' H='100' XOFF='150' YOFF='0'",
     {-100, -100, 0, 200, 100, 100}},
    {"Cylinder R='100' H='300'", {-100, -100, 0, 100, 100, 300}, 3 * pi},
    {"BendingCylindrical R='10' L='200' Rad='1.570796'", {-10, -10, -10, 200, 200, 10}, 0.04 * pi},
    {"TruncatedCone TR='0' BR='100' H='300'", {-100, -100, 0, 100, 100, 300}, pi},
    {"EccentricTruncatedCone TR='50' BR='100' H='300' TOPXOFF='0' TOPYOFF='100'", {-100, -100, 0, 100, 150, 300}},
    {"Ring R='200' DR='20' Rad='3.141593'", {-220, 0, -20, 220, 220, 20}, 0.08 * pi* pi},
    {"RectangularRing L='400' W='200' R='50' DR='10'", {-210, -110, -10, 210, 110, 10}},
    {"EllipticRing L='400' W='200' DR='10'", {-410, -210, -10, 410, 210, 10}},
    {"CircularGasket OR='200' IR='100' H='100' Rad='6.28'", {-200, -200, 0, 200, 200, 100}, 3 * pi},
    {"TableGasket TR='150' OR='200' IR='100' H='100' Rad='1.570796'", {0, 0, 0, 200, 200, 100}},
    {"SquareGasket L1='400' W1='200' L2='200' W2='100' H='100'", {-200, -100, 0, 200, 100, 100}, 6},
    {"StretchedBody Array='0,0,0;200,0,0;200,100,0;100,100,0;100,200,0;0,200,0;' Normal='0,0,-5' L='100'",
     {0, 0, -100, 200, 200, 0},
     3},
    {"PorcelainBushing R='50' R1='100' R2='80' N='6' H='600'", {-100, -100, 0, 100, 100, 600}},
    {"ConePorcelainBushing BR='80' TR='40' BR1='150' BR2='120' TR1='90' TR2='70' N='6' H='600'",
     {-150, -150, 0, 150, 150, 600}},
    {"Insulator N='2' D='400' N1='4' H1='150' R='30' R1='120' R2='100' FL='100' AL='200'",
     {0, -320, -120, 900, 320, 120}},
    {"VTypeInsulator X='600' AD='600' N1='4' H1='150' R='30' R1='120' R2='100' FL='100' AL='200'",
     {0, -420, -120, 900, 420, 120}},
    {"TerminalBlock L='200' W='100' T='20' CL='10' R='8' CN='2' RN='2' CS='40' RS='40' BL='100'",
     {-50, -10, 0, 50, 10, 200},
     0.382},
    {"RectangularFixedPlate L='400' W='200' T='100' D='60' CN='2' RN='1' CS='200' RS='0' MH='1'",
     {-200, -100, 0, 200, 100, 100},
     7.17},
    {"CircularFixedPlate L='400' W='400' T='100' D='60' N='4' CS='120'", {-200, -200, 0, 200, 200, 100}, 14.9},
    {"Wire StartCoord='0,0,0' EndCoord='10000,0,0' Sag='200' D='20'", {0, -10, -210, 10000, 10, 10}},
    {"Cable StartCoord='0,0,0' InflectionCoordArray='500,0,0;' EndCoord='500,0,300' D='20'",
     {0, -10, -10, 510, 10, 300}},
    {"CurveCable CurveControlCoordArray='0,0,0;0,300,0;0,700,0' D='20'", {-10, 0, -10, 10, 700, 10}},
    {"AngleSteel B='60' H='100' D='10' L='1000'", {0, -60, 0, 1000, 0, 100}, 1.5},
    {"I-shapedsteel B='60' H='100' D='10' T='20' L='1000'", {0, -60, 0, 1000, 0, 100}, 3},
    {"ChannelSteel B='60' H='100' D='10' T='20' L='1000'", {0, -60, 0, 1000, 0, 100}, 3},
    {"T-Steels B='60' H='100' D='10' T='20' L='1000'", {0, -60, 0, 1000, 0, 100}, 2},
    {"EquilateralAngleSteel Model='L50X5' Length='1000'", {0, -50, 0, 1000, 0, 50}, 0.475},
    {"H Model='HN200*100*6*8' Length='1000'", {0, -100, 0, 1000, 0, 200}},
    {"FlatSteel Model='-40X4' Length='1000'", {0, -40, 0, 1000, 0, 4}},
    {"RoundSteel Model='φ20' Length='1000'", {0, -10, -10, 1000, 10, 10}},
};

TEST(Primitives, MatchTheirParametersAloneAndAsOperands)
{
    for (const auto& [shape, box, litres] : kPrimitives) {
        SCOPED_TRACE(shape);
        const std::string entity = Entity(1, std::string("<") + shape + "/>");
        const Mesh mesh = MeshEntities(entity);
        EXPECT_THAT(BoxOf(mesh), IsAbout(box));
        EXPECT_GT(mesh.Volume(), 0);
        if (litres > 0) {
            // The 8 % leaves room for round faces, which flat facets only approximate.
            EXPECT_NEAR(mesh.Volume() * 1000, litres, 0.08 * litres);
        }

        // The cutter is 20000 long and centred 10000 beyond middle, so it removes what lies past x
        // = middle. For the sphere middle is 3, and the cutter spans 3 to 20003. The extra 3 keeps
        // the cut off the centre plane of symmetric shapes.
        const int middle = int(box[0] + box[3]) / 2 + 3;
        const Mesh half =
            MeshEntities(entity + Boolean(3, "Difference", 1, 2) +
                         Entity(2, "<Cuboid L='20000' W='9000' H='9000'/>" + Moved(middle + 10000, 0, -4000)));
        // This holds only if the operands are not drawn beside the result, as the cutter alone
        // would reach 20000 further.
        EXPECT_NEAR(BoxOf(half)[3], middle, 1);
        EXPECT_GT(half.Volume(), 0);
    }
}

TEST(XmlModel, CombinesSolids)
{
    // The second cube spans 0 to 1000 in x and y, so the two overlap in 0.5 * 0.5 * 1 = 0.25 cubic
    // metres. That leaves 0.75 for the difference and 1.75 for the union.
    const std::string cubes =
        Entity(1, kMetreCube + "<Color R='255' G='0' B='0' A='0'/>") + Entity(2, kMetreCube + Moved(500, 500, 0));
    const Mesh notched = MeshEntities(cubes + Boolean(3, "Difference", 1, 2));
    EXPECT_NEAR(notched.Volume(), 0.75, 1e-4);
    // The result takes the colour of its first operand, and an A of 0 comes out opaque.
    EXPECT_EQ(notched.colours.front(), Colour(255, 0, 0, 255));
    EXPECT_THAT(BoxOf(MeshEntities(cubes + Boolean(3, "Intersection", 1, 2))), IsAbout({0, 0, 0, 500, 500, 1000}));

    // The outer Boolean stands before its operands, one of which is a Boolean too, so references
    // must work forwards and nested. The cylinder runs through the overlap at full height and
    // takes away pi * 0.2 * 0.2 * 1.
    const std::string bored = Boolean(5, "Difference", 3, 4) + cubes + Boolean(3, "Union", 1, 2) +
                              Entity(4, "<Cylinder R='200' H='3000'/>" + Moved(250, 250, -1000));
    EXPECT_NEAR(MeshEntities(bored).Volume(), 1.75 - 0.04 * pi, 0.01);
}

TEST(XmlModel, AFaultCostsOnlyItsOwnSolid)
{
    // In turn: an unknown shape, a matrix with too few values, a shift far out of range, a hidden
    // entity, a missing operand, an empty operand, two Booleans that need each other, and XML that
    // breaks off.
    const std::string faults[] = {
        Entity(2, "<Teapot R='5000'/>"),
        Entity(2, kMetreCube + "<TransformMatrix Value='1,0,0'/>"),
        Entity(2, kMetreCube + "<TransformMatrix Value='1,0,0,0,0,1,0,0,0,0,1,0,1e14,0,0,1'/>"),
        "<Entity ID='2' Visible='FALSE'>" + kMetreCube + Moved(5000, 0, 0) + "</Entity>",
        Boolean(2, "Difference", 1, 99),
        Boolean(2, "Difference", 1, 3) + Entity(3, "<Cuboid L='0' W='0' H='0'/>"),
        Boolean(2, "Difference", 1, 3) + Boolean(3, "Union", 4, 4) + Boolean(4, "Union", 3, 3),
        "<Entity ID='2'><Cuboid L=",
    };
    for (const std::string& fault : faults)
        EXPECT_NEAR(MeshEntities(Entity(1, kMetreCube) + fault).Volume(), 1, 1e-4) << fault;
}

TEST(XmlModel, BoundsWhatWouldGrowWithoutEnd)
{
    std::string doubling = Entity(0, kMetreCube);
    // Every union takes the previous one twice, so unfolding all 59 would give 2^59 cubes.
    for (int id = 1; id < 60; ++id)
        doubling += Boolean(id, "Union", id - 1, id - 1);
    for (const std::string& entities : {doubling, Entity(1, "<PorcelainBushing R='5' R1='9' N='900000000' H='99'/>")})
        EXPECT_THAT(MeshEntities(entities).positions.size(), testing::AllOf(testing::Gt(0u), testing::Lt(100'000u)));
}

TEST(XmlModel, ReadsMirrorsAndBothScalesOfOpacity)
{
    // A reflection reverses the winding of the triangles, yet the volume must come out as 1, not
    // -1. The tiny 1E-12 also checks that exponents are read.
    const std::string mirror = "<TransformMatrix Value='-1,1E-12,0,0,0,1,0,0,0,0,1,0,0,0,0,1'/>";
    const std::string glass = Entity(1, kMetreCube + mirror + "<Color R='0' G='0' B='9' A='40'/>");
    EXPECT_NEAR(MeshEntities(glass).Volume(), 1, 1e-4);
    // Taken as a percentage, 40 becomes 40 * 255 / 100 = 102. In the next check another entity has
    // an A of 255, which puts the whole model on the 0 to 255 scale, so 40 stays 40.
    EXPECT_EQ(MeshEntities(glass).colours.front().a(), 102);
    EXPECT_EQ(MeshEntities(glass + Entity(2, kMetreCube + "<Color A='255'/>")).colours.front().a(), 40);
}

TEST(StlModel, ReadsForeignFilesAndSurvivesAFalseCount)
{
    std::string binary = ReadTestFile(kForeignModels + u"STL/Spider_binary.stl"_s).toStdString();
    const Mesh fromBinary = MeshStlModel(binary);
    // triangles holds three indices for each triangle, hence the factor 3.
    EXPECT_GT(fromBinary.triangles.size(), 3 * 1200u);
    EXPECT_THAT(BoxOf(MeshStlModel(ReadTestFile(kForeignModels + u"STL/Spider_ascii.stl"_s).toStdString())),
                IsAbout(BoxOf(fromBinary), 1e-3));

    // In a binary STL the triangle count follows the 80-byte header, lowest byte first. The length
    // is passed because the text starts with a zero byte, where a plain literal would end.
    binary.replace(80, 4, std::string("\x00\x94\x35\x77", 4)); // 2,000,000,000
    EXPECT_EQ(MeshStlModel(binary).triangles.size(), fromBinary.triangles.size());
}

TEST(IfcGeometry, AProductThatCrashesTheLibraryCostsOnlyItselfAndIsToldAsAFault)
{
    // The first wall's solid is the difference of itself and a box.
    const std::string crashing = R"(ISO-10303-21;HEADER;FILE_SCHEMA(('IFC2X3'));ENDSEC;DATA;
#1=IFCCARTESIANPOINT((0.,0.,0.));
#2=IFCAXIS2PLACEMENT3D(#1,$,$);
#3=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,1.,1.);
#4=IFCDIRECTION((0.,0.,1.));
#5=IFCEXTRUDEDAREASOLID(#3,#2,#4,1.);
#6=IFCBOOLEANRESULT(.DIFFERENCE.,#6,#5);
#7=IFCSHAPEREPRESENTATION($,'Body','CSG',(#6));
#8=IFCPRODUCTDEFINITIONSHAPE($,$,(#7));
#9=IFCWALL('a',$,$,$,$,$,#8,$);
#10=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#5));
#11=IFCPRODUCTDEFINITIONSHAPE($,$,(#10));
#12=IFCWALL('b',$,$,$,$,$,#11,$);
ENDSEC;END-ISO-10303-21;)";
    QStringList faults;
    // Wall #9 uses the solid that refers to itself, so only wall #12 remains, known by its number
    // in the file.
    EXPECT_EQ(MeshIfcFile(crashing, &faults).at(0).id, 12);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].startsWith(u"IfcMesher crashed past the first 0 products")) << faults[0].toStdString();

    std::string sound = crashing;
    // Only the wall #9 is cut out. The solid that refers to itself stays in the file, but no
    // product uses it any more, so nothing may be reported.
    sound.erase(sound.find("#9="), sound.find("#10=") - sound.find("#9="));
    faults.clear();
    EXPECT_EQ(MeshIfcFile(sound, &faults).size(), 1u);
    EXPECT_EQ(faults, QStringList());
}

TEST(IfcGeometry, MeshesAForeignHouseAndSurvivesItsTruncation)
{
    const std::string text = ReadTestFile(kForeignModels + u"IFC/AC14-FZK-Haus.ifc"_s).toStdString();
    Mesh house;
    for (const IfcShape& shape : MeshIfcFile(text))
        house.Append(shape.mesh, shape.placement);
    const osg::Vec3f size = house.Bounds()._max - house.Bounds()._min;
    EXPECT_NEAR(size.x(), 18, 0.01);
    EXPECT_NEAR(size.y(), 16, 0.01);
    EXPECT_GT(std::set(house.colours.begin(), house.colours.end()).size(), 3u);

    // Half a file still gives the products that can be read from it, so fewer than the whole, and
    // the call returns normally.
    EXPECT_LT(MeshIfcFile(text.substr(0, text.size() / 2)).size(), MeshIfcFile(text).size());
    EXPECT_TRUE(MeshIfcFile("not a model").empty());
}

TEST(LatticeTower, DrawsTheBodiesAndTheLegOfOneVariant)
{
    const TowerFile file("HNum,2\r\nH,18000,Body1,Leg1\r\nH,24000,Body2,Leg2\r\n"
                         "Body1\r\nHBody1,9000\r\nP,1,0,0,30000\r\nP,2,0,0,21000\r\n"
                         "Body2\r\nHBody2,6000\r\nP,3,0,0,15000\r\n"
                         "Leg1\r\nHLeg1,0,9000\r\nP,4,1000,0,12000\r\n"
                         "Leg2\r\nHLeg2,0,9000\r\nP,5,2000,0,6000\r\n"
                         "SubLeg1\r\nP,6,2500,0,5000\r\nSubLeg2\r\nP,7,3000,0,4000\r\n"
                         "G,C,前导1,4000,0,28000\r\n"
                         "R,1,2,L140X12,Q345\r\nR,2,3,φ325X6\r\nR,2,4\r\nR,3,5\r\nR,5,6\r\nR,5,7\r\nR,1,99\r\n");
    // The variant is found by its height in metres here and in millimetres below. This one ends at
    // point 4 of Leg1, at z = 12000; R,1,99 names a point that does not exist and must add no
    // line.
    EXPECT_THAT(BoxOf(file.Build(file.FindVariant(18)).MeshLines(99)), IsAbout({0, 0, 12000, 1000, 0, 30000}));

    const LatticeTower tall = file.Build(file.FindVariant(24000));
    // The box ends at point 6 of SubLeg1, at x = 2500 and z = 5000. Had SubLeg2 been drawn as
    // well, point 7 would widen it to 3000 and lower it to 4000.
    EXPECT_THAT(BoxOf(tall.MeshLines(99)), IsAbout({0, 0, 5000, 2500, 0, 30000}));
    // With room for one line, the φ325 member between points 2 and 3 is kept, although the thinner
    // L140X12 comes first in the file.
    EXPECT_THAT(BoxOf(tall.MeshLines(1)), IsAbout({0, 0, 15000, 0, 0, 21000}));
    // The φ325 tube runs along x = y = 0, so it reaches 325 / 2 = 162.5 in y.
    EXPECT_NEAR(BoxOf(tall.MeshSteel())[4], 162.5, 1);
    EXPECT_GT(LatticeTower{{tall.members[0]}}.MeshSteel().Volume(), 0);
    EXPECT_EQ(file.FindHangPoint(u"前导1"_s), osg::Vec3d(4, 0, 28));
}

TEST(Foundation, HangsBelowItsTopFace)
{
    const Mesh belled = MeshFoundation("type=掏挖基础\nH1=3000\nH2=600\nH3=200\nd=1000\nD=2000\ne1=0\ne2=0\n");
    EXPECT_THAT(BoxOf(belled), IsAbout({-1000, -1000, -3800, 1000, 1000, 0}));
    // Shaft, cone and disc: 0.25 * 3 = 0.75, then 0.6 / 3 * (0.25 + 0.5 + 1) = 0.35, then 1 * 0.2,
    // all times pi. The three heights add up to the depth of 3800.
    EXPECT_NEAR(belled.Volume(), pi * (0.75 + 0.35 + 0.2), 0.05);

    const Mesh stepped =
        MeshFoundation("type=台阶基础\nH1=2000\nH2=400\nH3=500\nb=600\nB1=2500\nL1=3000\nB2=1500\nL2=2000");
    EXPECT_THAT(BoxOf(stepped), IsAbout({-1500, -1250, -2900, 1500, 1250, 0}));
    // The column gives 0.6 * 0.6 * 2 = 0.72, the upper step 1.5 * 2 * 0.4 = 1.2 and the lower one
    // 2.5 * 3 * 0.5 = 3.75. H2 therefore belongs to B2 and L2, and H3 to B1 and L1.
    EXPECT_NEAR(stepped.Volume(), 0.72 + 1.2 + 3.75, 1e-3);
    EXPECT_TRUE(MeshFoundation("Bolt\nBoltNum=4\n").IsEmpty());
}

TEST(Simplify, KeepsThinThingsVisible)
{
    const Mesh rod = MeshEntities(Entity(1, "<PorcelainBushing R='20' R1='40' N='100' H='4000'/>"));
    // The rod is only 80 mm thick, less than the 0.2 m given here, so merging points at that scale
    // could make it vanish.
    const Mesh coarse = Simplified(rod, 0.2f);
    EXPECT_LT(coarse.positions.size(), rod.positions.size() / 20);
    EXPECT_FALSE(coarse.IsEmpty());
    EXPECT_THAT(BoxOf(coarse), IsAbout(BoxOf(rod), 200));
}

TEST(GeometryConvertService, MeshesASolidInItsOwnUnits)
{
    sof::framework::CBundleContext context;
    service::RegisterGeometryConvertService(context);
    const auto converter = context.GetService<service::IGeometryConvertService>(u"service_GeometryConvertService"_s);
    gp_Trsf down;
    down.SetTranslation(gp_Vec(0, 0, -1));
    // The box is built in metres, so 2, 3 and 4 become 2000, 3000 and 4000 in BoxOf. The shape's
    // location has to be applied as well, which puts z at -1000 to 3000.
    const Mesh box = CollectMesh(*converter->Convert(BRepPrimAPI_MakeBox(2, 3, 4).Shape().Located(down), 0.02));
    EXPECT_THAT(BoxOf(box), IsAbout({0, 0, -1000, 2000, 3000, 3000}));
    EXPECT_NEAR(box.Volume(), 24, 1e-4);
    // An empty shape gives no result instead of an empty mesh.
    EXPECT_FALSE(converter->Convert({}, 0.02));
}

} // namespace
} // namespace qmr::gim
