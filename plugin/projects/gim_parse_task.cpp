/*
 * Parses GIM packages through the parser service and loads the results into their items, either a
 * single item on a thread or a queue of items in a task. Both go through ParseGim, which is handed
 * a way to ask whether its caller was stopped. Stopping raises the caller's flag first and then
 * stops the parser, so that a parse cut short finds the flag already set.
 */
#include "plugin/projects/gim_parse_task.h"

#include "host/business/solution/solution_tools.h"
#include "host/business/update_services.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gim/gim_services.h"
#include "host/toolkit/paths.h"
#include "plugin/brindlex_plugin.h"
#include "shared/solution_getters.h"

namespace {

std::shared_ptr<IGIMParserService> Parser()
{
    return CBrindlexPlugin::GetService<IGIMParserService>(IGIMParserService::kName);
}

void StopParser()
{
    if (const auto parser = Parser())
        parser->Stop();
}

toolkit::Status ParseGim(IGim& item, const std::function<bool()>& isStopped)
{
    const auto parser = Parser();
    auto parsed = parser ? parser->Parse(item.GetPath()) : toolkit::Failure{u"缺少GIM解析服务！"_s};
    if (!parsed)
        return toolkit::Failure{u"无法打开“%1”：%2"_s.arg(toolkit::GetFileLogicName(item.GetPath()), parsed.Reason())};
    // A result that arrives after the stop is dropped and the answer is still success, so success
    // alone does not prove that the item was loaded.
    if (!isStopped()) {
        item.Load(std::move(*parsed));
        CBusinessCommonTools::CreateGimText(item, GetCurSolution()->IsMultiProject());
    }
    return {};
}

} // namespace

void CSolutionOpenThread::run()
{
    m_outcome = ParseGim(m_item, [this] { return m_stopped.load(); });
}

void CSolutionOpenThread::StopOpen()
{
    m_stopped = true;
    StopParser();
}

int CGimParseTask::Run()
{
    for (IGim* item : m_items) {
        const toolkit::Status loaded = IsStoped() ? toolkit::Status() : ParseGim(*item, [this] { return IsStoped(); });
        // Asked before the outcome is looked at, so that a parse that fails because of the stop is
        // not reported.
        if (IsStoped())
            return -1;
        if (loaded)
            CallService(&IUpdateModelStructure::AddParsedFiles, QStringList{item->GetName()});
        else
            CSynchronizer::asyncExec([loaded] { ReportFailure(loaded); });
    }
    return 1;
}

void CGimParseTask::Stop()
{
    ITask::Stop();
    StopParser();
}
