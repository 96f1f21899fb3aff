/*
 * Builds small station and line packages in memory, turns them into a scene and measures the
 * geometry that results. Each test first adds entries from the leaves upwards, since a parent
 * refers to its children by the names that Add returned. Open then parses the package, builds the
 * element tree and creates the scene on top of it. Elements are looked up by tag and index, and
 * their meshes are compared in metres east, north and up from kOrigin, which is also the place
 * given in the packages as latitude, longitude and height.
 */
#include "host/gim/build_k_node_tool.h"
#include "host/gim/geometry/mesh.h"
#include "host/gim/parser/package_parser.h"
#include "host/gim/scene/gim_scene.h"
#include "host/gim/scene/model_library.h"
#include "host/globe/geo_point.h"
#include "tests/support/packages/package_builder.h"
#include "tests/support/testing.h"

#include <osgUtil/CullVisitor>

namespace qmr::gim {
namespace {

using osg::Matrixd;
using test_support::CPackageBuilder;
using test_support::EntryText;
using test_support::MatrixText;

const osgEarth::GeoPoint kOrigin(114, 30, 50);

// The tolerance is one centimetre of straight distance, not per axis. The listener prints the
// actual coordinates, as the matcher's own text is empty.
MATCHER_P(IsNear, point, "")
{
    *result_listener << arg.x() << ' ' << arg.y() << ' ' << arg.z();
    return (osg::Vec3d(arg) - point).length() < 0.01;
}

CString Shift(double x, double y, double z)
{
    return MatrixText(Matrixd::translate(x, y, z));
}

/// East, north and up from kOrigin.
Mesh MeshAtOrigin(osg::Node* node)
{
    // The inverse takes world coordinates back to the local frame. The node gains a second parent
    // here just until the frame is released on return; transforms held by its other parents do not
    // count.
    const osg::ref_ptr frame = new osg::MatrixTransform(Matrixd::inverse(kOrigin.createLocalToWorld()));
    frame->addChild(node);
    return CollectMesh(*frame);
}

// Follows the first child four levels down, so it depends on how the scene nests its nodes. Each
// of those levels must have a child that is itself a group.
osg::Group* ModelGroupOf(osg::Group* group)
{
    for (int step = 0; step < 4; ++step)
        group = group->getChild(0)->asGroup();
    return group;
}

class SceneTest : public testing::Test
{
protected:
    explicit SceneTest(GimRootType kind) : m_package(kind) {}

    CString AddDevice(const QByteArray& model, EntryText keys = {}, const CString& colour = {})
    {
        // The inner call runs first, as the assembly needs the name of its model. The device then
        // refers to the assembly in the same way.
        const CString assembly = m_package.Add(
            u"*.phm"_s,
            EntryText().List(u"SOLIDMODEL"_s, {m_package.AddBytes(u"*.mod"_s, model)}).Set(u"COLOR0"_s, colour));
        return m_package.Add(u"*.dev"_s, keys.List(u"SOLIDMODEL"_s, {assembly}));
    }

    // Sizes are in millimetres. The box is centred in length and width and stands on its base, so
    // 2000 by 1000 by 3000 reaches from (-1, -0.5, 0) to (1, 0.5, 3) metres; a negative height
    // makes it hang down.
    CString AddBox(int length, int width, int height, const CString& colour = {})
    {
        const CString model =
            u"<Device><Entities><Entity><Cuboid L='%1' W='%2' H='%3'/></Entity></Entities></Device>"_s;
        return AddDevice(model.arg(length).arg(width).arg(height).toUtf8(), {}, colour);
    }

    CString AddLeaf(const CString& device, const CString& matrix = {}, EntryText keys = {})
    {
        return m_package.Add(u"*.cbm"_s, keys.Set(u"OBJECTMODELPOINTER"_s, device).Set(u"TRANSFORMMATRIX"_s, matrix));
    }

    CString AddLevel(const CString& list, const QStringList& members, EntryText keys = {})
    {
        return m_package.Add(u"*.cbm"_s, keys.List(list, members));
    }

    void Open(const CString& top)
    {
        // The project entry is added last because it names the top level. Its position equals
        // kOrigin, and the 180 is the heading in degrees.
        m_package.Add(u"project.cbm"_s, {u"BLHA=30,114,50,180"_s, u"SUBSYSTEM="_s + top});
        m_project = std::move(*ParsePackage(m_package.Build(), u"a.gim"_s, {}));
        CBuildKNodeTool::BuildGimRoot(CGimRoot(&m_tree), *m_project);
        m_scene.emplace(CGimRoot(&m_tree));
    }

    KNode* Element(int tag, size_t index = 0) const { return m_tree.GetAllNode(tag).at(index); }
    osg::Group* Node(int tag, size_t index = 0) const { return m_scene->GetNode(Element(tag, index)); }

    CPackageBuilder m_package;
    std::unique_ptr<IProject> m_project;
    KNode m_tree{gim_tag::kRoot};
    // Declared last and so destroyed first, while the tree and the project it was built from still
    // exist.
    std::optional<CGimScene> m_scene;
};

class StationScene : public SceneTest
{
protected:
    StationScene() : SceneTest(GimRootType::Substation) {}

    // The three nested levels put the equipment at the depth where it is found as kEquipment. The
    // station keys go on the outermost one.
    void OpenStation(const QStringList& equipment, const EntryText& stationKeys = {})
    {
        const CString list = u"SUBSYSTEM"_s;
        Open(AddLevel(list, {AddLevel(list, {AddLevel(list, equipment)})}, stationKeys));
    }
};

TEST_F(StationScene, PlacesEachDeviceByItselfAndSharesItsMesh)
{
    const CString box = AddBox(2000, 1000, 3000, u"255,0,0"_s);
    // The last two leaves have a device file that does not exist and a matrix that is too short.
    // They must end up as empty nodes without spoiling their neighbours.
    OpenStation({AddLeaf(box, Shift(10000, 0, 0)), AddLeaf(box), AddLeaf(u"missing.dev"_s), AddLeaf(box, u"1,2"_s)});
    osg::Group *first = Node(gim_tag::kEquipment), *second = Node(gim_tag::kEquipment, 1);

    // At 180 degrees the station's X points north.
    EXPECT_THAT(MeshAtOrigin(first).Bounds()._max, IsNear(osg::Vec3d(0.5, 11, 3)));
    // The local node leaves out the station's heading: the shift of 10 m plus half the length of 2
    // m gives 11 along X.
    EXPECT_THAT(CollectMesh(*m_scene->MakeLocalNode(Element(gim_tag::kEquipment))).Bounds()._max,
                IsNear(osg::Vec3d(11, 0.5, 3)));
    const Mesh model = CollectMesh(*ModelGroupOf(first));
    EXPECT_THAT(model.Bounds()._max, IsNear(osg::Vec3d(1, 0.5, 3)));
    EXPECT_EQ(model.colours.back(), Colour(255, 0, 0, 255));

    // Each device has a model group of its own, so it can be treated by itself, while the mesh
    // below is one shared object. An element can therefore not be found from the mesh alone; the
    // lookup goes by the node path.
    EXPECT_NE(ModelGroupOf(first), ModelGroupOf(second));
    EXPECT_EQ(ModelGroupOf(first)->getChild(0), ModelGroupOf(second)->getChild(0));
    EXPECT_EQ(m_scene->GetElement(ModelGroupOf(second)->getParentalNodePaths().at(0)), Element(gim_tag::kEquipment, 1));
    // No transform lies on or above the element's node, so the placement is below it. This is why
    // MeshAtOrigin can measure such a node without its parents.
    EXPECT_TRUE(first->getWorldMatrices().at(0).isIdentity());
    EXPECT_EQ(Node(gim_tag::kEquipment, 2)->getNumChildren(), 0u);
    EXPECT_EQ(Node(gim_tag::kEquipment, 3)->getNumChildren(), 0u);
}

TEST_F(StationScene, DrawsAPartOnceBelowItsDevice)
{
    const CString part = AddBox(1000, 1000, 1000), plain = AddBox(1000, 1000, 2000);
    // The matrix index follows the list: plain has index 0 and no matrix, and the part has index 1
    // and is raised by 5 m. The same part is also a child element in the tree.
    const CString device = m_package.Add(
        u"*.dev"_s, EntryText().List(u"SUBDEVICE"_s, {plain, part}).Set(u"TRANSFORMMATRIX1"_s, Shift(0, 0, 5000)));
    OpenStation({AddLeaf(device, Shift(10000, 0, 0), EntryText().List(u"SUBDEVICE"_s, {AddLeaf(part)}))});

    // The plain box has 2 cubic metres and the part has 1. Drawing the part for the device and
    // again for its own element would give 4.
    EXPECT_NEAR(MeshAtOrigin(Node(gim_tag::kEquipment)).Volume(), 3, 1e-3);
    EXPECT_NEAR(CollectMesh(*m_scene->MakeLocalNode(Element(gim_tag::kEquipment))).Volume(), 3, 1e-3);
    EXPECT_EQ(Node(gim_tag::kPart)->getParent(0), Node(gim_tag::kEquipment));
    // The part's own leaf has no matrix, so its place comes from the device: 10 m of shift, and 5
    // m of lift plus half of its 1 m height.
    EXPECT_THAT(MeshAtOrigin(Node(gim_tag::kPart)).Bounds().center(), IsNear(osg::Vec3d(0, 10, 5.5)));
}

TEST_F(StationScene, GivesIfcProductsNodesThatNoLevelHides)
{
    const CString file =
        m_package.AddBytes(u"house.ifc"_s, ReadTestFile(u"/usr/share/assimp/models/IFC/AC14-FZK-Haus.ifc"_s));
    OpenStation({}, EntryText().List(u"IFC"_s, {file}));

    const osg::BoundingBox placed = MeshAtOrigin(m_scene->GetRoot()).Bounds();
    EXPECT_NEAR(placed.yMax() - placed.yMin(), 18, 0.01);
    // The storey's node stays empty, so hiding it cannot hide the products, which have nodes and
    // meshes of their own.
    EXPECT_EQ(Node(gim_tag::kIfcStorey)->getNumChildren(), 0u);
    EXPECT_GT(CollectMesh(*ModelGroupOf(Node(gim_tag::kIfcProduct))).Volume(), 0);

    const osg::BoundingBox whole =
        CollectMesh(*CModelLibrary().GetModelNode(*Element(gim_tag::kIfcProject)->GetGIMNode())).Bounds();
    EXPECT_NEAR(whole.xMax() - whole.xMin(), 18, 0.01);
}

class LineScene : public SceneTest
{
protected:
    LineScene() : SceneTest(GimRootType::Line) {}

    void OpenLine(const QStringList& groups)
    {
        Open(AddLevel(u"SECTION"_s, {AddLevel(u"STRAINSECTION"_s, {AddLevel(u"GROUP"_s, groups)})}));
    }

    /// A twin bundle that runs 400 m to the north, and ends at a tower that is turned about.
    CString AddWireGroup(double height)
    {
        // The end lies on the flat plane through the origin, so its height above the curved earth
        // is about 1 cm more than 50. Hence the four decimals for the height below.
        const osgEarth::GeoPoint end =
            osgEarth::GeoPoint::fromWorld(osg::Vec3d(0, 400, 0) * kOrigin.createLocalToWorld());
        EntryText keys{u"KVALUE=0.00025"_s, u"SPLIT=2"_s, u"POINT0.BLHA=30,114,50,90"_s,
                       u"POINT1.BLHA=%1,114,%2,270"_s.arg(end.y(), 0, 'f', 10).arg(end.z(), 0, 'f', 4)};
        // The headings of 90 and 270 degrees face opposite ways, so the offsets change sign to
        // keep the wires from crossing. These matrices are in metres, unlike the device matrices
        // of the station.
        for (const int i : {0, 1}) {
            keys.Set(u"POINT0.MATRIX%1"_s.arg(i), Shift(5 + 0.4 * i, 0, height));
            keys.Set(u"POINT1.MATRIX%1"_s.arg(i), Shift(-5 - 0.4 * i, 0, height));
        }
        return AddLevel(u"SUBDEVICE"_s, {AddLeaf(AddDevice("OUTSIDEDIAMETER=30"), {}, keys)}, {u"GROUPTYPE=WIRE"_s});
    }

    /// What a camera draws that looks down on the origin.
    std::vector<const osg::Geometry*> DrawnFrom(double height) const
    {
        const osg::ref_ptr cull = osgUtil::CullVisitor::create();
        const osg::ref_ptr graph = new osgUtil::StateGraph;
        const osg::ref_ptr stage = new osgUtil::RenderStage;
        cull->setStateGraph(graph);
        cull->setRenderStage(stage);
        cull->pushViewport(new osg::Viewport(0, 0, 1000, 1000));
        cull->pushProjectionMatrix(new osg::RefMatrix(Matrixd::perspective(60, 1, 1, 1e6)));
        // A camera without rotation looks along its negative Z axis, which is straight down here.
        // The view matrix is the inverse of the camera's placement.
        cull->pushModelViewMatrix(
            new osg::RefMatrix(Matrixd::inverse(Matrixd::translate(0, 0, height) * kOrigin.createLocalToWorld())),
            osg::Transform::ABSOLUTE_RF);
        m_scene->GetRoot()->accept(*cull);

        std::vector<const osg::Geometry*> drawn;
        for (const osgUtil::StateGraph* state : stage->getStateGraphList()) {
            for (const auto& leaf : state->_leaves)
                drawn.push_back(leaf->getDrawable()->asGeometry());
        }
        return drawn;
    }
};

TEST_F(LineScene, HangsStringsOnTheTowerOfTheNominalHeight)
{
    // The nominal height of 24 m selects the 24000 entry with Leg2, whose foot is at zero; Leg1
    // would end 6 m higher. The G line puts the hang point A at (4, 0, 24) metres.
    const CString tower = AddDevice("H,18000,Body1,Leg1\nH,24000,Body1,Leg2\nBody1\nP,1,0,0,30000\nLeg1\nP,2,0,0,6000\n"
                                    "Leg2\nP,3,0,0,0\nR,1,2\nR,1,3\nG,C,A,4000,0,24000\n");
    const CString family = m_package.Add(u"*.fam"_s, EntryText().Attribute(u"NOMINALHEIGHT"_s, u"呼高"_s, u"24"_s));
    const CString string = AddBox(100, 100, -2000);
    // One string hangs from point A and the other has a matrix as well. Point A plus the tower's
    // lift of 1 m gives (4, 0, 25), equal to that matrix, so both strings must coincide; adding
    // the matrix to the point would move the second away.
    OpenLine(
        {m_package.Add(u"*.cbm"_s, {u"GROUPTYPE=TOWER"_s, u"BLHA=30,114,50,180"_s,
                                    u"TOWER="_s + AddLeaf(tower, Shift(0, 0, 1), {u"BASEFAMILY="_s + family}),
                                    u"STRINGS.NUM=2"_s, u"STRING0.STRING="_s + AddLeaf(string), u"STRING0.GPOINT=A"_s,
                                    u"STRING1.STRING="_s + AddLeaf(string, Shift(4, 0, 25)), u"STRING1.GPOINT=A"_s})});

    const CGimTowerPackage position(Element(gim_tag::kTowerGroup));
    EXPECT_THAT(MeshAtOrigin(m_scene->GetNode(position.GetTower().get())).Bounds()._min, IsNear(osg::Vec3d(0, 0, 1)));
    ASSERT_EQ(position.GetStringNum(), 2);
    for (const CGimTowerSubDevice& hung : position.GetStrings())
        EXPECT_THAT(MeshAtOrigin(m_scene->GetNode(hung.get())).Bounds().center(), IsNear(osg::Vec3d(0, 4, 24)));
}

TEST_F(LineScene, WireVerticesRunAlongTheSaggingSpan)
{
    OpenLine({AddWireGroup(30)});
    const std::vector<osg::Vec3f> points = MeshAtOrigin(Node(gim_tag::kWireSubDevice)).positions;
    EXPECT_THAT(points.front(), IsNear(osg::Vec3d(5, 0, 30)));
    // The sag at mid-span is 0.00025 times 200 squared, which is 10 m. The middle index falls at
    // 200 m because the vertices of both wires advance together; with one wire stored after the
    // other it would be the start of the second.
    EXPECT_THAT(points[points.size() / 2], IsNear(osg::Vec3d(5.4, 200, 20)));
    EXPECT_NEAR(points[points.size() / 4].y(), 100, 1);
    EXPECT_THAT(points.back(), IsNear(osg::Vec3d(5.4, 400, 30)));
}

TEST_F(LineScene, FromAfarOneWireStandsForItsSpanUnlessAnotherIsHighlighted)
{
    OpenLine({AddWireGroup(20), AddWireGroup(25), AddWireGroup(30)});
    ASSERT_EQ(DrawnFrom(35).size(), 3u);
    EXPECT_EQ(DrawnFrom(35).back()->getPrimitiveSet(0)->getMode(), GLenum(GL_TRIANGLES));
    EXPECT_EQ(DrawnFrom(1000).size(), 3u);

    // Hides the first wire, so another has to stand for the span from afar.
    Node(gim_tag::kWireSubDevice)->setNodeMask(0);
    ASSERT_EQ(DrawnFrom(50'000).size(), 1u);
    EXPECT_LT(DrawnFrom(50'000).front()->getVertexArray()->getNumElements(), 10u);
    // A state set on its node is what marks the third wire as highlighted. It is then drawn in
    // addition to the wire that stands for the others.
    Node(gim_tag::kWireSubDevice, 2)->getOrCreateStateSet();
    EXPECT_EQ(DrawnFrom(50'000).size(), 2u);
}

TEST_F(LineScene, ACrossingLiesAtItsSurveyedPoints)
{
    // LINE4 refers to a point 9 that does not exist and must not stop the other lines. Neither the
    // leaf nor the group gives a position, so the place comes from the points: 0.001 degrees is
    // about 96.5 m east and 110.9 m north here, and 58 less 50 gives the height of 8.
    const CString outline =
        AddDevice("CODE=201\nPOINTNUM=3\nPOINT1=1,30,114,50,0\nPOINT2=2,30.001,114,50,0\n"
                  "POINT3=3,30,114.001,58,0\nLINENUM=4\nLINE1=1,2\nLINE2=2,3\nLINE3=3,1\nLINE4=3,9\n");
    OpenLine({AddLevel(u"SUBDEVICE"_s, {AddLeaf(outline)}, {u"GROUPTYPE=CROSS"_s})});
    const osg::Vec3f corner = MeshAtOrigin(Node(gim_tag::kCrossSubDevice)).Bounds()._max;
    EXPECT_LT((corner - osg::Vec3f(96.5f, 110.9f, 8)).length(), 0.3);
}

} // namespace
} // namespace qmr::gim
