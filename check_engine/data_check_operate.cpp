/*
 * Unpacks one package, runs the checks on it and gathers their modules, along with the problems
 * that keep these from being a full verdict. RunChecks wraps Check, so that an exception ends as a
 * problem text, or as an empty outcome after a stop. The four walking checks share one input and
 * one key-value cache, while the header check needs only the path.
 */
#include "check_engine/data_check_operate.h"

#include "check_engine/head_info_task.h"
#include "check_engine/model_attri_task.h"
#include "check_engine/model_color_task.h"
#include "check_engine/model_entire_task.h"
#include "check_engine/model_standard_task.h"
#include "host/toolkit/parallel.h"
#include "host/toolkit/paths.h"

#include <QScopeGuard>

namespace {

/// Goes by the structure that the checks walk; a header can be wrong.
GimRootType FindPackageKind(const GimEntry& project)
{
    const auto top = FindTopFile(project);
    const bool isLine = top && top->Has(entry_list::kSections.count);
    const bool isSubstation = top && top->Has(entry_list::kSubSystems.count);
    // Equal flags mean that the top file has both counts, or neither, or is absent. The result is
    // then None, which Check does not treat as the other kind, so the walks still run.
    if (isLine == isSubstation)
        return GimRootType::None;
    return isLine ? GimRootType::Line : GimRootType::Substation;
}

} // namespace

CString InterruptedCheckProblem(const CString& gimPath)
{
    return u"“%1”的检测因内部错误中断，没有得到结果。"_s.arg(toolkit::GetFileLogicName(gimPath));
}

CDataCheckOperate::CDataCheckOperate(GimRootType kind, std::stop_token stop)
    : m_kind(kind), m_rules(CheckRuleFiles::Load(kind)), m_stop(std::move(stop))
{
}

CheckOutcome CDataCheckOperate::RunChecks(const CString& gimPath, Walks walks) const
{
    // The check runs on a worker, where an exception would end the program.
    try {
        return Check(gimPath, walks);
    } catch (...) {
        // An exception after a stop request counts as part of the stop, so no fault is reported.
        if (m_stop.stop_requested())
            return {};
        return {.problems = {InterruptedCheckProblem(gimPath)}};
    }
}

CheckOutcome CDataCheckOperate::Check(const CString& gimPath, Walks walks) const
{
    const toolkit::Status unpacked =
        CGimFileReader::DecompressGim(gimPath, {.isCancelled = [this] { return m_stop.stop_requested(); }});

    // Declared before the cache and the tasks, the guard runs after they are destroyed, also when
    // an exception leaves this function.
    const auto release = qScopeGuard([] { CGimFileReader::SetPackage(nullptr); });

    CFile2KeyValueCache cache(m_stop);
    const CheckInput input{m_kind, m_rules, GimEntry(cache, GimFolder::Cbm, u"project.cbm"_s), m_stop,
                           walks == Walks::SideBySide};

    CheckOutcome outcome{.packageKind = FindPackageKind(input.project)};
    // With m_kind Line and a top file that has only the subsystem count, packageKind is Substation
    // and this is true, so only the header task is made.
    const bool isOtherKind = outcome.packageKind != GimRootType::None && outcome.packageKind != m_kind;
    std::vector<std::unique_ptr<CCheckTask>> tasks;
    tasks.push_back(std::make_unique<CHeadInfoTask>(gimPath, m_stop));
    // Without entries the walks would object to files that were never read; on the other kind's structure they would
    // find nothing to object to.
    if (unpacked && !isOtherKind) {
        tasks.push_back(std::make_unique<CModelStandardTask>(input));
        tasks.push_back(std::make_unique<CModelEntireTask>(input));
        tasks.push_back(std::make_unique<CModelColorTask>(input));
        tasks.push_back(std::make_unique<CModelAttriTask>(input));
    }
    const auto execute = [](const std::unique_ptr<CCheckTask>& task) { task->Execute(); };
    if (walks == Walks::SideBySide)
        toolkit::ForEachInParallel(tasks, execute);
    else
        std::ranges::for_each(tasks, execute);
    // Modules are taken in the order of the task list, not in the order in which the tasks
    // finished.
    for (const auto& task : tasks)
        std::ranges::move(task->TakeModules(), std::back_inserter(outcome.modules));
    // Tasks may have broken off midway, so everything gathered is dropped.
    if (m_stop.stop_requested())
        return {};

    const CString name = toolkit::GetFileLogicName(gimPath);
    if (!unpacked)
        outcome.problems += u"“%1”无法解压，未能完成检测：%2"_s.arg(name, unpacked.Reason());
    if (isOtherKind)
        outcome.problems += u"“%1”的工程类型与本次检测不符，只检测了文件头信息。"_s.arg(name);
    // An unreadable rule file does not hold back the other checks, but its reason among the
    // problems keeps CDataCheckThread from caching the outcome.
    for (const auto* rules : {&m_rules.compliance, &m_rules.attributes}) {
        if (!*rules)
            outcome.problems += rules->Reason();
    }
    return outcome;
}
