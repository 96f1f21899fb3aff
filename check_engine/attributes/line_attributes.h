// The attribute walk of a line: the project, its sections and their strain sections. Families are read by English keys.
#pragma once

#include "check_engine/check_result.h"
#include "check_engine/check_rule_files.h"
#include "check_engine/package/model_walker.h"
#include "check_engine/result_rows.h"

#include <set>

/// The fourteen attribute modules of a line, in their order.
CheckModules CheckLineAttributes(const GimEntry& line, const RuleElement& ruleRoot, ModelWalker& models);

/// Only some of them, still in that order. The walk does no work for the others, so walks that make different
/// modules can go side by side. On several cores, stretches of strain sections are walked side by side as well; where
/// one of them reaches the depth limit, the line is walked once more in one piece.
CheckModules CheckLineAttributes(const GimEntry& line, const RuleElement& ruleRoot, ModelWalker& models,
                                 const std::set<CheckModuleType>& modules, Cores cores = Cores::One);
/// Modules of a line that such walks made, in the order of one walk that makes them all.
CheckModules JoinLineAttributes(std::vector<CheckModules> parts);

/// The modules in parts that cost about the same on a line with many findings: the fittings and insulators of strings
/// and wires, the spacers, the dampers, and the rest.
const std::vector<std::set<CheckModuleType>>& PartsOfLineAttributes();
