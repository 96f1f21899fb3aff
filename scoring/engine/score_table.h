// Scoring a table. Its children are groups, their children the score items, and an item's sub-root holds its rules. An
// item starts at its full points and loses the deduction of each chosen rule for each finding, down to zero.
#pragma once

#include "scoring/engine/score_evidence.h"

class CAutoScorer
{
public:
    CAutoScorer(const ScoreEvidence& evidence, const KNode& statistics) : m_evidence(evidence), m_statistics(statistics)
    {
    }

    /// Scores every item afresh, with all its rules.
    void AutoScoreTree(KNode& table) const;
    /// Scores with the chosen rules. An item without rules, or with one that lacks its data, is left to the reviewer.
    void AutoScoreItem(KNode& item) const;
    /// After the reviewer chose other rules: a score that the reviewer typed stays, unless the rules now give one.
    void RescoreItem(KNode& item) const;

private:
    /// The points that the rule takes off; nothing when it lacks its data.
    std::optional<double> ApplyScoreRule(KNode& rule) const;

    const ScoreEvidence& m_evidence;
    const KNode& m_statistics;
};

/// Whether the item's score comes from its rules.
bool IsAutoScored(const KNode& item);

/// Takes a number from zero to the item's points, and refuses any other text. The score is kept in its number form:
/// "007" as "7" and "-0" as "0".
toolkit::Status SetScoreByHand(KNode& item, const CString& text);
/// The form in which `SetScoreByHand` keeps a typed score; a text that is no number stays as it is, trimmed.
CString TypedScoreText(const CString& text);

/// Of all the items below a group or table.
double SumScores(const KNode& node);
bool HasEmptyScore(const KNode& table);

/// The texts of the rules that took points off, or else the reviewer's own reason.
CString BuildDeductionText(const KNode& item);
