#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/threads/tasks_manager.h"

#include "tests/support/testing.h"

#include <QApplication>
#include <QPushButton>

#include <mutex>

namespace {

struct FunctionTask : ITask
{
    explicit FunctionTask(std::function<void(ITask&)> work) : work(std::move(work)) {}
    int Run() override
    {
        work(*this);
        return 0;
    }
    std::function<void(ITask&)> work;
};

} // namespace

TEST(TaskQueue, RunsInOrderAndStartsAgainAfterItRanDry)
{
    ITasksManager& queue = ITasksManager::Inst("order");
    std::vector<int> order;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2; ++i)
            queue.AddTask(std::make_shared<FunctionTask>([&, n = 2 * round + i](ITask&) { order.push_back(n); }));
        CSynchronizer::WaitUntil([&] { return queue.IsDone(); });
    }
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3));
}

TEST(TaskQueue, StoppingWaitsForATaskThatStillNeedsTheUiThread)
{
    bool ranOnUiThread = false;
    const auto running = std::make_shared<FunctionTask>([&](ITask& task) {
        CSynchronizer::WaitUntil([&] { return task.IsStoped(); });
        CSynchronizer::syncExec([&] { ranOnUiThread = CSynchronizer::IsUiThread(); });
    });
    ITasksManager& queue = ITasksManager::Inst("stop");
    queue.AddTask(running);
    queue.AddTask(std::make_shared<FunctionTask>([](ITask&) { ADD_FAILURE() << "a dropped task ran"; }));
    CSynchronizer::WaitUntil([&] { return running->GetState() == ITask::State::Running; });

    queue.Stop(true);
    EXPECT_TRUE(ranOnUiThread);
    EXPECT_TRUE(queue.IsDone());
}

// Two workers are held by the first two tasks, so the third waits for good; stopping ends the two and drops the third.
TEST(TaskQueue, RunsAsManyAtOnceAsItIsToldInTheOrderAdded)
{
    ITasksManager& queue = ITasksManager::Inst("several");
    queue.SetConcurrency(2);
    std::mutex mutex;
    std::vector<int> started;
    std::vector<std::shared_ptr<ITask>> tasks;
    for (int n = 0; n < 3; ++n) {
        tasks.push_back(std::make_shared<FunctionTask>([&, n](ITask& task) {
            {
                const std::scoped_lock lock(mutex);
                started.push_back(n);
            }
            CSynchronizer::WaitUntil([&] { return task.IsStoped(); });
        }));
        queue.AddTask(tasks.back());
    }
    CSynchronizer::WaitUntil([&] {
        const std::scoped_lock lock(mutex);
        return started.size() == 2;
    });
    EXPECT_FALSE(queue.IsDone());
    EXPECT_EQ(tasks[2]->GetState(), ITask::State::Waiting);

    queue.Stop(true);
    EXPECT_THAT(started, testing::UnorderedElementsAre(0, 1));
    EXPECT_TRUE(queue.IsDone());

    bool ranAfterStop = false;
    queue.AddTask(std::make_shared<FunctionTask>([&](ITask&) { ranAfterStop = true; }));
    CSynchronizer::WaitUntil([&] { return queue.IsDone(); });
    EXPECT_TRUE(ranAfterStop);
}

// A queue that goes, as the program's queues go at its exit, lets its workers end their tasks first; each of them
// then still notes in the queue that it ran dry. A task that adds one to its own queue has it run too.
TEST(TaskQueue, AQueueThatGoesWaitsForTheTasksOfItsWorkers)
{
    std::atomic<int> ran = 0;
    {
        ITasksManager queue;
        queue.SetConcurrency(2);
        for (int n = 0; n < 2; ++n)
            queue.AddTask(std::make_shared<FunctionTask>([&](ITask&) {
                // Long enough that the queue has begun to go; shorter only lets the workers end before it does.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                queue.AddTask(std::make_shared<FunctionTask>([&](ITask&) { ++ran; }));
                ++ran;
            }));
    }
    EXPECT_EQ(ran, 4);
}

TEST(ModalProgress, CancelStopsTheWorkerAndWaitsForIt)
{
    std::atomic<bool> cancelled = false;
    bool ended = false;
    const auto work = [&] {
        CSynchronizer::syncExec([] { QApplication::activeModalWidget()->findChild<QPushButton*>("cancel")->click(); });
        CSynchronizer::WaitUntil([&] { return cancelled.load(); });
        CSynchronizer::syncExec([&] { ended = true; });
    };
    EXPECT_EQ(CProgressAgent::Run("工作中", work, [&] { cancelled = true; }), CProgressAgent::Outcome::Cancelled);
    EXPECT_TRUE(ended);
    EXPECT_EQ(CProgressAgent::Run("工作中", [] {}), CProgressAgent::Outcome::Finished);
}
