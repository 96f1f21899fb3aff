// The common ground of the five checks: what they are given, how they are stopped, and how they hand over modules.
#pragma once

#include "check_engine/check_rule_files.h"
#include "check_engine/package/model_walker.h"
#include "check_engine/result_rows.h"
#include "host/common_tools/threads/task.h"

#include <stop_token>

class CCheckTask : public ITask
{
public:
    /// A stop that was requested before the task was made stops it too.
    explicit CCheckTask(std::stop_token stop);

    /// 1 when the check has made its modules; 0 when it was stopped or could not read its input.
    int Run() final;
    CheckModules TakeModules() { return std::exchange(m_modules, {}); }

protected:
    virtual CheckModules Check() = 0;

    static CheckModules OneModule(CheckModuleType type, std::vector<RowPtr> rows);

private:
    CheckModules m_modules;
    std::stop_callback<std::function<void()>> m_onStop;
};

/// The unpacked package, shared by the four checks that walk it side by side.
struct CheckInput
{
    GimRootType kind;
    const CheckRuleFiles& rules;
    GimEntry project; ///< project.cbm
    std::stop_token stop;
    bool mayUseMoreCores = false; ///< for a walk that can be split; the findings are the same either way
};

class CModelCheckTask : public CCheckTask
{
public:
    explicit CModelCheckTask(const CheckInput& input) : CCheckTask(input.stop), m_input(input) {}

protected:
    virtual CheckModules CheckSubstation(const CheckInput& input) = 0;
    virtual CheckModules CheckLine(const CheckInput& input) = 0;

    /// The check's own, as it walks on a thread of its own; what one check found below a model never depends on
    /// whether another check got there first.
    ModelWalker& Models() { return m_models; }

private:
    CheckModules Check() final;

    CheckInput m_input;
    ModelWalker m_models;
};
