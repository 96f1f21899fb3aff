/*
 * Builds small substation packages file by file, checks them and compares the resulting rows as
 * texts. The fixture lays down the chain from project.cbm through station.cbm and unit.cbm to
 * system.cbm, and SetDevices hangs devices below the last. A test adds or replaces files and rules
 * and then calls Check, whose outcome Rows, Tags and Findings read, so they speak of the latest
 * check. Files and rules stay in place from one Check to the next, which lets a test change one
 * detail and check again. The last two tests call the functions for voltage texts and device types
 * directly.
 */
#include "tests/check_engine/check_fixture.h"

#include "check_engine/attributes/attribute_gaps.h"
#include "check_engine/attributes/device_types.h"

#include <QRandomGenerator>

namespace {

class SubstationCheck : public CheckFixture
{
protected:
    SubstationCheck() : CheckFixture(GimRootType::Substation)
    {
        Add("project.cbm", "SUBSYSTEM=station.cbm TYPE=TS");
        Add("station.cbm", "ENTITYNAME=F1System BASEFAMILY=station.fam" + List("SUBSYSTEM", "unit.cbm"));
        Add("unit.cbm", "ENTITYNAME=F2System SYSCLASSIFYNAME=20 BASEFAMILY=unit.fam" + List("SUBSYSTEM", "system.cbm"));
    }

    /// Device x is x.cbm, with the family x.fam and the model x.dev.
    void SetDevices(const QStringList& names)
    {
        // The join puts the ending between the names and the last one is added by hand: a and b
        // become "a.cbm,b.cbm". An empty list would name a file ".cbm", so at least one name is
        // needed.
        Add("system.cbm", "SYSCLASSIFYNAME=S" + List("SUBSYSTEM", names.join(".cbm,") + ".cbm"));
        for (const CString& name : names) {
            // The family and model files are only named here. A test adds those it needs, and the
            // others stay absent from the package. The matrix text, such as ma for device a, shows
            // in a row which device it came from.
            Add(name + ".cbm", u"ENTITYNAME=device SYSCLASSIFYNAME=K BASEFAMILY=%1.fam OBJECTMODELPOINTER=%1.dev "
                               "TRANSFORMMATRIX=m%1"_s.arg(name));
        }
    }

    /// Devices a and b, checked in both orders, each report that lost.stl is missing below its model.
    void ExpectBothDevicesMissLostStlInEitherOrder()
    {
        // What the walk for the first device has learned must not change what the second one
        // finds, so both orders are tried. The names Ka and Kb are K with the name from the family
        // file, so the calling test must add a.fam and b.fam with 工程中名称 first.
        for (const QStringList& devices : {QStringList{"a", "b"}, QStringList{"b", "a"}}) {
            SetDevices(devices);
            Check();
            EXPECT_THAT(Rows(Completeness, {"模型名称", "问题描述"}),
                        testing::UnorderedElementsAre("Ka|Mod文件夹中缺失lost.stl模型文件",
                                                      "Kb|Mod文件夹中缺失lost.stl模型文件"))
                << devices.join(u',');
        }
    }
};

TEST_F(SubstationCheck, HeaderFields)
{
    m_package.Header().designer.clear();
    // The two characters "7z" in a header field must not be taken for the archive, and the field
    // still passes.
    m_package.Header().fileName = "a7z";
    Check();
    EXPECT_THAT(Tags(), ElementsAre(100, 200, 300, 400, 1000, 1100, 1200, 1300, 1400));
    EXPECT_EQ(Rows(Header)[2], "信息值=|名称=设计者|备注=设计者不允许为空|标记值=0|检测结果=0");
    // Ten rows in all: the empty designer fails, and the nine others pass with no remark.
    EXPECT_EQ(std::ranges::count(Rows(Header, {"检测结果", "备注"}), "1|"), 9);
    EXPECT_EQ(Rows(Header, {"名称", "信息值"})[5], "创建时间|2024-05-20 09:30") << "it fills its field";

    const QByteArray file = m_package.ToBytes(0);
    // Each malformed file is paired with the text that the row of the organisation field, at
    // offset 336, still shows. The first has bytes that are not valid UTF-8 and yet are shown as
    // 电力; the third is shifted by one byte, the fourth ends where the archive should begin at 776,
    // and the last carries the archive signature inside the header.
    const std::pair<QByteArray, std::string> organisations[] = {
        {QByteArray(file).replace(336, 5, QByteArrayView("\xB5\xE7\xC1\xA6\0", 5)), "电力"},
        {QByteArray(file).replace(336, 3, QByteArrayView("\xFF\x20\0", 3)), ""},
        {file.mid(1), ""},
        {file.left(776), ""},
        {QByteArray(file).replace(16, 6, qmr::gim::kArchiveSignature), ""},
    };
    for (const auto& [malformed, shown] : organisations) {
        Check(malformed);
        EXPECT_EQ(Rows(Header, {"信息值"})[3], shown);
        // One malformed spot fails all ten rows, also those whose own field is intact.
        EXPECT_EQ(Rows(Header, {"检测结果", "备注"}), std::vector<std::string>(10, "0|文件头信息格式异常"));
    }
}

TEST_F(SubstationCheck, ADamagedArchiveBehindASoundHeaderLeavesOnlyTheHeaderRows)
{
    // This rule would add a row if the project file were read, so its absence below shows that no
    // check went past the header.
    SetComplianceRules("<PROJECT><R Name='ABSENT'/></PROJECT>");
    // Random bytes do not compress, so the packed data is long enough for the offsets 50 and 100
    // used below to fall inside it. The fixed seed gives the same package on every run.
    QByteArray noise(4000, '\0');
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    m_package.AddBytes("a.mod", noise);
    const QByteArray file = m_package.ToBytes(0);
    const auto damagedAt = [&](qsizetype offset) { return QByteArray(file).replace(offset, 4, QByteArray(4, '\xFF')); };
    // The archive begins at 776 with a start header of 32 bytes, followed by the packed data and,
    // at the end, the index. So 776 + 12 lies in the start header and 776 + 32 + 50 in the data.
    const std::pair<QByteArray, const char*> damaged[] = {
        {damagedAt(776 + 12), "its start header"},      {file.left(776 + 20), "cut in its start header"},
        {file.left(776 + 32 + 100), "cut in its data"}, {file.chopped(10), "cut in its index"},
        {damagedAt(776 + 32 + 50), "its data"},
    };
    for (const auto& [bytes, what] : damaged) {
        Check(bytes);
        EXPECT_THAT(Tags(), ElementsAre(100)) << what;
        EXPECT_EQ(std::ranges::count(Rows(Header, {"检测结果", "备注"}), "1|"), 10) << what;
        EXPECT_EQ(Rows(Header, {"名称", "信息值"})[5], "创建时间|2024-05-20 09:30") << what;
        EXPECT_THAT(m_outcome.problems.join(u'\n').toStdString(), HasSubstr("GIM包中的7z压缩数据已损坏或不完整"))
            << what;
    }
}

TEST_F(SubstationCheck, ALockedPackageOrAnUnknownMethodSaysSoAndLeavesOnlyTheHeaderRows)
{
    // With -mhe=on the list of files is encrypted as well, so that package cannot even be listed,
    // while the first one gives up its names but not its contents. Both must report the same
    // reason.
    const std::pair<QStringList, const char*> packages[] = {
        {{"-psecret"}, "GIM包中的7z压缩数据已加密"},
        {{"-psecret", "-mhe=on"}, "GIM包中的7z压缩数据已加密"},
        {{"-m0=Deflate64"}, "GIM包中的7z压缩数据使用了不支持的压缩方法"},
    };
    for (const auto& [switches, reason] : packages) {
        Check(m_package.ToBytesBy7z(switches));
        const std::string what = switches.join(' ').toStdString();
        EXPECT_THAT(Tags(), ElementsAre(100)) << what;
        EXPECT_EQ(std::ranges::count(Rows(Header, {"检测结果", "备注"}), "1|"), 10) << what;
        EXPECT_THAT(m_outcome.problems.join(u'\n').toStdString(), HasSubstr(reason)) << what;
    }
}

TEST_F(SubstationCheck, ASignatureInAHeaderFieldIsNotTheArchive)
{
    SetComplianceRules(R"(<PROJECT><R Name="TYPE"/><R Name="ABSENT"/></PROJECT>)");
    SetDevices({"a"});
    AddModel("a", "TYPE=T");
    // Collects the problems and the rows of all modules but the header's. The header rows are left
    // out because overwriting a header field does change them.
    const auto findings = [&](const QByteArray& file) {
        Check(file);
        std::vector<std::string> rows{m_outcome.problems.join(u'\n').toStdString()};
        for (const auto& module : m_outcome.modules)
            if (module->GetTag() != int(Header))
                for (const KNode* row : module->GetNodeList())
                    rows.push_back(std::to_string(module->GetTag()) + ' ' + Describe(*row));
        return rows;
    };
    const QByteArray file = m_package.ToBytes(0);
    const auto expected = findings(file);
    // Makes sure that the archive was read and judged, since otherwise the comparisons below could
    // hold between two empty results.
    ASSERT_THAT(expected, testing::Contains(HasSubstr("ABSENT字段缺失")));
    // Both places lie within the header, before the archive at 776. The signature contains no zero
    // byte, so the plain literal carries all six bytes.
    for (const qsizetype offset : {16, 16 + 250})
        EXPECT_EQ(findings(QByteArray(file).replace(offset, 6, "7z\xBC\xAF\x27\x1C")), expected) << offset;
}

TEST_F(SubstationCheck, CountRuleWithRepeatedFileRule)
{
    SetComplianceRules(R"(<F1SYSTEM><R Name="SUBSYSTEMS.NUM" Value="SUBSYSTEM" Remark="r">
                              <R Name="SUBSYSTEM" isDynamic="true" bFile="是"/></R></F1SYSTEM>)");
    // The count says 3, but only two files are named, which gives the first row. The nested rule
    // then visits numbers 0 to 2: UNIT.cbm is not found because file names are compared with their
    // case, and SUBSYSTEM2 does not exist. The remark r belongs to the outer rule alone.
    Add("station.cbm", "SUBSYSTEMS.NUM=3 SUBSYSTEM0=unit.cbm SUBSYSTEM1=UNIT.cbm");
    Check();
    EXPECT_THAT(Rows(Compliance),
                ElementsAre("备注=r|文件位置=CBM\\station.cbm|问题描述=SUBSYSTEMS.NUM字段属性值与模型数量不匹配",
                            "备注=|文件位置=CBM\\station.cbm|问题描述=SUBSYSTEM1索引文件不存在",
                            "备注=|文件位置=CBM\\station.cbm|问题描述=SUBSYSTEM2字段缺失"));
}

TEST_F(SubstationCheck, RuleAttributes)
{
    SetComplianceRules(R"(<F1SYSTEM>
        <R Name="EMPTY"/> <R Name="EMPTY" allowEmpty="true" bFile="是"/>
        <R Name="KIND" allowType="A,B"/> <R Name="KIND" allowType="a,b"/>
        <R Name="KEY" IsFam="TRUE"/> <R Name="KIND" IsFam="TRUE"/> <R Name="KEY" IsFam="true"/>
        <R Name="ELSEWHERE" bFile="是"/> <R Name="UPPER" bFile="是"/> <R Name="NONE" isDynamic="TRUE"/>
        <R Name="ZS.NUM" Value="Z" bFile="是"/>
        <R Name="XS.NUM" Value="X"/> <R Name="YS.NUM"/> <R Name="UNREACHED"/></F1SYSTEM>)");
    // KIND=a fits "a,b" but not "A,B". Only IsFam="TRUE" in capitals looks into s.fam, so KEY is
    // found there by one rule and missed in station.cbm by the other. ELSEWHERE is found although
    // its file lies in DEV. ZS.NUM promises two files and has one. Numbers start at 0, so X1 does
    // not count for XS.NUM. The missing YS.NUM ends the section, and UNREACHED gives no row.
    Add("station.cbm", "EMPTY= KIND=a BASEFAMILY=s.fam ELSEWHERE=d.fam UPPER=x.PHM ZS.NUM=2 Z0=a XS.NUM=1 X1=b");
    Add("s.fam", "KEY=键=v");
    Add("DEV/d.fam", "");
    Add("x.PHM", "A=1");
    Check();
    EXPECT_THAT(Rows(Compliance, {"问题描述"}),
                ElementsAre("EMPTY字段属性值缺失", "KIND字段类型不匹配", "KIND字段缺失", "KEY字段缺失",
                            "UPPER索引文件不存在", "ZS.NUM字段属性值与模型数量不匹配",
                            "XS.NUM字段属性值与模型数量不匹配", "YS.NUM字段缺失"));
    // The third row is KIND looked up in the family file, so it names that file and not
    // station.cbm.
    EXPECT_EQ(Rows(Compliance, {"文件位置"})[2], "CBM\\s.fam");
}

TEST_F(SubstationCheck, EachFileMeetsTheFirstSectionThatReachesIt)
{
    QByteArray rules;
    for (const QByteArray section :
         {"PROJECT", "F1SYSTEM", "F2SYSTEM", "F3SYSTEM", "F4SYSTEM", "DEVDEV", "PART", "DEVPHM", "PHM"})
        rules += "<" + section + "><R Name='X' Remark='" + section + "'/></" + section + ">";
    // No file has the field X, so each file that is judged gives one row, and the remark tells
    // which section judged it.
    SetComplianceRules(rules);
    SetDevices({"a", "b", "c"});
    // Both a.cbm and part.cbm name a.dev, and b.dev is reached through a.dev before device b comes
    // up. Each is judged only the first time. The file absent.cbm gives no row here.
    Add("a.cbm", "OBJECTMODELPOINTER=a.dev" + List("SUBDEVICE", "absent.cbm,part.cbm"));
    Add("part.cbm", "OBJECTMODELPOINTER=a.dev");
    Add("a.dev", List("SUBDEVICE", "b.dev"));
    // In this test a.dev, which lists a subdevice, meets DEVDEV, and b.dev, with a count of 0,
    // meets DEVPHM. For c.dev, which has no count at all, no row is expected, yet its c.phm is
    // still judged.
    AddModel("b", "SUBDEVICES.NUM=0");
    AddModel("c", "");
    Check();
    EXPECT_THAT(Rows(Compliance, {"备注", "文件位置"}),
                ElementsAre("PROJECT|CBM\\project.cbm", "F1SYSTEM|CBM\\station.cbm", "F2SYSTEM|CBM\\unit.cbm",
                            "F3SYSTEM|CBM\\system.cbm", "F4SYSTEM|CBM\\a.cbm", "DEVDEV|DEV\\a.dev", "DEVPHM|DEV\\b.dev",
                            "PHM|PHM\\b.phm", "PART|CBM\\part.cbm", "F4SYSTEM|CBM\\b.cbm", "F4SYSTEM|CBM\\c.cbm",
                            "PHM|PHM\\c.phm"));

    Add("project.cbm", "TYPE=TS");
    Check();
    EXPECT_THAT(Rows(Compliance, {"备注"}), ElementsAre("PROJECT")) << "kept although no station is named";
}

TEST_F(SubstationCheck, AProjectThatNamesNoStation)
{
    SetComplianceRules(R"(<PROJECT><R Name="X"/></PROJECT>)");
    // A station field that is present but empty still counts as a walk, so modules 300 and 400
    // exist and hold no rows. Without the field, as in the second half, these two are not made at
    // all.
    Add("project.cbm", "SUBSYSTEM= TYPE=TS");
    Check();
    EXPECT_THAT(Tags(), ElementsAre(100, 200, 300, 400, 1000, 1100, 1200, 1300, 1400));
    EXPECT_THAT(Rows(Compliance, {"问题描述"}), ElementsAre("X字段缺失"));
    EXPECT_THAT(Rows(Completeness), IsEmpty());
    EXPECT_THAT(Rows(StationColor), IsEmpty());

    Add("project.cbm", "TYPE=TS");
    Check();
    EXPECT_THAT(Tags(), ElementsAre(100, 200, 1000, 1100, 1200, 1300, 1400)) << "no walk to find models or colours in";
}

TEST_F(SubstationCheck, MissingModelFiles)
{
    // Device b stands before a, yet the rows are expected with K1号 before K2号. The device whole
    // has its model file and gives no row.
    SetDevices({"b", "a", "twin", "whole"});
    Add("b.fam", "PROJECTNAME=工程中名称=2号");
    Add("a.fam", "NAME=工程中名称=1号");
    // This gives twin the same name as a, and it misses the same a.mod, so it adds no row of its
    // own although its matrix differs.
    Add("twin.fam", "Projectname=名称=1号");
    AddModel("a", "TYPE=T", "a.mod");
    AddModel("twin", "", "a.mod");
    AddModel("whole", "", "whole.mod");
    Add("whole.mod", "");
    // The last solid wins in a model; in an assembly, a file of its own beats a nested one.
    Add("b.dev", List("solidmodel", "whole.phm,outer.phm,direct.mod").replace("S.NUM", "s.num"));
    // Of the three entries b.stl is the one that is not in the package, and device b reports it
    // through this file.
    Add("outer.phm", List("SOLIDMODEL", "whole.phm,b.stl,whole.mod"));
    Check();
    EXPECT_THAT(Rows(Completeness),
                ElementsAre("MODELTYPEEN=T|文件cbm位置=a.fam|文件位置=Mod|旋转矩阵=ma|检测结果=0|模型名称=K1号|"
                            "问题描述=Mod文件夹中缺失a.mod模型文件",
                            HasSubstr("模型名称=K2号|问题描述=Mod文件夹中缺失b.stl模型文件")));
}

TEST_F(SubstationCheck, CyclesDepthAndAbsurdCountsEnd)
{
    SetComplianceRules(R"(<F2SYSTEM><R Name="SUBSYSTEMS.NUM"><R Name="SUBSYSTEM" isDynamic="TRUE"/></R></F2SYSTEM>)");
    SetDevices({"a", "b", "deep0", "ring0"});
    // The count does not fit into 32 bits. The check must end at the first missing number,
    // SUBSYSTEM1, and not go through all that the count promises.
    Add("unit.cbm", "SUBSYSTEMS.NUM=99999999999 SUBSYSTEM0=system.cbm");
    Add("b.fam", "工程中名称=b");
    // Device a reaches lost.stl through loop.phm, which also names itself, and b reaches it only
    // by way of a.dev, which names b.dev again. Both must find it. Only b has a family file, hence
    // the names K and Kb.
    Add("a.dev", List("SOLIDMODEL", "loop.phm,b.dev") + List("SUBDEVICE", "a.dev"));
    Add("b.dev", List("SOLIDMODEL", "a.dev"));
    Add("loop.phm", List("SOLIDMODEL", "loop.phm,lost.stl"));
    // Each level names the next one twice, so following every path would double the work at each
    // step. The walk ends in time only if it takes each file once, and the 30000 levels are too
    // deep for unlimited recursion.
    for (int level = 0; level < 30000; ++level)
        Add(u"deep%1.dev"_s.arg(level), List("SOLIDMODEL", u"deep%1.dev,deep%1.dev"_s.arg(level + 1)));
    // A ring longer than the depth limit, which a walk cut there takes up again.
    constexpr int kRingLinks = 500;
    // The last link, 499, names ring0 again, since (499 + 1) % 500 is 0.
    for (int link = 0; link < kRingLinks; ++link)
        Add(u"ring%1.dev"_s.arg(link), List("SOLIDMODEL", u"ring%1.dev"_s.arg((link + 1) % kRingLinks)));
    Check();
    EXPECT_THAT(Rows(Completeness, {"模型名称"}), ElementsAre("K", "Kb")) << "wherever the cycle is entered";
    EXPECT_EQ(Rows(Compliance, {"问题描述"}).at(0), "SUBSYSTEM1字段缺失");
}

TEST_F(SubstationCheck, DevicesJudgeAChainPastTheDepthLimitWhereverTheyEnterIt)
{
    // One device reaches the chain at its top, where the limit cuts it off at d199; the other enters it at d100. A
    // walk that the limit cut goes on from there, so every link is judged, whichever device comes first.
    SetComplianceRules(R"(<DEVPHM><R Name="COLOR"/></DEVPHM>)");
    Add("a.dev", List("SOLIDMODEL", "d0.dev"));
    Add("b.dev", List("SOLIDMODEL", "d100.dev"));
    // Files d0 to d299 exist, and d299 names d300, which does not. That makes 300 files to judge,
    // each without COLOR.
    for (int level = 0; level < 300; ++level)
        Add(u"d%1.dev"_s.arg(level), List("SOLIDMODEL", u"d%1.dev"_s.arg(level + 1)));
    for (const QStringList& devices : {QStringList{"a", "b"}, QStringList{"b", "a"}}) {
        SetDevices(devices);
        // The sequential walk gives the reference; the walk side by side must then return the same
        // findings in the same order.
        Check(Walks::OneAfterAnother);
        const std::vector<std::string> oneWalk = Findings();
        Check();
        std::vector<std::string> judged = Rows(Compliance, {"文件位置"});
        EXPECT_EQ(judged.size(), 300u) << devices.join(u',');
        std::ranges::sort(judged);
        // unique returns the range of leftover elements, which begins at the end only if there are
        // none, that is if no file was judged twice. It compares neighbours, hence the sort before
        // it.
        EXPECT_EQ(std::ranges::unique(judged).begin(), judged.end());
        EXPECT_EQ(Findings(), oneWalk) << devices.join(u',');
    }
}

// A short loop at the end of a chain deeper than the limit leaves every answer along the chain unsettled; the device
// that enters at the top must still find the model file at the end, as the one that enters within reach does.
TEST_F(SubstationCheck, DevicesFindTheModelBehindALoopAtTheEndOfADeepChainWhereverTheyEnterIt)
{
    Add("a.fam", "工程中名称=a");
    Add("b.fam", "工程中名称=b");
    Add("a.dev", List("SOLIDMODEL", "d0.dev"));
    Add("b.dev", List("SOLIDMODEL", "d150.dev"));
    // Links d0 to d298; d299 is written apart because it closes the loop back to d298. From d150
    // the end lies within the limit, from d0 it does not.
    for (int level = 0; level < 299; ++level)
        Add(u"d%1.dev"_s.arg(level), List("SOLIDMODEL", u"d%1.dev"_s.arg(level + 1)));
    Add("d299.dev", List("SOLIDMODEL", "end.phm,d298.dev"));
    Add("end.phm", List("SOLIDMODEL", "lost.stl"));
    ExpectBothDevicesMissLostStlInEitherOrder();
}

// Without a cycle, what a device finds below its model does not depend on the order of the devices, however the limit
// cuts the walks. Device a's chain meets both B.dev and A.dev at the limit, and B.dev's own chain meets A.dev there
// again, so the cut from B.dev must wait for the cut from A.dev; device b meets B.dev at the limit of its chain.
TEST_F(SubstationCheck, DevicesFindTheModelBehindCutsThatMeetEachOtherAtTheLimitInEitherOrder)
{
    // The names differ only in case from here on: a.dev and A.dev, like b.dev and B.dev, are
    // different files.
    Add("a.fam", "工程中名称=a");
    Add("b.fam", "工程中名称=b");
    // top, stem1, ..., stem199, and then what `end` lists, at depth 200 from the top.
    const auto addChain = [&](const CString& top, const CString& stem, const CString& end) {
        // The number 0 stands for the top itself. The loop links 0 to 198 each to its successor,
        // and the last link, 199, gets the end.
        constexpr int kLinks = 199;
        const auto link = [&](int number) { return number == 0 ? top : stem + CString::number(number) + ".dev"; };
        for (int number = 0; number < kLinks; ++number)
            Add(link(number), List("SOLIDMODEL", link(number + 1)));
        Add(link(kLinks), List("SOLIDMODEL", end));
    };
    addChain("a.dev", "d", "B.dev,A.dev");
    addChain("B.dev", "c", "A.dev");
    addChain("b.dev", "e", "B.dev");
    // Only A.dev leads to the missing file, so both devices find it solely by way of the cuts.
    Add("A.dev", List("SOLIDMODEL", "A.phm"));
    Add("A.phm", List("SOLIDMODEL", "lost.stl"));
    ExpectBothDevicesMissLostStlInEitherOrder();
}

TEST_F(SubstationCheck, ColoursAreComparedByValue)
{
    struct Case
    {
        CString type, color;
        bool passes;
    };
    // Leading zeros do not matter, so 091,058,041 equals 91,58,41, but a fourth number or a
    // missing B fails. The same 48,132,70 passes for a flexible conductor of phase B and fails for
    // a RectangularBus, and the colour of several lines shows that one file may hold more than
    // one.
    const Case cases[] = {
        {"ChainInsulation", "091,058,041", true},
        {"ChainInsulation", "91,58,4", false},
        {"ChainInsulation", "91,58,41,100", false},
        {"ChainInsulation", R"(<Color R="091" G="58" B="41"/>)", true},
        {"ChainInsulation", R"(<Color R="91" G="58"/>)", false},
        {"EntranceDoor", "0,0,0", true},
        {"EntranceDoor", "", false},
        {"EquipmentSupportAndFoundation", "138,149,151", false},
        {"PotCircuitBreaker", "<Color R=\"1\" G=\"1\" B=\"1\"/>\r\n<Color R=\"138\" G=\"149\" B=\"151\" A=\"0\"/>",
         true},
        {"FlexibleCircuitConductor", "48,132,70", true},
        {"RectangularBus", "48,132,70", false},
    };
    SetDevices({"a"});
    Add("DEV/a.fam", "PHASE=相序=B");
    for (const auto& [type, color, passes] : cases) {
        // A colour written as an element belongs into a .mod file; the plain numbers are given
        // with an .stl model instead.
        const bool isMod = color.startsWith(u'<');
        AddModel("a", "TYPE=" + type, isMod ? "a.mod" : "a.stl", isMod ? CString() : color);
        m_package.AddBytes("a.mod", color.toUtf8());
        Check();
        EXPECT_EQ(Rows(StationColor).empty(), passes) << type << ' ' << color;
    }
}

TEST_F(SubstationCheck, ColourRows)
{
    // Device b is listed twice and is also a subdevice of rescued, but it gives only one row.
    SetDevices({"b", "a", "b", "rescued"});
    // Plain numbers lose their leading zeros in the row, so 010,0,3 is shown as 10, nothing and 3,
    // while the 01 from a .mod file is kept. The type Foo has no standard colour, which gives the
    // dash and the error type 2.
    AddModel("a", "SYMBOLNAME=A TYPE=Foo", "a.stl", "010,0,3");
    AddModel("b", "SYMBOLNAME=B TYPE=FlexibleCircuitConductor", "b.mod");
    Add("DEV/b.fam", "PHASE=相序=C NAME=工程中名称=导线");
    m_package.AddBytes("b.mod", R"(<Color R="250" G="210" B="01" A="0"/>)");
    AddModel("rescued", "TYPE=RectangularBus" + List("SUBDEVICE", "b.dev"), "grey.mod");
    Check();
    EXPECT_THAT(
        Rows(StationColor),
        ElementsAre(R"(工程中名称=|工程颜色值=R="10",G="",B="3"|文件位置=PHM\a.phm|模型名称=A|模型文件=a|)"
                    "模型类型=Foo|规范颜色值=-|错误类型=2",
                    R"(Dev工程颜色值=R="250",G="210",B="01"|工程中名称=导线|工程颜色值=R="250",G="210",B="01"|)"
                    R"(文件位置=MOD\b.mod|模型名称=B|模型对象=相序导体|模型文件=b|模型类型=FlexibleCircuitConductor|)"
                    "相序=C|规范颜色值=黄绿红（C）, 3020, 204, 006, 005"));
}

TEST_F(SubstationCheck, TrenchPartsFollowTheModelName)
{
    SetDevices({"a", "b", "c"});
    // All three have the same type, and only the model name tells the parts apart. In 排水电缆沟 the
    // words for a drain prevail over those for a cable trench, and 道路 matches no part, so it ends
    // with error type 2. The colour 1,2,3 is the same throughout.
    AddModel("a", "SYMBOLNAME=电缆沟盖板 TYPE=Trench(Tunnel)Road", "a.stl", "1,2,3");
    AddModel("b", "SYMBOLNAME=排水电缆沟 TYPE=Trench(Tunnel)Road", "b.stl", "1,2,3");
    AddModel("c", "SYMBOLNAME=道路 TYPE=Trench(Tunnel)Road", "c.stl", "1,2,3");
    Check();
    EXPECT_THAT(Rows(StationColor, {"模型名称", "模型对象", "规范颜色值", "错误类型"}),
                ElementsAre("排水电缆沟|排水沟|灰色（混凝土原色）, 7023, 104, 108, 094|",
                            "电缆沟盖板|电缆沟盖板|按实际材质, , , , |", "道路||-|2"));
}

TEST_F(SubstationCheck, ProjectUnitAndSystemAttributes)
{
    SetAttributeRules(R"(
        <F1SYSTEM><G Code="TS" 文件路径="p"><R Name="名称"/><R Name="电压等级"/><R Name="空"/><R Name="无"/>
            <R Name="可选" Required="N"/><R Name="名称"/></G><G Code="X"><R Name="别的"/></G></F1SYSTEM>
        <F2SYSTEM><G Code="1" Name="电气" 文件路径="u"><R Name="无"/><R Name="也无"/><R Name="电压等级"/></G></F2SYSTEM>
        <F3SYSTEM><G F2Code="1" F3Code1="A" F3Code2="01" F3Code3="03" 文件路径="s"><R Name="无"/></G></F3SYSTEM>)");
    // The second unit, odd.cbm, has a code that fits no rule, so it must be reported as unchecked
    // and not passed over.
    Add("station.cbm", "ENTITYNAME=F1System BASEFAMILY=station.fam" + List("SUBSYSTEM", "unit.cbm,odd.cbm"));
    Add("station.fam", "NAME=名称=站 VOLTAGE=电压等级=220kV E=空=");
    Add("unit.fam", "VOLTAGE=电压等级=AC220KV");
    // A family line has the form key=name=value, and the rules go by the name in the middle, as
    // with VOLTAGE=电压等级=AC220KV above, which fails for its capital K.
    Add("odd.cbm", "ENTITYNAME=F2System CLASSIFYNAME=A1 BASEFAMILY=odd.fam");
    // The code A-01-02 agrees with the rule in its first two parts, enough to judge the second
    // level by it. The third level needs 03 and has 02, so it is told as unchecked.
    Add("system.cbm", "ENTITYNAME=F3System SYSCLASSIFYNAME=A-01-02 SYSTEMNAME2=二 SYSTEMNAME3=三 BASEFAMILY2=2.fam "
                      "BASEFAMILY3=3.fam");
    Check();
    // The optional field 可选 is absent and gives no row, the repeated 名称 gives no second one, and
    // the group with Code X does not apply to a project of TYPE=TS. An empty value and an absent
    // field are told apart.
    EXPECT_THAT(
        Rows(ProjectAttributes, {"属性名称", "属性值", "检测结果", "问题描述"}),
        ElementsAre("名称|站|1|", "电压等级|220kV|0|字段属性值不符合规范", "空||0|字段属性值缺失", "无||0|字段缺失"));
    const std::string unchecked = "缺失属性=系统编码值不符合电网工程标识系统编码规范，未对其属性进行检测|错误类型=2";
    EXPECT_THAT(Rows(UnitAttributes),
                ElementsAre("不规范属性=电压等级|单元名称=电气20|文件位置=unit.fam|缺失值=|缺失属性=无;也无|规范文件=u",
                            "单元名称=A1|文件位置=CBM\\odd.fam|" + unchecked));
    EXPECT_THAT(
        Rows(SystemAttributes),
        ElementsAre("不规范属性=|所属单元=电气20|文件位置=CBM\\2.fam|系统名称=二|缺失值=|缺失属性=无|规范文件=s",
                    "所属单元=电气20|文件位置=CBM\\3.fam|系统名称=三|" + unchecked));
}

TEST_F(SubstationCheck, DeviceAndPartAttributesByStage)
{
    // The full-width brackets in 电流（A） match the plain ones in the family file. With AllMatch="否"
    // a part of the name is enough, so 容量 finds 额定容量 and reports its empty value. The element
    // without a name is passed over.
    SetAttributeRules(R"(
        <F1SYSTEM><G Code="TS"><R Name="设计阶段"/></G></F1SYSTEM>
        <F4SYSTEM><避雷器 文件路径="d">
            <初设><ProjectProperty><R 名="编码"/></ProjectProperty></初设>
            <施工图><CommonProperty><R 名="电流（A）"/><R 名="容量" AllMatch="否"/><R 名="电压等级"/><R/></CommonProperty>
                <ProjectProperty><R 名="实物ID"/></ProjectProperty></施工图></避雷器></F4SYSTEM>
        <PARTINDEX><避雷器><计数器监测器><施工图><R 名="型号"/></施工图></计数器监测器></避雷器></PARTINDEX>)");
    SetDevices({"a", "b"});
    Add("a.dev", "SYMBOLNAME=甲 TYPE=LightningProtector BASEFAMILYPOINTER=a.fam" + List("SUBDEVICE", "p.dev,q.dev"));
    Add("DEV/a.fam", "I=电流(A)=5 C=额定容量= V=电压等级=10");
    // The part is called 监测器 and is judged by the rules for 计数器监测器, so the names need not be
    // equal. 底座 fits no rule, and its row says that nothing was compared.
    Add("p.dev", "SYMBOLNAME=监测器 BASEFAMILYPOINTER=p.fam");
    Add("q.dev", "SYMBOLNAME=底座 BASEFAMILYPOINTER=q.fam");
    Add("b.dev", "SYMBOLNAME=乙 TYPE=Foo");
    Check();
    // No stage is given yet, so the 初设 rules apply. Only a project property is missing, and its
    // row names the family file of the .cbm, not that of the .dev.
    EXPECT_EQ(Rows(DeviceAttributes, {"工程属性", "公共值缺失", "文件位置"}).at(0), "编码||CBM\\a.fam");

    // The rules have no section for this stage, and those for 施工图 are used. The common properties
    // now fail as well, so both family files are named.
    Add("station.fam", "STAGE=设计阶段=竣工图");
    Check();
    const std::string reason = "设备建模规范中未明确规定该类设备的属性，未对其属性进行检测";
    EXPECT_THAT(Rows(DeviceAttributes),
                ElementsAre("MODELTYPEEN=LightningProtector|不规范公共属性=电压等级|不规范工程属性=|公共值缺失=容量|"
                            "公共属性=|工程值缺失=|工程属性=实物ID|所属系统=S|文件位置=DEV\\a.fam\r\nCBM\\a.fam|"
                            "规范文件=d|设备名称=甲",
                            "MODELTYPEEN=Foo|所属系统=S|文件位置=CBM\\b.fam|缺失公共属性=" + reason +
                                "|缺失属性=" + reason + "|缺失工程属性=" + reason + "|设备名称=乙|错误类型=2"));
    EXPECT_THAT(
        Rows(PartAttributes),
        ElementsAre(
            "不规范属性=|所属设备=甲|文件位置=p.fam|缺失值=|缺失属性=型号|规范文件=d|部件=监测器",
            "所属设备=甲|文件位置=DEV\\q.fam|缺失属性=建模规范中未提供该部件的标准属性，未进行属性比对|部件=底座"));
}

TEST_F(SubstationCheck, DeviceTypeElementsOfOneNameAddUp)
{
    // The two elements for 避雷器 are joined: 甲 and 乙 are both asked for, and the path shown is that
    // of the later one, d2.
    SetAttributeRules(R"(
        <F1SYSTEM><G Code="TS"><R Name="设计阶段" Required="N"/></G></F1SYSTEM>
        <F4SYSTEM><避雷器 文件路径="d1"><初设><CommonProperty><R 名="甲"/></CommonProperty></初设></避雷器>
            <避雷器 文件路径="d2"><初设><CommonProperty><R 名="乙"/></CommonProperty></初设></避雷器>
            <隔离开关><施工图><CommonProperty><R 名="甲"/></CommonProperty></施工图></隔离开关></F4SYSTEM>)");
    Add("station.fam", "STAGE=设计阶段=施工图");
    SetDevices({"a", "b"});
    Add("a.dev", "SYMBOLNAME=甲 TYPE=LightningProtector BASEFAMILYPOINTER=a.fam");
    Add("b.dev", "SYMBOLNAME=乙 TYPE=DisconnectingSwitch BASEFAMILYPOINTER=a.fam");
    Check();
    EXPECT_THAT(Rows(DeviceAttributes, {"设备名称", "公共属性", "规范文件"}), ElementsAre("甲|甲;乙|d2"))
        << "an unchecked stage stays preliminary, and a type without rules for it has nothing to miss";
}

TEST(AttributeRules, VoltageTexts)
{
    // AC or DC, then digits with an optional decimal point, then kV or V. The digits may be
    // missing altogether, so ACkV passes.
    for (const CString text : {"AC220kV", "DC800kV", "AC0.4kV", "AC380V", "ACkV", "ACV"})
        EXPECT_TRUE(CheckVoltageText(text)) << text;
    // Case matters in both the prefix and the unit, no space is allowed, and a full-width digit is
    // not a digit here.
    for (const CString text : {"AC220KV", "220kV", "ac220kV", "AC 220kV", "AC220", "AC", "AC２kV"})
        EXPECT_FALSE(CheckVoltageText(text)) << text;
}

TEST(AttributeRules, DeviceTypesAreRefinedByName)
{
    // A switch cabinet is refined by the second argument only: 出线柜 as the third leaves it at the
    // default 进线柜. For the screen cabinets it is the other way round, and 柜 counts only in the
    // third. The type itself is compared with its case, so switchcabinet is unknown and gives an
    // empty text.
    EXPECT_EQ(ResolveDeviceType("SwitchCabinet", "10kV出线柜", ""), "开关柜出线柜");
    EXPECT_EQ(ResolveDeviceType("SwitchCabinet", "", "出线柜"), "开关柜进线柜");
    EXPECT_EQ(ResolveDeviceType("LampsAndLanterns", "标志诱导", ""), "标志诱导灯具");
    EXPECT_EQ(ResolveDeviceType("LampsAndLanterns", "路灯", ""), "灯具");
    EXPECT_EQ(ResolveDeviceType("ScreenCabinetsAndInstallations", "", "保护柜"), "二次屏柜");
    EXPECT_EQ(ResolveDeviceType("ScreenCabinetsAndInstallations", "柜", ""), "二次装置");
    EXPECT_EQ(ResolveDeviceType("switchcabinet", "", ""), "");
}

} // namespace
