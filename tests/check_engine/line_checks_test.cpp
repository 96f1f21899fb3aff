#include "tests/check_engine/check_fixture.h"

namespace {

class LineCheck : public CheckFixture
{
protected:
    LineCheck() : CheckFixture(GimRootType::Line)
    {
        Add("project.cbm", "SUBSYSTEMS=line.cbm");
        Add("line.cbm", "BASEFAMILY=line.fam" + List("SECTION", "empty.cbm,section.cbm"));
        Add("empty.cbm", "BASEFAMILY=empty.fam STRAINSECTIONS.NUM=0");
        Add("section.cbm", "BASEFAMILY=section.fam" + List("STRAINSECTION", ",strain.cbm"));
    }

    void SetGroups(const CString& names) { Add("strain.cbm", "BASEFAMILY=strain.fam" + List("GROUP", names)); }

    void AddObject(const CString& name, const CString& model, const CString& keys = {})
    {
        Add(name + ".cbm",
            u"BASEFAMILY=%1.fam OBJECTMODELPOINTER=%2.dev TRANSFORMMATRIX=m%1 "_s.arg(name, model) + keys);
    }

    /// The group is gN1.cbm, its tower N1.cbm, and the tower's model t.dev.
    void AddTower(const CString& number, const CString& groupKeys = {})
    {
        Add("g" + number + ".cbm", u"GROUPTYPE=TOWER BLHA=at%1 TOWER=%1.cbm "_s.arg(number) + groupKeys);
        AddObject(number, "t");
        Add(number + ".fam", "TOWERTYPE=杆塔型号=ZM TOWERNUMBER=杆塔编号=" + number);
    }

    CString Label(CheckModuleType type) const { return Module(type).GetText(module_key::kAnnotation); }
};

TEST_F(LineCheck, ModulesAndTheirLabels)
{
    SetGroups("gN1.cbm");
    AddTower("N1");
    AddModel("t", "", "t.mod", "255,255,255");
    Check();
    EXPECT_THAT(Tags(), ElementsAre(100, 200, 300, 500, 600, 700, 800, 900, 3000, 1000, 1500, 1600, 1700, 1800, 3301,
                                    1900, 2200, 2000, 2100, 2300, 3100, 3200, 3300));
    QStringList labels;
    for (const int tag : Tags())
        labels += Label(CheckModuleType(tag));
    EXPECT_EQ(labels.join(u','),
              ",,,,无绝缘子,无基础,无导线,无地线,无金具,,,,,无绝缘子串,无绝缘子,无基础,无ADSS,无导线,"
              "无地线,无交叉跨越,无间隔棒,无金具,无防震锤");
}

TEST_F(LineCheck, ComplianceWalk)
{
    SetComplianceRules(R"(
        <TOWERGROUP><R Name="STRINGS.NUM" Value="STRING,GPOINT"><R Name="GPOINT" isDynamic="TRUE" isCsting="TRUE"/></R>
        </TOWERGROUP><TOWERDEV><R Name="T"/></TOWERDEV><WIRE><R Name="W"/></WIRE><WIREDEV><R Name="D"/></WIREDEV>
        <DEV><R Name="BASEFAMILYPOINTER"/></DEV>)");
    SetGroups("odd.cbm,odd.cbm,gN1.cbm,wires.cbm,cross.cbm");
    Add("odd.cbm", "GROUPTYPE=tower");
    AddTower("N1", "STRINGS.NUM=1 STRING0.STRING=s.cbm");
    AddObject("s", "t");
    Add("wires.cbm", "GROUPTYPE=WIRE" + List("SUBDEVICE", "w.cbm,d.cbm,x.cbm"));
    Add("w.cbm", "ENTITYNAME=wire");
    Add("d.cbm", "ENTITYNAME=Wire_Device");
    Add("x.cbm", "ENTITYNAME=");
    Add("cross.cbm", "GROUPTYPE=CROSS" + List("SUBDEVICE", "c.cbm"));
    AddObject("c", "c");
    Add("t.dev", "BASEFAMILYPOINTER=");
    Add("c.dev", "BASEFAMILYPOINTER=");
    Check();
    EXPECT_THAT(Rows(Compliance, {"问题描述", "文件位置", "备注"}),
                ElementsAre("GROUPTYPE字段类型不匹配|Cbm\\odd.cbm|GROUPTYPE=TOWER、WIRE、CROSS",
                            "STRINGS.NUM字段属性值与模型数量不匹配|Cbm\\gN1.cbm|",
                            "STRING0.GPOINT字段缺失|Cbm\\gN1.cbm|", "T字段缺失|Cbm\\N1.cbm|",
                            "BASEFAMILYPOINTER字段属性值缺失|Dev\\t.dev|", "T字段缺失|Cbm\\s.cbm|",
                            "W字段缺失|Cbm\\w.cbm|", "D字段缺失|Cbm\\d.cbm|",
                            "ENTITYNAME字段属性值缺失|Cbm\\x.cbm|ENTITYNAME=WIRE_DEVICE,WIRE"));
}

TEST_F(LineCheck, MissingModelsBehindAnEmptySection)
{
    SetGroups("gN1.cbm,gN2.cbm,wires.cbm");
    AddTower("N1");
    AddTower("N2");
    AddModel("t", "SYMBOLNAME=ZM1", "t.mod");
    Add("wires.cbm", "GROUPTYPE=WIRE WIRETYPE=OPGW" + List("SUBDEVICE", "jumper.cbm,w.cbm,unseen.cbm"));
    AddObject("jumper", "other", "POINT0.BLHA=a POINT1.BLHA=a");
    AddObject("w", "w", "POINT0.BLHA=a POINT1.BLHA=b KVALUE=k SPLIT=1 POINT0.MATRIX0=p POINT1.MATRIX0=q");
    AddObject("unseen", "other", "POINT0.BLHA=a POINT1.BLHA=b");
    AddModel("w", "", "w.mod");
    AddModel("other", "", "other.mod");
    Add("DEV/w.fam", "TYPE=型号=G1");
    Check();
    ASSERT_THAT(Rows(Completeness),
                ElementsAre("KVALUE=k|POINT0.MATRIX0=p|POINT1.MATRIX0=q|SPLIT=1|WireType=地线|文件cbm位置=w.cbm|"
                            "文件位置=Mod|检测结果=0|模型名称=G1|终点=b|起点=a|问题描述=Mod文件夹中缺失w.mod模型文件",
                            "BLHA=atN1|文件cbm位置=N1.cbm|文件位置=Mod|旋转矩阵=mN1|检测结果=0|模型名称=ZM1|"
                            "问题描述=Mod文件夹中缺失t.mod模型文件"));
    EXPECT_EQ(Module(Completeness).GetNode(0)->GetTag(), 2810);
    EXPECT_EQ(Module(Completeness).GetNode(1)->GetTag(), 2400);

    AddObject("w", "w", "POINT0.BLHA=a SPLIT=2000000000");
    Check();
    EXPECT_EQ(Rows(Completeness, {"SPLIT"}).at(0), "2000000000");
}

TEST_F(LineCheck, ModelsThatNameEachOtherEnd)
{
    SetComplianceRules(R"(<DEVPHM><R Name="D"/></DEVPHM>)");
    SetGroups("gN1.cbm,wires.cbm");
    AddTower("N1", "STRINGS.NUM=1 STRING0.STRING=s.cbm");
    AddObject("s", "s");
    Add("s.dev", "DEVICETYPE=FITTINGS" + List("SOLIDMODEL", "s.dev,f.dev"));
    Add("f.dev", "DEVICETYPE=FITTINGS" + List("SOLIDMODEL", "s.dev"));
    Add("wires.cbm", "GROUPTYPE=WIRE WIRETYPE=CONDUCTOR" + List("SUBDEVICE", "w.cbm"));
    AddObject("w", "f", "ENTITYNAME=WIRE");
    Check();
    EXPECT_THAT(Rows(Compliance, {"问题描述", "文件位置"}), ElementsAre("D字段缺失|Dev\\f.dev"));
    EXPECT_THAT(Rows(FittingColor, {"文件名称"}), ElementsAre("s", "f"));
    EXPECT_THAT(Rows(Completeness), IsEmpty());
}

TEST_F(LineCheck, InsulatorColoursAreComparedByValue)
{
    SetGroups("gN1.cbm");
    AddTower("N1", "STRINGS.NUM=1 STRING0.STRING=s.cbm");
    AddObject("s", "s");
    Add("s.dev", List("SOLIDMODEL", "i.dev"));
    const std::tuple<CString, CString, bool> cases[] = {
        {"", "255,96,96", true},
        {"", "255,096,96,50", true},
        {"", "55,96,96", false},
        {"", "255,96,961", false},
        {"", "5", false},
        {"", "", false},
        {"MATERIAL=2", "193,255,255", true},
        {"MATERIAL=02", "193,255,255", false},
        {"MATERIAL=", "183,128,108", true},
    };
    for (const auto& [family, color, passes] : cases) {
        AddModel("i", "DEVICETYPE=INSULATOR", "i.stl", color);
        Add("DEV/i.fam", family);
        Check();
        EXPECT_EQ(Rows(InsulatorColor).empty(), passes) << family << ' ' << color;
    }
}

/// Two towers with a string and a foundation each, and a wire group before and after them. Every colour is wrong.
class FurnishedLine : public LineCheck
{
protected:
    FurnishedLine()
    {
        SetGroups("ground.cbm,gN3.cbm,gN1.cbm,phase.cbm,cross.cbm");
        for (const CString number : {"N3", "N1"})
            AddTower(number, "STRINGS.NUM=1 STRING0.STRING=s.cbm" + List("BASE", "b.cbm"));
        Add("ground.cbm", "GROUPTYPE=WIRE WIRETYPE=GROUNDWIRE" + List("SUBDEVICE", "w.cbm"));
        Add("phase.cbm", "GROUPTYPE=WIRE WIRETYPE=CONDUCTOR" + List("SUBDEVICE", "w.cbm,spacer.cbm"));
        Add("cross.cbm", "GROUPTYPE=CROSS" + List("SUBDEVICE", "c.cbm"));
        for (const CString name : {"s", "b", "spacer", "c"})
            AddObject(name, name);
        AddObject("w", "w", "ENTITYNAME=WIRE");
        for (const CString name : {"t", "s", "b", "w", "i", "f", "spacer"}) {
            AddModel(name, "DEVICETYPE=" + name.toUpper(), "a.stl", "1,2,3");
            Add("DEV/" + name + ".fam", "VOLTAGE=电压=500 TYPE=型号=" + name.toUpper());
        }
        AddModel("i", "DEVICETYPE=INSULATOR", "a.stl", "1,2,3");
        AddModel("f", "DEVICETYPE=FITTINGS");
        Add("s.dev", "BASEFAMILYPOINTER=s.fam" + List("SOLIDMODEL", "f.dev,i.dev,i.dev,f.dev"));
        AddModel("c", "", "c.mod");
        Add("c.mod", "CODE=523");
    }
};

TEST_F(FurnishedLine, ColourRows)
{
    Check();
    EXPECT_THAT(Rows(TowerColor),
                ElementsAre("工程颜色值=1,2,3|文件位置=Phm\\t.phm|文件名称=N3|杆塔型号=ZM|杆塔编号=N3|"
                            "校验结果=0|规范颜色值=255,255,255",
                            HasSubstr("杆塔编号=N1")));
    EXPECT_THAT(Rows(InsulatorColor, {"型号", "绝缘子串型号", "所属杆塔", "文件名称"}),
                ElementsAre("I|S|N3|s", "I|S|N1|s"));
    EXPECT_THAT(Rows(BaseColor, {"基础型号", "所属杆塔", "文件名称", "规范颜色值"}),
                ElementsAre("B|N3|b|192,192,192", "B|N1|b|192,192,192"));
    EXPECT_THAT(Rows(ConductorColor, {"导线型号", "所属耐张段", "耐张段文件名称"}), ElementsAre("W|N3~N1|strain"));
    EXPECT_THAT(Rows(GroundWireColor, {"地线型号", "所属耐张段", "文件名称"}), ElementsAre("W|STRAINSECTION1|w"));
    EXPECT_THAT(Rows(FittingColor, {"型号", "文件名称", "工程颜色值", "规范颜色值"}),
                ElementsAre("F|s|无模型颜色|208,208,208"));

    Add("DEV/t.fam", "TEXTURE=材质=木杆");
    AddObject("w", "f", "ENTITYNAME=WIRE");
    Check();
    EXPECT_THAT(Rows(TowerColor), IsEmpty());
    EXPECT_EQ(Label(TowerColor), "");
    EXPECT_EQ(Label(ConductorColor), "无导线");
    EXPECT_THAT(Rows(FittingColor, {"文件名称"}), ElementsAre("f", "s"));
}

QByteArray RulesForEveryKind(const QByteArray& commonKey, const QByteArray& projectKey)
{
    const auto list = [](const QByteArray& key) -> QByteArray {
        return "<R Required='y' EngName='SKIPPED'/><R Required='Y' CnName='名' EngName='" + key + "'/>";
    };
    QByteArray xml;
    for (const QByteArray kind : {"SECTION", "SEGMENT"})
        xml += "<" + kind + " 文件路径='" + kind + "'>" + list(projectKey) + "</" + kind + ">";
    for (const QByteArray kind : {"TOWER", "BASE", "STRING", "COMPINSULATOR", "INSULATOR", "FITTINGS", "SPACER",
                                  "CONDUCTOR", "OPGW", "CROSSCOMMUNICATIONLINE"}) {
        xml += "<" + kind + " 文件路径='" + kind + "'><CommonProperty>" + list(commonKey) +
               "</CommonProperty><ProjectProperty>" + list(projectKey) + "</ProjectProperty></" + kind + ">";
    }
    return xml;
}

TEST_F(FurnishedLine, AttributeRows)
{
    SetAttributeRules(RulesForEveryKind("C", "P") + R"(<PROJECT 文件路径="p">
        <R Required="Y" CnName="电压" EngName="DESIGNVOLTAGE"/><R Required="Y" CnName="电压" EngName="VOLTAGE"/></PROJECT>)");
    Add("line.fam", "DESIGNVOLTAGE=设计电压=500kV VOLTAGE=电压=500kV");
    Add("b.fam", "P=有=1");
    Add("s.fam", "P=空=");
    Add("N3.fam", "P=有=1 TOWERNUMBER=编号=N3");
    Check();
    EXPECT_THAT(Rows(ProjectAttributes),
                ElementsAre("属性值=500kV|属性名称=电压|文件位置=Cbm\\line.fam|标记=0|检测结果=0|规范文件=p|"
                            "问题描述=字段属性值不符合规范",
                            "属性值=500kV|属性名称=电压|文件位置=Cbm\\line.fam|标记=1|检测结果=1|规范文件=p"));
    EXPECT_THAT(Rows(SectionAttributes, {"分段名称", "缺失属性"}), ElementsAre("|名(P)", "N3~N1|名(P)"));
    EXPECT_THAT(
        Rows(StrainSectionAttributes),
        ElementsAre("不规范属性=|文件位置=Cbm\\strain.fam|缺失值=|缺失属性=名(P)|耐张段=N3~N1|规范文件=SEGMENT"));
    EXPECT_THAT(Rows(TowerAttributes),
                ElementsAre("不规范公共属性=|不规范工程属性=|公共值缺失=|公共属性=名(C)|塔型=T|文件位置=Dev\\t.fam|"
                            "杆塔编号=N3|规范文件=TOWER",
                            HasSubstr("工程属性=名(P)|文件位置=Dev\\t.fam\r\nCbm\\N1.fam")));
    EXPECT_THAT(Rows(StringAttributes, {"所属杆塔", "绝缘子串型号", "工程值缺失"}),
                ElementsAre("N3|S|名(P)", "N1|S|名(P)"));
    EXPECT_THAT(Rows(InsulatorAttributes),
                ElementsAre("公共值缺失=|公共属性=名(C)|型号=I|文件位置=Dev\\i.fam|规范文件=INSULATOR"));
    EXPECT_THAT(Rows(FittingAttributes, {"型号", "所属耐张段"}), ElementsAre("F|N3~N3", "F|N3~N1"));
    EXPECT_EQ(Rows(BaseAttributes).at(0), "公共值缺失=|公共属性=名(C)|基础型号=B|工程值缺失=|工程属性=|所属杆塔=N3|"
                                          "文件位置=Dev\\b.fam|规范文件=BASE");
    EXPECT_THAT(Rows(GroundWireAttributes, {"地线型号", "所属耐张段", "规范文件"}),
                ElementsAre("W|STRAINSECTION1|OPGW"));
    EXPECT_THAT(Rows(ConductorAttributes, {"导线型号", "文件位置"}), ElementsAre("W|Dev\\w.fam\r\nCbm\\w.fam"));
    EXPECT_THAT(Rows(SpacerAttributes, {"型号", "所属耐张段", "工程属性"}), ElementsAre("SPACER|N3~N1|名(P)"));
    EXPECT_THAT(Rows(CrossingAttributes, {"交叉跨越", "缺失属性", "文件位置", "所属耐张段"}),
                ElementsAre("通信线|名(P)|Cbm\\c.fam|N3~N1"));
}

TEST_F(FurnishedLine, AMalformedVoltageAloneFailsOnlySomeKinds)
{
    SetAttributeRules(RulesForEveryKind("VOLTAGE", "VOLTAGE"));
    for (const CString name : {"empty", "section", "strain", "s", "b", "w", "c"})
        Add(name + ".fam", "VOLTAGE=电压=500");
    Add("spacer.fam", "VOLTAGE=电压=AC500kV");
    Check();
    // A wire fitting's families share one list of malformed values, so its sound project family is named too.
    EXPECT_THAT(Rows(SpacerAttributes),
                ElementsAre("公共值缺失=|公共属性=|型号=SPACER|工程值缺失=|工程属性=|所属耐张段=N3~N1|"
                            "文件位置=Dev\\spacer.fam\r\nCbm\\spacer.fam|规范文件=SPACER"));
    EXPECT_THAT(Rows(SectionAttributes, {"分段名称", "不规范属性"}), ElementsAre("N3~N1|名(VOLTAGE)"));
    EXPECT_EQ(Rows(StringAttributes, {"不规范公共属性", "不规范工程属性"}).at(0), "名(VOLTAGE)|名(VOLTAGE)");
    EXPECT_THAT(Rows(InsulatorAttributes, {"型号", "公共属性"}), ElementsAre("I|"));
    EXPECT_THAT(Rows(CrossingAttributes, {"不规范属性"}), ElementsAre("名(VOLTAGE)"));
    for (const CheckModuleType type : {StrainSectionAttributes, BaseAttributes, ConductorAttributes}) {
        EXPECT_THAT(Rows(type), IsEmpty()) << int(type);
        EXPECT_EQ(Label(type), "") << int(type);
    }
}

// A walk goes on past the depth limit from where the limit cut it, so objects that enter one chain of models at its
// top, 300 links above its end, and at its link 150 both reach the end, in either order. However the walk is split,
// they must find what one walk finds.
TEST_F(LineCheck, ObjectsReachTheEndOfADeepChainWhereverTheyEnterItInEitherOrderAsOneWalkFindsIt)
{
    SetAttributeRules(RulesForEveryKind("C", "P"));
    SetComplianceRules(R"(<DEVPHM><R Name="COLOR"/></DEVPHM>)");
    const auto addChain = [&](const CString& stem, const CString& endLines) {
        constexpr int kLinks = 300;
        for (int link = 0; link < kLinks; ++link) {
            const CString next = link + 1 < kLinks ? stem + CString::number(link + 1) + ".dev" : stem + ".phm";
            Add(stem + CString::number(link) + ".dev",
                "SYMBOLNAME=" + stem + CString::number(link) + List("SOLIDMODEL", next));
        }
        Add(stem + ".phm", endLines);
    };
    // The crossings find their crossed object's code at the end of one chain, the towers a colour and a missing
    // model file at the end of another.
    addChain("d", "SOLIDMODELS.NUM=1 SOLIDMODEL0=crossed.mod");
    Add("crossed.mod", "CODE=523");
    addChain("e", "SOLIDMODELS.NUM=1 SOLIDMODEL0=lost.mod COLOR0=1,2,3");
    AddObject("high", "d150");
    AddObject("top", "d0");
    const auto strainSection = [&](const CString& name, const CString& groups) {
        Add(name + ".cbm", "BASEFAMILY=" + name + ".fam" + List("GROUP", groups));
    };
    // The objects that enter at link 150 and at the top, in either order. A link is judged by the first section that
    // reaches it: an object's own model as a model, unless a chain above it was walked before.
    struct Order
    {
        const char* name;
        std::pair<const char*, const char*> towerModels;
        std::pair<const char*, const char*> crossings;
        size_t complianceRows;
    };
    const Order orders[] = {{"link 150 first", {"e150", "e0"}, {"high", "top"}, 2 * 298},
                            {"the top first", {"e0", "e150"}, {"top", "high"}, 2 * 299}};

    struct Layout
    {
        const char* name;
        std::function<void()> make;
    };
    const Layout layouts[] = {
        {"in one strain section",
         [&] {
             Add("line.cbm", "BASEFAMILY=line.fam" + List("SECTION", "empty.cbm,section.cbm"));
             Add("section.cbm", "BASEFAMILY=section.fam" + List("STRAINSECTION", "strain.cbm"));
             strainSection("strain", "gN1.cbm,gN2.cbm,cross.cbm");
         }},
        {"in two strain sections",
         [&] {
             Add("line.cbm", "BASEFAMILY=line.fam" + List("SECTION", "empty.cbm,section.cbm"));
             Add("section.cbm", "BASEFAMILY=section.fam" + List("STRAINSECTION", "strain.cbm,strain2.cbm"));
             strainSection("strain", "gN1.cbm,cross1.cbm");
             strainSection("strain2", "gN2.cbm,cross2.cbm");
         }},
        {"in a section of two strain sections and a section of one",
         [&] {
             Add("line.cbm", "BASEFAMILY=line.fam" + List("SECTION", "section.cbm,section2.cbm"));
             Add("section.cbm", "BASEFAMILY=section.fam" + List("STRAINSECTION", "strain.cbm,strain0.cbm"));
             Add("section2.cbm", "BASEFAMILY=section2.fam" + List("STRAINSECTION", "strain2.cbm"));
             strainSection("strain", "gN1.cbm,cross1.cbm");
             strainSection("strain0", "");
             strainSection("strain2", "gN2.cbm,cross2.cbm");
         }},
    };
    for (const auto& [order, towerModels, crossings, complianceRows] : orders) {
        const auto& [firstModel, secondModel] = towerModels;
        const auto& [firstCrossing, secondCrossing] = crossings;
        for (const auto& [number, model] : {std::pair{"N1", firstModel}, {"N2", secondModel}}) {
            AddTower(number);
            AddObject(number, model);
        }
        Add("cross.cbm", "GROUPTYPE=CROSS" + List("SUBDEVICE", firstCrossing + u".cbm,"_s + secondCrossing + ".cbm"));
        Add("cross1.cbm", "GROUPTYPE=CROSS" + List("SUBDEVICE", firstCrossing + u".cbm"_s));
        Add("cross2.cbm", "GROUPTYPE=CROSS" + List("SUBDEVICE", secondCrossing + u".cbm"_s));
        const std::string fileOf[] = {std::string("Cbm\\") + firstCrossing + ".fam",
                                      std::string("Cbm\\") + secondCrossing + ".fam"};
        for (const auto& [name, make] : layouts) {
            make();
            Check(Walks::OneAfterAnother);
            const std::vector<std::string> oneWalk = Findings();
            Check();
            const std::string where = std::string(order) + ", " + name;
            EXPECT_THAT(Rows(CrossingAttributes, {"文件位置"}), ElementsAre(fileOf[0], fileOf[1])) << where;
            EXPECT_THAT(Rows(TowerColor, {"杆塔编号", "工程颜色值"}), ElementsAre("N1|1,2,3", "N2|1,2,3")) << where;
            EXPECT_THAT(Rows(Completeness, {"模型名称"}), testing::UnorderedElementsAre("e150", "e0")) << where;
            EXPECT_EQ(Rows(Compliance).size(), complianceRows) << where;
            EXPECT_EQ(Findings(), oneWalk) << where;
        }
    }
}

} // namespace
