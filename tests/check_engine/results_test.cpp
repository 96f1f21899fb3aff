/*
 * Tests the filter that drops repeated result rows, the merging of rows into groups, and whole
 * runs of the check thread over an open solution. CheckRun writes two packages into a new folder
 * and opens them as one project; Run drives a CDataCheckThread to its end and returns its
 * problems. The tests then read the results from the CDataCheckManage singleton and the cache
 * files from the project's folder. The singleton keeps its results when a thread is gone, so a
 * test that wants them loaded from the cache or checked afresh calls Reopen before the next run.
 */
#include "tests/check_engine/check_fixture.h"

#include "check_engine/data_check_manage.h"
#include "check_engine/data_check_thread.h"
#include "check_engine/decompreses_mod_file_thread.h"
#include "check_engine/result_merge.h"
#include "check_engine/result_rows.h"
#include "host/business/solution/solution_manager_service.h"
#include "host/platform/command_mgr.h"
#include "host/toolkit/paths.h"
#include "shared/solution_getters.h"

#include <QScopeGuard>

#include <sys/resource.h>
#include <unistd.h>

namespace {

TEST(UniqueRows, DropsARowThatAListedOneContains)
{
    UniqueRows rows;
    EXPECT_TRUE(rows.AddUniqueResult(MakeRow({{"A", 1}, {"B", 2}})));
    EXPECT_FALSE(rows.AddUniqueResult(MakeRow({{"A", 1}})));
    EXPECT_FALSE(rows.AddUniqueResult(MakeRow({{"B", 2}, {"A", 1}})));
    // The text "1" is another value than the number 1, so the first row does not contain this one.
    EXPECT_TRUE(rows.AddUniqueResult(MakeRow({{"A", "1"}})));
    EXPECT_TRUE(rows.AddUniqueResult(MakeRow({{"A", 3}, {"C", 4}})));
    EXPECT_FALSE(rows.AddUniqueResult(MakeRow({{"A", 3}})));
    // Only being contained in a listed row drops a row. This one contains the first row and is
    // still added, since no single listed row holds all three of its fields.
    EXPECT_TRUE(rows.AddUniqueResult(MakeRow({{"A", 1}, {"B", 2}, {"C", 4}})));
}

TEST(ResultMerge, GroupsCollectsAndUnites)
{
    // Of the two rules for type 1 the first decides: grouping by N would give three groups, A, B
    // and C, where two are expected below.
    const CString rules = WriteTestFile(NewTestFolder() + "rules.xml", R"(<R><a type="1" key="P$缺失属性" mergeCol="N"/>
                                                                             <b type="1" key="N"/></R>)");
    KNode module;
    module.InsertNode(MakeRow({{"P", "p"}, {"N", "A"}, {"L", "额定电流;x"}, {"I", 1}}));
    module.InsertNode(MakeRow({{"P", "p"}, {"N", "C"}, {"公共值缺失", "v"}}));
    module.InsertNode(MakeRow({{"P", "p"}, {"N", "B"}, {"L", "x;电流"}, {"I", 2}, {"M", "m"}}));
    module.InsertNode(MakeRow({{"P", "p"}, {"N", "A"}}));

    // The row with 公共值缺失 stays alone, and the other three share a group. Their N values are
    // collected without repeating A, yet members still holds all three rows in their order.
    const auto merged = MergeCheckResults(rules, 1, module);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(Describe(*merged[0].representative), "I=1|L=额定电流;x|N=A、B|P=p");
    EXPECT_THAT(merged[0].members, ElementsAre(module.GetNode(0), module.GetNode(2), module.GetNode(3)));
    EXPECT_EQ(Describe(*MergeCheckResults(rules, 1, module, OtherColumns::Union)[0].representative),
              "I=1|L=额定电流;x;电流|M=m|N=A、B|P=p");
    // With no rule for the type, or no rule file at all, each of the four rows remains a group of
    // its own.
    EXPECT_EQ(MergeCheckResults(rules, 2, module).size(), 4u);
    EXPECT_EQ(MergeCheckResults(rules + "absent", 1, module).size(), 4u);
}

/// An open project with two substations, each with one finding.
class CheckRun : public CheckFixture
{
protected:
    CheckRun() : CheckFixture(GimRootType::Substation)
    {
        // Neither package has this field in its project.cbm, which gives each exactly one
        // Compliance row for the tests to count.
        SetComplianceRules("<PROJECT><R Name='BLHA'/></PROJECT>");
        Add("project.cbm", "SUBSYSTEM=s.cbm");
        Add("s.cbm", "SUBSYSTEMS.NUM=0");
        // Package a is written before b.mod is added, so it holds a.mod but not b.mod, and the two
        // files differ.
        for (const CString name : {"a", "b"}) {
            Add(name + ".mod", name);
            WriteTestFile(m_folder + name + ".gim", m_package.ToBytes());
        }
        Reopen();
    }
    ~CheckRun() override { ISolutionManagerService::Find()->CloseSolution(); }

    // Starts the singletons anew before opening the solution again. Afterwards the store has no
    // results, so the next run has to take them from the cache files or check the packages again.
    void Reopen()
    {
        CSingletonTool::InitSingletonList();
        EXPECT_TRUE(Succeeds(ISolutionManagerService::Find()->OpenSolution({"s", m_folder, {{"p", m_folder}}})));
    }

    /// The problems of a run that reached its end.
    QStringList Run(GimRootType kind = GimRootType::Substation)
    {
        ModalProgressInfo progress;
        CDataCheckThread thread(progress, kind);
        thread.start();
        thread.join();
        // Success means only that the run got to its end. It holds even when problems are
        // returned, as for a package that cannot be unpacked.
        EXPECT_TRUE(thread.IsSucceeded() && progress.finished);
        return thread.GetProblems();
    }

    static CDataCheckManage& Store() { return CDataCheckManage::GetInstance(); }
    // The items follow the package names: 0 is a.gim and 1 is b.gim.
    static IGim* Item(size_t index) { return GetCurSolutionGimList().at(index); }
    QStringList CacheFiles() const
    {
        return toolkit::ReadDirectory(m_folder, toolkit::Depth::Children, "*CheckData.xmdx");
    }

    const CString m_folder = NewTestFolder();
};

TEST_F(CheckRun, CachesResultsAndChecksAgainWhenACacheIsDamaged)
{
    EXPECT_THAT(Run(), IsEmpty());
    EXPECT_TRUE(Store().IsChecked());
    EXPECT_EQ(CacheFiles().size(), 2);

    const KNode* first = Store().GetResultRoot(Item(0));
    EXPECT_EQ(Describe(*first), "GIM=" + GetCheckKey(Item(0)).toStdString());
    ASSERT_TRUE(Store().LoadCheckData(Item(0)));
    // The reload puts a new tree in place of the old one. The next line still reads first, so it
    // relies on the replaced tree staying alive.
    EXPECT_NE(Store().GetResultRoot(Item(0)), first);
    EXPECT_EQ(Store().GetResultRoot(Item(0))->GetNodeCount(), first->GetNodeCount());

    // Changing the rules tells the two sources apart: results from the cache still show the old
    // finding, while a package checked again has none.
    SetComplianceRules("");
    WriteTestFile(m_folder + GetCheckKey(Item(1)) + "CheckData.xmdx", "damaged");
    Reopen();
    EXPECT_EQ(Store().GetResultRoot(Item(0)), nullptr);
    Run();
    EXPECT_EQ(Store().FindResult(Item(0), Compliance)->GetNodeCount(), 1) << "from the cache, by the older rules";
    EXPECT_EQ(Store().FindResult(Item(1), Compliance)->GetNodeCount(), 0);
}

TEST_F(CheckRun, ACacheThatCannotBeReadIsSetAsideAndThePackageCheckedAfresh)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer ends the program at an allocation that fails";
#endif
    EXPECT_THAT(Run(), IsEmpty());
    const CString cache = m_folder + GetCheckKey(Item(0)) + "CheckData.xmdx";
    QFile huge(cache);
    // ReadWrite keeps the content, and the resize then stretches the file to 1 TiB, far beyond the
    // memory limit set below.
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite) && huge.resize(qint64(1) << 40));
    huge.close();
    Reopen();
    {
        // Reading the file then runs out of memory, however freely the system promises it.
        rlimit usual{};
        getrlimit(RLIMIT_AS, &usual);
        // The first value in statm is the size of the address space in pages. Times the page size,
        // plus 4 GiB, it leaves the run room to work but not to load the file. Only the soft limit
        // is lowered, so it can be raised again.
        const long pages = QByteArray(ReadTestFile("/proc/self/statm")).split(' ').value(0).toLong();
        const rlimit room{rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(4) << 30), usual.rlim_max};
        setrlimit(RLIMIT_AS, &room);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_AS, &usual); });
        EXPECT_THAT(Run(), IsEmpty());
    }
    EXPECT_TRUE(Store().IsChecked());
    // Nine modules are a complete substation result, so nothing was left out after the cache
    // failed.
    EXPECT_EQ(Store().GetResultRoot(Item(0))->GetNodeCount(), 9);
    EXPECT_EQ(Store().FindResult(Item(0), Compliance)->GetNodeCount(), 1);
    EXPECT_THAT(TrashedNames(), testing::Contains(toolkit::GetFileLogicName(cache)));
    EXPECT_LT(QFileInfo(cache).size(), 1 << 20) << "a new cache file";
}

TEST_F(CheckRun, ARerunAfterACancelCompletesTheResults)
{
    ModalProgressInfo progress;
    CDataCheckThread thread(progress, GimRootType::Substation);
    QStringList asked;
    // The cancel comes from within the first item's cross check, at a fixed point of the run and
    // not after some delay.
    CCommandMgr::GetCmdManager().RegistExecuteFunc("CMD_CHECKCROSS_GIMALL", [&](const CString& name) {
        asked += name;
        thread.CancelCheck();
    });
    thread.SetCrossAll(true);
    // Calling run directly does the work in this thread, so no join is needed before the results
    // are read.
    thread.run();
    // The handler refers to local variables, so it must leave the program-wide command manager
    // before they go out of scope.
    CCommandMgr::GetCmdManager().UnRegistExecuteFunc("CMD_CHECKCROSS_GIMALL");
    EXPECT_THAT(asked, ElementsAre("a"));
    EXPECT_FALSE(thread.IsSucceeded() || Store().IsChecked() || Store().HasResults(Item(1)));
    // Package a had complete results before the cancel and keeps its cache file; b was never
    // begun.
    EXPECT_EQ(CacheFiles().size(), 1);

    Run();
    for (const IGim* item : GetCurSolutionGimList()) {
        EXPECT_EQ(Store().GetResultRoot(item)->GetNodeCount(), 9);
        EXPECT_EQ(Store().FindResult(item, Compliance)->GetNodeCount(), 1);
    }
}

TEST_F(CheckRun, AStopBeforeUnpackingLeavesNoModule)
{
    // The stop is requested before the checks exist, so the outcome does not depend on timing.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THAT(CDataCheckOperate(m_kind, stop.get_token()).RunChecks(Item(0)->GetPath()).modules, IsEmpty());
}

TEST_F(CheckRun, WhatIsNoFullVerdictIsToldAndNotCached)
{
    const CString rules = GetCheckConfigPath() + "变电模型属性配置.xml";
    // The element is never closed, so the file cannot be parsed. The run names the file and leaves
    // out the module that needs it.
    WriteTestFile(rules, "<Rules>");
    EXPECT_THAT(Run().join(u'\n').toStdString(), HasSubstr("变电模型属性配置.xml"));
    EXPECT_EQ(Store().FindResult(Item(0), DeviceAttributes), nullptr);
    SetAttributeRules("");

    // The line rules must be readable here, so that the problem told is the wrong project type and
    // not a missing rule file.
    WriteTestFile(GetCheckConfigPath() + "输电模型属性配置.xml", "<Rules/>");
    WriteTestFile(GetCheckConfigPath() + "输电模型合规性配置.xml", "<Rules/>");
    EXPECT_THAT(Run(GimRootType::Line).join(u'\n').toStdString(), HasSubstr("工程类型"));
    EXPECT_THAT(CacheFiles(), IsEmpty());

    // Cutting the last 20 bytes damages the end of the archive, so b cannot be unpacked while a is
    // still checked and cached.
    WriteTestFile(m_folder + "b.gim", m_package.ToBytes().chopped(20));
    Reopen();
    EXPECT_THAT(Run().join(u'\n').toStdString(), HasSubstr("“b.gim”无法解压"));
    EXPECT_EQ(CacheFiles().size(), 1);
    EXPECT_EQ(Store().FindResult(Item(1), DeviceAttributes), nullptr);
    EXPECT_FALSE(Store().IsChecked());
}

TEST_F(CheckRun, ThreadsThatCannotStartChangeNothingAndAFailureEndsOnlyItsCheck)
{
    {
        // The shortage lasts as long as this object lives, hence the block around the run.
        const auto noThreads = ThreadsRunOutAfter(0);
        EXPECT_THAT(Run(), IsEmpty());
    }
    EXPECT_EQ(Store().GetResultRoot(Item(1))->GetNodeCount(), 9);
    EXPECT_EQ(Store().FindResult(Item(1), Compliance)->GetNodeCount(), 1);

    // Without this the next run would load the cached results and never reach the failure.
    for (const CString& cache : CacheFiles())
        QFile::remove(cache);
    Reopen();
    std::atomic<bool> failed = false;
    const toolkit::ThreadStartHook failOnce([&] {
        // The exchange lets exactly one caller see false, so a single start fails even when
        // several threads start at once.
        if (!failed.exchange(true))
            throw std::runtime_error("a fault of the program");
    });
    EXPECT_THAT(Run().join(u'\n').toStdString(), HasSubstr("“a.gim”的检测因内部错误中断"));
    EXPECT_EQ(Store().FindResult(Item(0), Header), nullptr);
    EXPECT_EQ(Store().GetResultRoot(Item(1))->GetNodeCount(), 9);
    EXPECT_EQ(CacheFiles().size(), 1);
    EXPECT_FALSE(Store().IsChecked());
}

TEST_F(CheckRun, AFailureInAnotherPluginsCheckIsToldBesideThePackagesOwnFindings)
{
    // As running out of memory in the command of another plug-in would.
    CCommandMgr::GetCmdManager().RegistExecuteFunc("CMD_CHECKELECGAP_GIMALL", [](const CString& name) {
        if (name == "a")
            throw std::bad_alloc();
    });
    QStringList crossed;
    // Both names are expected here, so the failure in a's gap check stops neither its own cross
    // check nor the work on b.
    CCommandMgr::GetCmdManager().RegistExecuteFunc("CMD_CHECKCROSS_GIMALL",
                                                   [&](const CString& name) { crossed += name; });
    ModalProgressInfo progress;
    CDataCheckThread thread(progress, GimRootType::Substation);
    thread.SetCrossAll(true);
    thread.SetElecGapAll(true);
    thread.start();
    thread.join();
    CCommandMgr::GetCmdManager().UnRegistExecuteFunc("CMD_CHECKELECGAP_GIMALL");
    CCommandMgr::GetCmdManager().UnRegistExecuteFunc("CMD_CHECKCROSS_GIMALL");
    EXPECT_TRUE(thread.IsSucceeded());
    EXPECT_THAT(thread.GetProblems(), ElementsAre("“a.gim”的电气间隙检查因内部错误中断，本插件的检测结果不受影响。"));
    EXPECT_THAT(crossed, ElementsAre("a", "b"));
    for (const IGim* item : GetCurSolutionGimList()) {
        EXPECT_EQ(Store().GetResultRoot(item)->GetNodeCount(), 9);
        EXPECT_EQ(Store().FindResult(item, Compliance)->GetNodeCount(), 1);
    }
    EXPECT_EQ(CacheFiles().size(), 2);
    EXPECT_FALSE(Store().IsChecked()) << "the other plug-in's check is asked for again";
}

TEST_F(CheckRun, ExtractsTheItemsOwnModelFilesAndMarksOnlySuccess)
{
    Run();
    const auto extract = [](const IGim* item) {
        ModalProgressInfo progress;
        CDecompresesModFileThread thread(*item, progress);
        thread.run();
        // Checked on each extraction: the item is marked as extracted exactly when the thread
        // reports success.
        EXPECT_EQ(bool(thread.GetStatus()), CDataCheckManage::IsGimDecompressed(item));
        return thread.GetStatus();
    };
    EXPECT_TRUE(Succeeds(extract(Item(0))));
    EXPECT_THAT(toolkit::ReadDirectory(m_folder + "MOD", toolkit::Depth::Children),
                ElementsAre(m_folder + "MOD/a.mod"));
    EXPECT_FALSE(QFileInfo::exists(m_folder + "CBM"));

    // The package is replaced after the project was opened, so the failure arises when the
    // extraction reads the file.
    WriteTestFile(m_folder + "b.gim", "damaged");
    EXPECT_FALSE(extract(Item(1)));

    // As when the system gives no thread to run it.
    ModalProgressInfo progress;
    const CDecompresesModFileThread unstarted(*Item(0), progress);
    EXPECT_FALSE(unstarted.GetStatus()) << "it extracted nothing";
}

} // namespace
