#include "host/business/solution/review_event_listener.h"
#include "host/business/solution/solution_manager_service.h"
#include "host/business/solution/solution_tools.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/toolkit/xml_document.h"
#include "shared/solution_getters.h"
#include "tests/support/loaded_package.h"
#include "tests/support/modal_answers.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/testing.h"

#include <future>

namespace {

class Solution : public testing::Test
{
protected:
    ~Solution() override { service.CloseSolution(); }

    // Opens the list's solution, or its first project. The list is gone when this returns.
    toolkit::Status Open(bool whole)
    {
        toolkit::CXmlDocument list;
        EXPECT_TRUE(Succeeds(list.Load(R"(<SolutionConfig ProName="东郊" ProFileName="dj">
            <ProjectConfig ProName="线路" ProFileName="line" ProjectType="架空线路工程"/>
            <ProjectConfig ProName="外面" ProFileName="../other" ProjectType="架空线路工程"/>
            <ProjectConfig ProName="扩建" ProFileName="station" ProjectType="变电扩建工程"/>
            </SolutionConfig>)")));
        return service.OpenSolution(whole
                                        ? SolutionInfo::FromListEntry(*list.GetRoot(), folder)
                                        : SolutionInfo::FromListEntry(*list.GetRoot()->GetChild(0), folder + "line/"));
    }

    ISolutionManagerService& service = *ISolutionManagerService::Find();
    const CString folder = NewTestFolder();
};

TEST_F(Solution, GettersAnswerNothingWhileNothingIsOpen)
{
    EXPECT_FALSE(Open(false));
    EXPECT_EQ(GetCurSolution(), nullptr);
    EXPECT_EQ(GetCurProject(), nullptr);
    EXPECT_EQ(GetActiveDesignModel(), nullptr);
    EXPECT_TRUE(GetCurSolutionGimList().empty());
    EXPECT_TRUE(GetSolutionNodeMap().empty());
    EXPECT_EQ(GetGimItemDir(nullptr), "");
    EXPECT_EQ(GetGimProjectType(nullptr), GimRootType::None);
}

TEST_F(Solution, OpensAProjectOrAWholeSolutionFromItsListEntry)
{
    WriteTestFile(folder + "line/a.gim", "one");
    WriteTestFile(folder + "line/imported/b.GIM", "two");
    WriteTestFile(folder + "line/notes.txt", "");
    WriteTestFile(folder + "station/c.gim", "one");

    ASSERT_TRUE(Succeeds(Open(false)));
    EXPECT_EQ(GetCurSolution()->GetName(), u"东郊"_s);
    EXPECT_EQ(GetCurSolution()->GetFolder(), folder);
    EXPECT_EQ(GetCurProject()->GetName(), u"线路"_s);
    ASSERT_EQ(GetCurSolutionGimList().size(), 2);
    EXPECT_EQ(GetGimItemBaseName(GetCurSolutionGimList()[1]), "b");
    EXPECT_EQ(GetGimItemDir(GetCurSolutionGimList()[1]), folder + "line/");

    ASSERT_TRUE(Succeeds(Open(true)));
    EXPECT_EQ(GetCurProject(), nullptr);
    ASSERT_EQ(GetCurSolution()->GetProjects().size(), 2);
    const std::vector<IGim*> gims = GetCurSolution()->GetGims();
    EXPECT_EQ(gims[2]->GetProject()->GetType(), ProjectType::SubstationExtension);
    EXPECT_EQ(CBusinessCommonTools::GetTransmissionGims(), (std::vector{gims[0], gims[1]}));
    EXPECT_EQ(gims[0]->GetIdentityKey(), gims[2]->GetIdentityKey());
    EXPECT_NE(gims[0]->GetIdentityKey(), gims[1]->GetIdentityKey());
}

TEST_F(Solution, AProjectOpensAsIfTheTemporaryOfACutOffDownloadWereNotThere)
{
    WriteTestFile(folder + "line/a.gim", "one");
    const CString leftOver = folder + "line/.~6f1c2d3e-0a1b-4c5d-8e9f-0123456789ab.gim";
    QFile::copy(WriteTestFile(folder + "cut.gim", "7z\xBC\xAF"), leftOver);
    ASSERT_TRUE(Succeeds(Open(false)));
    ASSERT_EQ(GetCurSolutionGimList().size(), 1);
    EXPECT_EQ(GetCurSolutionGimList()[0]->GetPath(), folder + "line/a.gim");
    EXPECT_FALSE(QFile::exists(leftOver));
}

TEST_F(Solution, CommandsWaitForPackagesAndClosingWaitsForTheirLoading)
{
    struct LoadWhenStopped : ITask
    {
        int Run() override
        {
            started = true;
            CSynchronizer::WaitUntil([this] { return IsStoped(); });
            LoadItem(*GetCurSolutionGimList().front());
            loaded = true;
            return 1;
        }
        std::atomic<bool> started = false;
        std::atomic<bool> loaded = false;
    };
    ModalAnswers answers;
    answers.ExpectMessage(u"请先打开工程"_s);
    EXPECT_FALSE(CBusinessCommonTools::CheckGims());

    ASSERT_TRUE(Succeeds(test_support::MakeSampleLine().Write(folder + "line/a.gim")));
    ASSERT_TRUE(Succeeds(Open(false)));
    EXPECT_TRUE(CBusinessCommonTools::CheckGims());
    const auto task = std::make_shared<LoadWhenStopped>();
    ITasksManager::Inst(kSolutionTaskQueue).AddTask(task);
    CSynchronizer::WaitUntil([&] { return task->started.load(); });
    answers.ExpectMessage(u"正在加载"_s);
    EXPECT_FALSE(CBusinessCommonTools::CheckGims());

    const auto closing = std::async(std::launch::async, [&] { service.CloseSolution(); });
    CSynchronizer::WaitUntil([&] { return closing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(task->loaded);
    EXPECT_EQ(GetCurSolution(), nullptr);
}

TEST_F(Solution, ALoadedItemMapsItsElementsBothWaysAndTellsOfItsVisibility)
{
    struct Listener : CProferssionReviewEventListener
    {
        void OnGimVisualChanged(IGim& item, bool visible) override
        {
            heard.push_back(visible);
            item.SetVisible(visible);
        }
        std::vector<bool> heard;
    } listener;

    IGim& item = OpenAndLoad(test_support::MakeSampleSubstation());
    EXPECT_EQ(GetGimProjectType(&item), GimRootType::Substation);
    const ElementNodeMap nodes = GetSolutionNodeMap();
    for (KNode* equipment : item.GetGimRoot().get()->GetAllNode(gim_tag::kEquipment)) {
        ASSERT_EQ(GetKNodeOsgNode(equipment), nodes.at(equipment));
        ASSERT_EQ(GetCurSolution()->FindElement(nodes.at(equipment)), equipment);
    }
    const KNode stranger;
    EXPECT_EQ(GetKNodeOsgNode(&stranger), nullptr);

    for (const bool visible : {true, false, false, true})
        item.SetVisible(visible);
    EXPECT_EQ(listener.heard, (std::vector{false, true}));
}

} // namespace
