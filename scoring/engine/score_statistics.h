// The statistics of a design: for each category a node that is tagged with it, whose children list the category's
// objects. They need no window, and are built on a worker.
#pragma once

#include "scoring/engine/score_evidence.h"
#include "scoring/score_keys.h"

/// Empty for a tag that is no category.
CString GetScoreCategoryName(ScoreCategory category);

/// The root above the categories of the package's kind. Each has its node, which is empty when the category has no
/// objects, as for a package that could not be parsed.
std::unique_ptr<KNode> CollectScoreNodes(const ScoreEvidence& evidence);

/// The attribute problems of a statistics row, in the groups "公共属性" and "工程属性"; empty groups are left out.
std::unique_ptr<KNode> BuildAttributeDetail(const KNode& row);
