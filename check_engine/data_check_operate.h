// Runs the five checks on one package after another. It needs no open project, so tools use it as the check thread
// does.
#pragma once

#include "check_engine/check_result.h"
#include "check_engine/check_rule_files.h"

#include <stop_token>

struct CheckOutcome
{
    /// Empty after a stop.
    CheckModules modules;
    /// Why the modules are no full verdict on the package, in words for the user: it could not be unpacked, it is of
    /// the other kind, or a rule file could not be read.
    QStringList problems;
    /// What the package turned out to be; None when its structure does not show it.
    GimRootType packageKind = GimRootType::None;
};

class CDataCheckOperate
{
public:
    /// Reads the rule files of that kind.
    explicit CDataCheckOperate(GimRootType kind, std::stop_token stop = {});

    /// Header, compliance, completeness, colours, attributes. One check runs at a time, as all use CGimFileReader.
    CheckOutcome RunChecks(const CString& gimPath) const;

private:
    GimRootType m_kind;
    CheckRuleFiles m_rules;
    std::stop_token m_stop;
};
