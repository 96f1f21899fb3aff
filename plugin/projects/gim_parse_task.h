// Parsing the packages of the open solution and showing their models: the first while the user waits, the others in
// the background.
#pragma once

#include "host/common_tools/singleton_tool.h"
#include "host/common_tools/threads/task.h"
#include "host/toolkit/result.h"

#include <OpenThreads/Thread>

#include <vector>

class IGim;

class CSolutionOpenThread final : public OpenThreads::Thread
{
public:
    explicit CSolutionOpenThread(IGim& item) : m_item(item) {}

    void run() override;
    void StopOpen();

    /// Once the thread has ended; a failure names the file.
    const toolkit::Status& GetOutcome() const { return m_outcome; }

private:
    IGim& m_item;
    std::atomic<bool> m_stopped = false;
    toolkit::Status m_outcome;
};

class CGimParseTask final : public ITask
{
public:
    void SetGims(std::vector<IGim*> items) { m_items = std::move(items); }

    /// A package that does not parse is named to the user, and the others go on. Answers -1 when it was stopped.
    int Run() override;
    void Stop() override;

private:
    std::vector<IGim*> m_items;
};

/// The parse tasks of the open solution.
class CTaskManager final : public CSingletonBase
{
public:
    static CTaskManager& GetInstance() { return CSingletonTool::Get<CTaskManager>(u"CTaskManager"_s); }

    std::shared_ptr<CGimParseTask> NewGimParseTask() { return m_tasks.emplace_back(std::make_shared<CGimParseTask>()); }

private:
    std::vector<std::shared_ptr<CGimParseTask>> m_tasks;
};
