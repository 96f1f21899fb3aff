// The check of a sample, for the benchmarks and fuzz targets that time or use what follows it: a check that gives no
// full verdict would leave them an empty result, so it ends the program.
#pragma once

#include "check_engine/data_check_operate.h"

inline CheckOutcome CheckSample(GimRootType kind, const CString& path)
{
    CheckOutcome outcome = CDataCheckOperate(kind).RunChecks(path);
    if (!outcome.problems.isEmpty())
        qFatal("%s", qUtf8Printable(outcome.problems.join(u'\n')));
    return outcome;
}
