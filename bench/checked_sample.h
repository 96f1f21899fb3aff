// The check of a sample, for the benchmarks that time it or what follows it: a check that gives no full verdict would
// time an empty result, so it ends the benchmark.
#pragma once

#include "check_engine/data_check_operate.h"

inline CheckOutcome CheckSample(GimRootType kind, const CString& path)
{
    CheckOutcome outcome = CDataCheckOperate(kind).RunChecks(path);
    if (!outcome.problems.isEmpty())
        qFatal("%s", qUtf8Printable(outcome.problems.join(u'\n')));
    return outcome;
}
