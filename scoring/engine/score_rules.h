// The tests behind the codes of the deduction rules. Each counts how often a rule's deduction applies, in one way for
// a line and in another for a substation.
#pragma once

#include "scoring/engine/score_evidence.h"

/// Nothing when the data that the test needs is missing, so that it must not be taken for "no finding". An unknown
/// code finds nothing.
std::optional<int> CountRuleFindings(const CString& code, const CString& argument, const ScoreEvidence& evidence,
                                     const KNode& statistics);
