// The .xlsx sheet of a package's scores: a title, the project information and the score table, with sums as formulas.
#pragma once

#include "scoring/engine/score_card.h"

CString GetScoreSheetPath(const IGim& item);

/// A failure leaves an earlier sheet as it was.
toolkit::Status ExportScoreSheet(const CScoreCard& card, const CString& path);
