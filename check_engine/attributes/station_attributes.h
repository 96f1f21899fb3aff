// The attribute walk of a substation: the project, its units and their systems. Families are read by Chinese names.
#pragma once

#include "check_engine/check_result.h"
#include "check_engine/check_rule_files.h"
#include "check_engine/package/gim_entry.h"

/// The five attribute modules of a substation.
CheckModules CheckStationAttributes(const GimEntry& project, const RuleElement& ruleRoot);
