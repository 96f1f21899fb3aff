// The sample packages under the shipped rules.
#include "tests/check_engine/check_fixture.h"

#include "check_engine/result_merge.h"
#include "host/gim/package/gim_file_reader.h"
#include "tests/support/packages/sample_packages.h"

#include <atomic>
#include <thread>

using namespace test_support;

namespace {

// Checks one sample package and expects no problem on the way, so that an empty or short list of
// findings cannot come from a check that broke off.
CheckModules CheckSample(GimRootType kind, Defects defects)
{
    const CPackageBuilder sample =
        kind == GimRootType::Line ? MakeSampleLine({defects}) : MakeSampleSubstation({defects});
    CheckOutcome outcome =
        CDataCheckOperate(kind).RunChecks(WriteTestFile(NewTestFolder() + "a.gim", sample.ToBytes()));
    EXPECT_THAT(outcome.problems, IsEmpty());
    // A member of a local variable is not moved by a plain return, so the move is spelled out.
    return std::move(outcome.modules);
}

/// Each failed row as its module's tag and the texts that say what is wrong with which object.
QStringList Findings(const CheckModules& modules)
{
    using namespace row_key;
    QStringList findings;
    for (const auto& module : modules) {
        for (const KNode* row : module->GetNodeList()) {
            QStringList texts{CString::number(module->GetTag())};
            // The order of the keys sets the order of the texts in the expected lists, as in "2300
            // N1~N5 河流 水位高(WATERLEVEL)". The location is not among them, so findings in different
            // files can read alike.
            for (const CString& key :
                 {kFieldName, kModelName, kAttributeName, kUnit, kSystem, kDevice, kPart, kStrainSection, kTowerNumber,
                  kOwnerTower, kOwnerStrainSection, kType, kCrossing, kProblem, kMissing, kNonConforming,
                  kCommonMissing, kCommonNonConforming, kProjectMissing})
                texts += row->GetText(key);
            // Only a row whose result is true is left out. The keys that a row lacks leave blanks,
            // which simplified reduces to single spaces.
            if (!row->GetData(kResult).ToBool())
                findings.push_back(texts.join(u' ').simplified());
        }
    }
    return findings;
}

// Shows that the lists expected below come from the defects built into the samples and not from
// the samples themselves.
TEST(Samples, HaveNoFindingWithoutTheirDefects)
{
    EXPECT_THAT(Findings(CheckSample(GimRootType::Line, Defects::None)), IsEmpty());
    EXPECT_THAT(Findings(CheckSample(GimRootType::Substation, Defects::None)), IsEmpty());
}

TEST(Samples, LineShowsExactlyItsDefects)
{
    // The order counts, and so do repeated lines. They follow the modules as the checks return
    // them, which is not by rising tag: 3000 stands between 900 and 1000.
    const QStringList expected{
        "100 设计者",
        "200 SOLIDMODEL0索引文件不存在",
        "200 SOLIDMODEL0索引文件不存在",
        "200 STRING0.GPOINT字段属性值缺失",
        "200 KVALUE字段缺失",
        "300 JLB40-150 Mod文件夹中缺失groundwire-lost.mod模型文件",
        "300 TW1020 Mod文件夹中缺失base-lost.mod模型文件",
        "500 N7",
        "600 N4 U120BP/146",
        "700 N10",
        "900 N1~N5",
        "900 N5~N9",
        "900 N9~N12",
        "3000 XGU-2",
        "1000 设计单位 字段缺失",
        "1600 N5~N9 代表档距(RULINGSPAN)",
        "1700 N3 杆塔高(TOWERHEIGHT)",
        "1700 N7 电压等级(VOLTAGE)",
        "1800 N4 电压等级(VOLTAGE) 相序(PHASE)",
        "1800 N4 电压等级(VOLTAGE) 相序(PHASE)",
        "3301 U120BP/146 爬电距离(CREEPAGEDISTANCE)",
        "1900 N2 塔腿编号(LEGNUMBER)",
        "1900 N10 混凝土强度等级(CONCRETEGRADE)",
        "2000 N1~N5 最大张力(MAXTENSION)",
        "2100 N1~N5 截面积(SECTIONALAREA)",
        "2100 N5~N9 截面积(SECTIONALAREA)",
        "2100 N9~N12 截面积(SECTIONALAREA)",
        "2300 N1~N5 河流 水位高(WATERLEVEL)",
        "3200 N1~N2 XGU-2 破坏荷重(FAILINGLOAD)",
        "3200 N1~N3 XGU-2 破坏荷重(FAILINGLOAD)",
        "3200 N1~N4 XGU-2 破坏荷重(FAILINGLOAD)",
        "3200 N5~N6 XGU-2 破坏荷重(FAILINGLOAD)",
        "3200 N5~N7 XGU-2 破坏荷重(FAILINGLOAD)",
        "3200 N5~N8 XGU-2 破坏荷重(FAILINGLOAD)",
        "3200 N9~N10 XGU-2 破坏荷重(FAILINGLOAD)",
        "3200 N9~N11 XGU-2 破坏荷重(FAILINGLOAD)",
    };
    EXPECT_THAT(Findings(CheckSample(GimRootType::Line, Defects::Some)), testing::ElementsAreArray(expected));
}

TEST(Samples, SubstationShowsExactlyItsDefects)
{
    // Lines that read alike, such as the three for 灭弧室, are separate rows and must appear as often
    // as listed.
    const QStringList expected{
        "100 设计者",
        "200 SYSCLASSIFYNAME字段属性值缺失",
        "200 SYSCLASSIFYNAME字段属性值缺失",
        "300 GS020 软导线1号主变间隔软导线 Mod文件夹中缺失lost.mod模型文件",
        "300 GS038 软导线3号出线间隔软导线 Mod文件夹中缺失lost.mod模型文件",
        "400 保护柜",
        "400 断路器",
        "400 软导线",
        "400 软导线",
        "400 隔离开关",
        "400 隔离开关",
        "1000 建设地点 字段缺失",
        "1100 电气单元2 电压等级",
        "1200 2号出线间隔 系统名称",
        "1300 电流互感器 额定电流比",
        "1300 隔离开关 建设期次",
        "1300 软导线 建设期次",
        "1300 隔离开关 额定电流",
        "1300 软导线 建设期次",
        "1300 软导线 截面积",
        "1400 灭弧室 额定短路开断电流",
        "1400 灭弧室 额定短路开断电流",
        "1400 灭弧室 额定短路开断电流",
    };
    EXPECT_THAT(Findings(CheckSample(GimRootType::Substation, Defects::Some)), testing::ElementsAreArray(expected));
}

TEST(Samples, ShippedMergeRulesFoldTheReportButKeepEachFileApartInTheDialogs)
{
    for (const auto& module : CheckSample(GimRootType::Line, Defects::Everywhere)) {
        // The merged rows point into module, which the outer loop keeps alive. Each group may only
        // hold rows of one location, so that a dialog can lead from a merged row to its file.
        for (const MergedRow& merged :
             MergeCheckResults(GetMergeRuleFile(MergePurpose::Dialog), module->GetTag(), *module)) {
            for (const KNode* member : merged.members)
                ASSERT_EQ(member->GetText(row_key::kLocation), merged.representative->GetText(row_key::kLocation));
        }
        if (module->GetTag() == int(BaseColor)) {
            // The report rules do the opposite for this module and gather several towers in one
            // row, so the first group names N1, N5, N9 and N12 together.
            const auto merged = MergeCheckResults(GetMergeRuleFile(MergePurpose::Report), module->GetTag(), *module);
            ASSERT_EQ(merged.size(), 2u);
            EXPECT_EQ(merged[0].representative->GetText(row_key::kOwnerTower), "N1、N5、N9、N12");
        }
    }
}

/// As the store writes an item's cache file.
QByteArray CacheFile(const CheckModules& modules)
{
    KNode root;
    // A fixed key, so that two of these files can differ only through their modules.
    root.SetData(root_key::kMd5, u"key"_s);
    // Clones go into the root because the caller still needs its modules: the result of the
    // sequential run is written twice below.
    for (const auto& module : modules)
        root.InsertNode(module->Clone());
    const CString path = NewTestFolder() + "CheckData.xmdx";
    EXPECT_TRUE(Succeeds(root.SaveToLargeXmdx(path, toolkit::OldFile::Discard)));
    return ReadTestFile(path);
}

/// Made once for all the tests that need one, and written into the home of each, since every test has a new home.
CString LargeFaultyLine()
{
    static const QByteArray package = MakeSampleLine({Defects::Everywhere, SampleSize::Large}).ToBytes();
    return WriteTestFile(NewTestFolder() + "large.gim", package);
}

TEST(Samples, ChecksSideBySideFindWhatTheyFindOneAfterAnother)
{
    struct Case
    {
        GimRootType kind;
        CString path;
    };
    const Case cases[] = {
        {GimRootType::Line, WriteTestFile(NewTestFolder() + "a.gim", MakeSampleLine({Defects::Some}).ToBytes())},
        {GimRootType::Substation,
         WriteTestFile(NewTestFolder() + "a.gim", MakeSampleSubstation({Defects::Some}).ToBytes())},
        {GimRootType::Line, LargeFaultyLine()},
    };
    for (const auto& [kind, path] : cases) {
        // One object serves all three runs of a case, so a run must leave nothing behind in it
        // that changes the next.
        const CDataCheckOperate checks(kind);
        const CheckModules sideBySide = checks.RunChecks(path).modules;
        const CheckModules oneAfterAnother = checks.RunChecks(path, CDataCheckOperate::Walks::OneAfterAnother).modules;
        // The lambda confines the shortage of threads to this one run; the limit ends when it
        // returns.
        const CheckModules inFewThreads = [&] {
            const auto limit = ThreadsRunOutAfter(3);
            return checks.RunChecks(path).modules;
        }();
        // Two empty results would also be equal, so this makes sure that there is something to
        // compare.
        ASSERT_GT(oneAfterAnother.size(), 5u);
        // Compared first as texts, which makes a difference easy to read. The cache files then
        // compare the complete content byte by byte, including the order of the rows.
        EXPECT_EQ(Findings(sideBySide), Findings(oneAfterAnother));
        EXPECT_EQ(CacheFile(sideBySide), CacheFile(oneAfterAnother));
        EXPECT_EQ(CacheFile(inFewThreads), CacheFile(oneAfterAnother));
    }
}

TEST(Samples, AStopWhileTheChecksWalkLeavesNoModule)
{
    // The stop comes as soon as the package is unpacked, with the walks of the large line still before the checks. A
    // stopper that a busy machine kept waiting until the checks had ended saw nothing to stop, and tries again.
    const CString line = LargeFaultyLine();
    // Each attempt has its own stop source and flags, since a requested stop cannot be taken back.
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::stop_source stop;
        std::atomic<bool> ended = false;
        std::atomic<bool> stoppedWhileWalking = false;
        // Declared after the flags it refers to, so that it is joined before they are destroyed if
        // the attempt ends early.
        std::jthread stopper([&] {
            // A thread that sleeps is woken promptly on a busy machine, where one that yields may wait long.
            while (!ended && CGimFileReader::GetPackage()->GetEntries().empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The wait ends for either of two reasons, so the flag is read again to tell them
            // apart.
            if (!ended) {
                stop.request_stop();
                stoppedWhileWalking = true;
            }
        });
        const CheckModules modules =
            CDataCheckOperate(GimRootType::Line, stop.get_token()).RunChecks(line).modules;
        // Releases a stopper that is still waiting; without it the join could wait forever for a
        // package that is no longer there.
        ended = true;
        stopper.join();
        if (stoppedWhileWalking) {
            // A stop in the middle gives no partial result, not even the modules that were already
            // filled.
            EXPECT_THAT(modules, IsEmpty());
            return;
        }
    }
    FAIL() << "The stop never came while the checks were walking.";
}

} // namespace
