#include "panels/model_tree/line_tree.h"
#include "panels/model_tree/station_tree.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/testing.h"

#include <QRegularExpression>

using namespace test_support;

namespace {

/// "a(b c)" for a node "a" with two listed children.
CString Outline(const KNode& node, int levels = kAllLevels)
{
    QStringList children;
    for (const KNode* child : node.GetNodeList())
        if (levels > 0 && child->GetData(model_key::kDisplay).ToBool())
            children.append(Outline(*child, levels - 1));
    return node.GetText(model_key::kName) + (children.isEmpty() ? CString() : '(' + children.join(", ") + ')');
}

TEST(ModelTree, SystemsAreGroupedByThePartsOfTheirCodes)
{
    const std::pair<QStringList, CString> cases[] = {
        {{"A_B_C", "A_B_C", "A_D_E"}, "(A f(B s(C t, C t), D s(E t)))"},
        {{"A_B", "A-B", "A_B-C"}, "(A f(B s, B-C s))"},
        {{"A", "", "A_B_C_D"}, "(A, , A_B_C_D)"},
        {{"A f", "A_B", "A_C"}, "(A f, A f(B s, C s))"}, // a system without equipment is no group
    };
    for (const auto& [codes, outline] : cases) {
        KNode systems;
        BnsNode unit;
        for (const CString& code : codes) {
            KNode* system = systems.InsertNode(KNode::kAppend, gim_tag::kSystem);
            system->SetData(gim_key::kClassName, code);
            for (const auto& [key, name] : {std::pair{"SYSTEMNAME1", "f"}, {"SYSTEMNAME2", "s"}, {"SYSTEMNAME3", "t"}})
                system->SetData(key, name);
            EXPECT_EQ(FindOrAddSystemGroup(unit, CGimBDSystem(system)).GetTag(), gim_tag::kSystem);
        }
        EXPECT_EQ(Outline(unit), outline);
    }
}

TEST(ModelTree, IfcNamesLoseTheirNumberAndARepeatedFamily)
{
    EXPECT_EQ(ShortenIfcName("Wall:Wall:123"), "Wall");
    EXPECT_EQ(ShortenIfcName("Door:Type A:5"), "Door:Type A");
    EXPECT_EQ(ShortenIfcName("Slab"), "Slab");
}

TEST(ModelTree, ASubstationHoldsEveryEquipmentAndIfcProduct)
{
    const IGim& item = OpenAndLoad(MakeSampleSubstation());
    BnsNode root;
    EXPECT_EQ(BuildLineTree(root, item), nullptr);
    const KNode& station = *BuildStationTree(root, item);
    EXPECT_THAT(Outline(station, 1).toStdString(), testing::EndsWith("变电站(1, 2, Y, 主控楼, 构支架及基础)"));
    EXPECT_EQ(Outline(*station.GetNode(1), 2), "2(BA 主变系统(01 1号主变间隔, 01 2号主变间隔))");
    for (const int tag : {gim_tag::kEquipment, gim_tag::kIfcProduct})
        EXPECT_THAT(ElementsOf(station.GetAllNode(tag)),
                    testing::UnorderedElementsAreArray(item.GetGimRoot().get()->GetAllNode(tag)));
}

/// The sample line, with a change to the entry of every tower group.
CPackageBuilder WithTowerGroups(const std::function<void(CString& entry)>& change)
{
    CPackageBuilder package = MakeSampleLine();
    for (auto& [path, bytes] : package.Entries()) {
        if (CString entry = CString::fromUtf8(bytes); entry.contains(u"GROUPTYPE=TOWER")) {
            change(entry);
            bytes = entry.toUtf8();
        }
    }
    return package;
}

TEST(ModelTree, AStringIsNamedByTheFirstPointAtWhichItsGroupHangsItsFile)
{
    const auto sharesFirstFile = [](CString& entry) {
        const CString first = QRegularExpression(u"STRING0\\.STRING=(.*)\r"_s).match(entry).captured(1);
        entry.replace(QRegularExpression(u"STRING1\\.STRING=.*\r"_s), u"STRING1.STRING="_s + first.toUpper() + '\r');
    };
    const auto countsNone = [](CString& entry) { entry.remove(QRegularExpression(u"STRINGS\\.NUM=.*\r\n"_s)); };
    // The second string's keys under another index, and a count given anew when there is one.
    const auto numbersSecond = [](const char* index, const char* count = nullptr) {
        return [=](CString& entry) {
            entry.replace(QRegularExpression(u"STRING1\\.(STRING|GPOINT)="_s), u"STRING%1.\\1="_s.arg(index));
            if (count)
                entry.replace(QRegularExpression(u"STRINGS\\.NUM=.*\r"_s), u"STRINGS.NUM=%1\r"_s.arg(count));
        };
    };
    const std::pair<std::function<void(CString&)>, std::string> cases[] = {
        {sharesFirstFile, "杆塔组N6(N6, 左C_288D21-12, 左C_288D21-12, 左A_288D21-12, 左地_BX-88, 右C_"},
        {countsNone, "杆塔组N6(N6, 288D21-12, 288D21-12, 288D21-12, BX-88, 288D21-12"},
        {numbersSecond("01"), "杆塔组N6(N6, 左C_288D21-12, 左B_288D21-12, 左A_288D21-12, 左地_BX-88, 右C_"},
        {numbersSecond("1000000000", "2000000000"),
         "杆塔组N6(N6, 左C_288D21-12, 左A_288D21-12, 左地_BX-88, 右C_288D21-12, 右B_288D21-12, 右A_288D21-12, "
         "右地_BX-88, 左B_288D21-12, TW1020"},
    };
    for (const auto& [change, names] : cases) {
        const IGim& item = OpenAndLoad(WithTowerGroups(change));
        BnsNode root;
        const KNode& group = *BuildLineTree(root, item)->GetNode(0)->GetNode(1)->GetNode(1);
        EXPECT_THAT(Outline(group).toStdString(), testing::StartsWith(names));
    }
}

// A package may hold a single tower group under its project, as a tower design does.
TEST(ModelTree, AStringOfAPackageOfOneTowerGroupIsNamedAsInTheLine)
{
    CPackageBuilder package = MakeSampleLine();
    CString inLine, groupFile;
    {
        BnsNode root;
        KNode& group = *BuildLineTree(root, OpenAndLoad(package))->GetNode(0)->GetNode(1)->GetNode(1);
        inLine = Outline(group);
        groupFile = CGimBase(&group).GetGimFileName();
    }
    ASSERT_THAT(inLine.toStdString(), testing::StartsWith("杆塔组N6(N6, 左C_288D21-12"));
    package.Add(u"project.cbm"_s, EntryText().Set(gim_link::kSubSystem, groupFile + u".cbm"_s));

    BnsNode root;
    const KNode& group = *BuildLineTree(root, OpenAndLoad(package))->GetNode(0)->GetNode(0)->GetNode(0);
    EXPECT_EQ(Outline(group), inLine);
}

TEST(ModelTree, ALineIsNamedByItsTowersAndListsNoWire)
{
    const IGim& item = OpenAndLoad(MakeSampleLine());
    BnsNode root;
    const KNode& line = *BuildLineTree(root, item)->GetNode(0);
    EXPECT_EQ(Outline(line, 1), "N1~N12(N1~N5, N5~N9, N9~N12)");
    const KNode& section = *line.GetNode(1);
    EXPECT_THAT(Outline(section, 1).toStdString(),
                testing::StartsWith("N5~N9(杆塔组N5, 杆塔组N6, 杆塔组N7, 杆塔组N8, 杆塔组N9, 导线组, 交叉跨越组"));
    EXPECT_EQ(CGimBase(section.GetNode(0)), CGimBase(line.GetNode(0)->GetNode(4)));
    EXPECT_EQ(Outline(*section.GetNode(1)),
              "杆塔组N6(N6, 左C_288D21-12, 左B_288D21-12, 左A_288D21-12, 左地_BX-88, 右C_288D21-12, "
              "右B_288D21-12, 右A_288D21-12, 右地_BX-88, TW1020, TW1020, TW1020, TW1020)");
    EXPECT_EQ(Outline(*section.GetNode(5)), "导线组(FJQ-405, FRY-4/5, JL/G1A-400/35, JLB40-150, OPGW-150)");
    EXPECT_EQ(Outline(*section.GetNode(6)), "交叉跨越组(房屋)");

    const CString whole = Outline(root);
    FilterModelTree(root, "N7");
    EXPECT_EQ(Outline(line), "N1~N12(N5~N9(杆塔组N7(N7)))");
    RestoreFullTree(root);
    EXPECT_EQ(Outline(root), whole);
}

} // namespace
