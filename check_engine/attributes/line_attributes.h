// The attribute walk of a line: the project, its sections and their strain sections. Families are read by English keys.
#pragma once

#include "check_engine/check_result.h"
#include "check_engine/check_rule_files.h"
#include "check_engine/package/model_walker.h"

/// The fourteen attribute modules of a line.
CheckModules CheckLineAttributes(const GimEntry& line, const RuleElement& ruleRoot, ModelWalker& models);
