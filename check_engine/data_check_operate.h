// Runs the five checks on one package after another, each package's checks side by side on the machine's cores. It
// needs no open project, so tools use it as the check thread does.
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

/// What a package's check that an exception ended says: a fault of the program, not of the package.
CString InterruptedCheckProblem(const CString& gimPath);

class CDataCheckOperate
{
public:
    /// Reads the rule files of that kind.
    explicit CDataCheckOperate(GimRootType kind, std::stop_token stop = {});

    enum class Walks {
        SideBySide,
        OneAfterAnother, ///< on the calling thread, as on a machine of one core
    };

    /// Header, compliance, completeness, colours, attributes: the modules come in that order, however the checks ran.
    /// One package is checked at a time, as all checks use CGimFileReader.
    /// A check that fails on the way gives no modules and says so in its problems.
    CheckOutcome RunChecks(const CString& gimPath, Walks walks = Walks::SideBySide) const;

private:
    CheckOutcome Check(const CString& gimPath, Walks walks) const;

    GimRootType m_kind;
    CheckRuleFiles m_rules;
    std::stop_token m_stop;
};
