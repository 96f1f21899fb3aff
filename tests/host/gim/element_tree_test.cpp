/*
 * Turns packages composed in memory into element trees and checks what the trees hold. Model does
 * the work: it parses the builder's bytes into a project, builds the KNode tree from it and keeps
 * both, so that a test can search by tag or go down through the typed wrappers. The tests cover
 * sample line, station, tower and device packages, the same content in another spelling, a foreign
 * IFC file, and input with cycles or absurd counts.
 */
#include "host/gim/build_k_node_tool.h"
#include "host/gim/gim_cache_mgr.h"
#include "host/gim/gim_common_tools.h"
#include "host/gim/parser/package_parser.h"
#include "host/toolkit/paths.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/testing.h"

using namespace test_support;

namespace {

struct Model
{
    // The parse result is dereferenced unchecked, so the builder must describe a package that
    // parses; tests that expect a failure call ParsePackage themselves.
    explicit Model(const CPackageBuilder& builder)
        : project(std::move(*qmr::gim::ParsePackage(builder.Build(), "a.gim")))
    {
        CBuildKNodeTool::BuildGimRoot(root, *project);
    }

    std::vector<KNode*> All(int tag) const { return tree.GetAllNode(tag); }

    // The order matters: root takes the address of tree, and since members are destroyed in
    // reverse, the project outlives the tree whose elements hand out its nodes.
    std::unique_ptr<IProject> project;
    KNode tree{gim_tag::kRoot};
    CGimRoot root{&tree};
};

/// Each element's tag, file, parsed keys and data, depth first.
QStringList Outline(const KNode& element)
{
    QStringList lines{CString::number(element.GetTag())};
    if (const IGIMNode* node = element.GetGIMNode()) {
        lines += node->GetFileName();
        for (const auto& [key, value] : node->GetProperties())
            lines += key + u'=' + value;
    }
    for (const auto& [key, value] : element.GetDataList())
        lines += key + u'=' + value.ToString();
    for (const KNode* child : element.GetNodeList())
        lines += Outline(*child);
    return lines;
}

/// The same package as another exporter writes it: folders in the other case, CR LF, family lines "中文名=KEY=value",
/// and the text entries in turn in GBK and in UTF-8 with a BOM.
CPackageBuilder RewrittenByAnotherExporter(CPackageBuilder builder)
{
    const QStringList textExtensions{u"cbm"_s, u"fam"_s, u"dev"_s, u"phm"_s};
    std::map<CString, QByteArray> entries;
    bool isGbk = false;
    for (const auto& [path, original] : builder.Entries()) {
        const CString folder = path.section(u'/', 0, 0);
        // A folder in capitals keeps only its first one, and any other becomes all capitals: "DEV"
        // turns into "Dev", and "Dev" into "DEV". The extension is left as it was.
        const CString otherCase =
            folder == folder.toUpper() ? folder.first(1) + folder.sliced(1).toLower() : folder.toUpper();
        const CString extension = path.section(u'.', -1);
        QByteArray& bytes = entries[otherCase + path.sliced(folder.size())] = original;
        // Other entries get the new folder name but keep their bytes, as recoding would damage
        // binary content.
        if (!textExtensions.contains(extension))
            continue;
        QStringList lines = CString::fromUtf8(bytes).split(u'\n');
        for (CString& line : lines) {
            // Only the first two fields change places and the rest is joined again, so a value may
            // itself contain "=": "A=B=c=d" becomes "B=A=c=d". Lines with fewer than three fields
            // stay as they are.
            if (const QStringList parts = line.split(u'='); extension == u"fam" && parts.size() > 2)
                line = parts[1] + u'=' + parts[0] + u'=' + parts.sliced(2).join(u'=');
        }
        const CString text = lines.join(u"\r\n");
        // The flag flips before it is tested, so the first text entry is written in GBK, the
        // second in UTF-8, and so on.
        bytes = (isGbk = !isGbk) ? toolkit::ToAnsi(text) : "\xEF\xBB\xBF" + text.toUtf8();
    }
    builder.Entries() = std::move(entries);
    return builder;
}

TEST(ElementTree, ReadsAlikeWhateverTheExporterSpelling)
{
    for (CPackageBuilder builder : {MakeSampleLine(), MakeSampleSubstation()}) {
        CPackageBuilder rewritten = RewrittenByAnotherExporter(builder);
        // If the rewriting changed nothing, the comparison below would pass without proving
        // anything.
        ASSERT_NE(rewritten.Entries(), builder.Entries());
        EXPECT_EQ(Outline(Model(rewritten).tree), Outline(Model(builder).tree));
    }
}

TEST(ElementTree, ALineSharesItsBoundaryTowers)
{
    const Model model(MakeSampleLine());
    const std::vector<CGimSegment> sections = model.root.GetProject().GetSection(0).GetStrainSections();
    ASSERT_EQ(sections.size(), 3u);
    // A tower copied into each section that uses it, instead of being shared, would raise this
    // count.
    EXPECT_EQ(model.All(gim_tag::kTowerGroup).size(), 12u);

    const CGimTowerPackage shared = sections[1].GetTowerGroup(0);
    EXPECT_EQ(shared, sections[0].GetTowerGroup(4));
    EXPECT_EQ(shared.GetParentList(), (std::vector<CGimBase>{sections[0], sections[1]}));
    EXPECT_EQ(CGimCommonTools::GetGimTowerPackageListInOrder(sections[1]), sections[1].GetTowerGroups());
    // The towers are given against their order in the section, so the wires must be found
    // whichever comes first. The next check takes the first and third tower, which have no span
    // between them.
    EXPECT_EQ(CGimCommonTools::GetWireBy2Tower(sections[1].GetTowerGroup(1), shared).size(), 8u);
    EXPECT_TRUE(CGimCommonTools::GetWireBy2Tower(shared, sections[1].GetTowerGroup(2)).empty());
}

TEST(ElementTree, LineLeavesKnowTheirPlaceAndAttributes)
{
    const Model model(MakeSampleLine());
    const CGimTowerPackage group(model.All(gim_tag::kTowerGroup).front());
    EXPECT_EQ(group.GetPosition(), osg::Vec3d(117.205, 31.752, 1));
    // The angle is not brought into one turn: it stays 380 and does not become 20.
    EXPECT_EQ(group.GetRotateNorth(), 380);
    EXPECT_EQ(CGimCommonTools::GetPropertyValue(group.GetTower(), "TOWERNUMBER"), "N1");
    EXPECT_EQ(group.GetTower().GetFamValue("杆塔编号"), "N1");
    EXPECT_EQ(group.GetBase(3).GetSubDeviceType(), gim_sub_device::kFoundation);
    // An index past the last base gives a null element instead of failing.
    EXPECT_TRUE(group.GetBase(4).IsNull());

    const auto [string, hangPoint] = group.GetStringWithPoint(0);
    EXPECT_EQ(hangPoint, "左C");
    EXPECT_EQ(string.GetTransformMatrix().getTrans(), osg::Vec3d(-5.4, 0, 24));
    const CString file = group.GetFamValue("STRING0.STRING", gim_family::kContent);
    EXPECT_EQ(string.GetGimFileName() + ".cbm", file);
    // The family value carries the ".cbm" that GetGimFileName leaves off. Putting it in capitals
    // checks that the cache, which is chosen by the model's root, finds nodes whatever the case.
    EXPECT_EQ(CGimCacheMgr::Instance().GetGimCache(model.root.get())->FindNodeByGuid(file.toUpper()), string.get());

    const CGimCrossSubDevice crossed(model.All(gim_tag::kCrossSubDevice).front());
    EXPECT_EQ(CGimCommonTools::GetGimModNodeByCrossSubDev(crossed).GetCode(), "80");
}

TEST(ElementTree, AStationHasEquipmentPartsAndIfcLevels)
{
    const Model model(MakeSampleSubstation());
    const CGimBDStation station = model.root.GetBDStation();
    EXPECT_EQ(CBusinessCommonTools::GetRotateNorth(model.root.GetBLHA()), 15);
    EXPECT_EQ(CGimFam(station.GetFamNode()).GetFamDataMap(FamKeys::Chinese)["电压等级"], "AC220kV");

    const CGimBDEquipment breaker = station.GetUnitByIndex(0).GetSystemByIndex(1).GetEquipmentByIndex(1);
    EXPECT_EQ(breaker.GetSubEquipDev().GetFamValue("TYPE", gim_family::kContent), "PorcelainPillarCircuitBreaker");
    EXPECT_EQ(breaker.GetPartByIndex(1).GetPartName(), "灭弧室");
    EXPECT_EQ(breaker.GetPartByIndex(1).GetGIMNode()->GetMatrix().getTrans(), osg::Vec3d(-3.5, 0, 5.6));

    ASSERT_EQ(station.GetIFCFiles().size(), 2u);
    // The third product in pre-order. at() throws if the file gave fewer, where an index would
    // read past the end.
    const CGimBDIFC footing(station.GetIFCFiles()[0].get()->GetAllNode(gim_tag::kIfcProduct).at(2));
    EXPECT_EQ(footing.GetFamValue("名称", gim_family::kIfc), "条形基础");
    EXPECT_EQ(footing.GetFamValue("体积", gim_family::kIfc), "45");
}

TEST(ElementTree, AForeignIfcFileGivesItsStoreysAndProducts)
{
    CPackageBuilder builder(GimRootType::Substation);
    // The chain to the IFC file is project.cbm, then s.cbm, whose IFC.NUM gives the count and IFC0
    // the name.
    builder.Add("project.cbm", {"SUBSYSTEM=s.cbm"});
    builder.Add("s.cbm", {"IFC.NUM=1", "IFC0=house.ifc"});
    builder.AddBytes("house.ifc", ReadTestFile("/usr/share/assimp/models/IFC/AC14-FZK-Haus.ifc"));
    const Model model(builder);

    QStringList storeys;
    for (KNode* storey : model.All(gim_tag::kIfcStorey))
        storeys.append(CGimBase(storey).GetFamValue("名称", gim_family::kIfc));
    EXPECT_THAT(storeys, testing::ElementsAre("0. Erdgeschoss", "1. Dachgeschoss"));
    const auto isWindow = [](KNode* product) { return CGimBase(product).GetData("IFC类型") == "IFCWINDOW"; };
    EXPECT_EQ(std::ranges::count_if(model.All(gim_tag::kIfcProduct), isWindow), 11);
}

TEST(ElementTree, SinglePackagesGetTheLevelsAboveThem)
{
    const Model tower(MakeSampleTower());
    ASSERT_EQ(tower.All(gim_tag::kTowerSubDevice).size(), 1u);
    const CGimTowerSubDevice body = CGimTowerPackage(tower.All(gim_tag::kTowerGroup).at(0)).GetTower();
    EXPECT_TRUE(body.GetGIMNode()->GetDevice());

    CPackageBuilder device = MakeSampleDevice();
    // The removals add up, since each pass erases from the same builder: first nothing goes, then
    // project.cbm, then the remaining .cbm entries. The equipment must be found each time, at the
    // end from the device files alone.
    for (const CString& lacking : {u"nothing"_s, u"project.cbm"_s, u".cbm"_s}) {
        std::erase_if(device.Entries(), [&](const auto& entry) { return entry.first.endsWith(lacking); });
        const Model model(device);
        EXPECT_EQ(CGimBDEquipment(model.All(gim_tag::kEquipment).at(0)).GetSubEquipDev().GetSymbolName(), "主变压器");
    }
}

TEST(ElementTree, EachListOfADeviceNumbersItsOwnMatrices)
{
    const auto shift = [](double x) { return "TRANSFORMMATRIX0=" + MatrixText(osg::Matrixd::translate(x, 0, 0)); };
    CPackageBuilder builder(GimRootType::Substation);
    // TRANSFORMMATRIX0 stands here twice, once for each list, so a reader keeping one value per
    // key would lose a shift. B.DEV also has to find b.dev.
    builder.Add("a.dev", {"SUBDEVICE0=B.DEV", shift(1000), "SOLIDMODEL0=p.phm", shift(2000)});
    builder.Add("b.dev", {"SOLIDMODEL0=p.phm", shift(4000), "SOLIDMODEL1=p.phm", "TRANSFORMMATRIX1=1,2"});
    builder.Add("p.phm", {"SOLIDMODEL0=m.mod", "SOLIDMODEL1=lost.mod"});
    builder.Add("m.mod", {});
    const Model model(builder);

    const auto models = model.All(gim_tag::kDevice).at(0)->GetGIMNode()->GetChildren().subspan(1);
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0]->GetMatrix().getTrans().x(), 2);
    // The shift of the sub-device and that of its own model add up: 1000 mm + 4000 mm gives 5 m.
    EXPECT_EQ(models[1]->GetMatrix().getTrans().x(), 5);
    EXPECT_EQ(models[1]->GetSubDeviceIndex(), 0);
    // "1,2" is too short for a matrix, so the model is kept but has no placement.
    EXPECT_FALSE(models[2]->GetPlacement());
}

TEST(ElementTree, CyclesWildCountsAndEndlessNestingGiveAPartialModel)
{
    CPackageBuilder builder(GimRootType::Substation);
    builder.Add("project.cbm", {"SUBSYSTEM=s.cbm"});
    builder.Add("s.cbm", {"SUBSYSTEMS.NUM=2000000000", "SUBSYSTEM0=u.cbm", "SUBSYSTEM1=lost.cbm"});
    // u.cbm lists its parent, itself and one real child, so following the references blindly would
    // never end.
    builder.Add("u.cbm", EntryText().List("SUBSYSTEM", {"s.cbm", "u.cbm", "e.cbm"}));
    builder.Add("e.cbm", {"OBJECTMODELPOINTER=0.dev", "SUBDEVICE0=e.cbm"});
    // Each device names the next one ten times, so 0.dev alone would unfold into 10^24 copies of
    // 24.dev. SOLIDMODEL1 also leads back to the first device.
    for (int i = 0; i < 25; ++i)
        builder.Add(u"%1.dev"_s.arg(i), EntryText{"SOLIDMODEL0=m.mod", "SOLIDMODEL1=0.dev"}.List(
                                            "SUBDEVICE", QStringList(10, u"%1.dev"_s.arg(i + 1))));
    builder.Add("m.mod", {});
    const Model model(builder);

    EXPECT_EQ(model.All(gim_tag::kUnit).size(), 1u);
    EXPECT_EQ(model.All(gim_tag::kEquipment).size(), 1u);
    EXPECT_LT(model.project->GetNodes().size(), 100'000u);
    // Cancelling makes the whole parse fail; it does not hand back the part read so far. A package
    // without entries fails as well.
    EXPECT_FALSE(qmr::gim::ParsePackage(builder.Build(), "a.gim", {.isCancelled = [] { return true; }}));
    EXPECT_FALSE(qmr::gim::ParsePackage(CPackageBuilder(GimRootType::Line).Build(), "a.gim"));
}

} // namespace
