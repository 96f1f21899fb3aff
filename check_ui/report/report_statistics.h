// The report's section "检测问题统计": one numbered line for each check, and indented ones for the kinds of object.
#pragma once

#include "check_ui/report/report_results.h"
#include "host/gim/gim_keys.h"

/// None for a project of no known type.
QStringList GetStatisticsLines(GimRootType projectType, const CReportResults& results);
