/*
 * Scores the items of a table from their rules, accepts scores typed by hand, and sums and
 * explains the outcome. AutoScoreTree chooses all rules again and hands each item to
 * AutoScoreItem, which gets the deduction of each chosen rule from ApplyScoreRule; RescoreItem
 * runs the same path but protects typed text. The flags left on items and rules tell IsAutoScored
 * and BuildDeductionText what happened, so scoring must come before them.
 */
#include "scoring/engine/score_table.h"

#include "scoring/engine/score_rules.h"
#include "scoring/engine/score_statistics.h"
#include "scoring/library/level_tree.h"

namespace {

bool IsScoreItem(const KNode& node)
{
    const int tag = node.GetTag();
    return tag == score_tag::kGeneralItem || tag == score_tag::kNote ||
           !GetScoreCategoryName(ScoreCategory(tag)).isEmpty();
}

std::vector<KNode*> RulesOf(const KNode& item)
{
    const KNode* rules = GetSubRoot(&item);
    return rules ? rules->GetAllNode(score_tag::kRule) : std::vector<KNode*>();
}

bool IsChosen(const KNode* rule)
{
    return rule->GetData(rule_key::kIsChosen).ToBool();
}

} // namespace

void CAutoScorer::AutoScoreTree(KNode& table) const
{
    for (KNode* item : table.GetAllNode()) {
        if (!IsScoreItem(*item))
            continue;
        for (KNode* rule : RulesOf(*item))
            rule->SetData(rule_key::kIsChosen, true);
        AutoScoreItem(*item);
    }
}

void CAutoScorer::AutoScoreItem(KNode& item) const
{
    std::vector<KNode*> rules = RulesOf(item);
    bool hasData = !rules.empty();
    double score = item.GetData(item_key::kPoints).ToDouble();
    // The loop goes on after a rule that lacks its data, so that each chosen rule gets a fresh
    // kTookEffect. An item of 10 points with deductions of 6 and 5 goes to 4 and then to 0, not to
    // -1. With rules but none chosen, it keeps its full points.
    for (KNode* rule : rules | std::views::filter(IsChosen)) {
        const std::optional<double> deduction = ApplyScoreRule(*rule);
        hasData = hasData && deduction;
        score = std::max(0., score - deduction.value_or(0));
    }
    item.SetData(item_key::kByHand, !hasData);
    item.SetData(item_key::kScore, hasData ? CString::number(score, 'f', 1) : CString());
    item.SetData(item_key::kReason, hasData ? u"详情"_s : CString());
}

void CAutoScorer::RescoreItem(KNode& item) const
{
    // What a hand-scored item shows was typed, score and reason alike, even a reason without a score.
    const bool wasTyped = !IsAutoScored(item);
    // Both texts must be read before AutoScoreItem runs, because it overwrites them, and empties
    // them when data is lacking.
    const CString score = item.GetText(item_key::kScore);
    const CString reason = item.GetText(item_key::kReason);
    AutoScoreItem(item);
    if (wasTyped && !IsAutoScored(item)) {
        item.SetData(item_key::kScore, score);
        item.SetData(item_key::kReason, reason);
    }
}

std::optional<double> CAutoScorer::ApplyScoreRule(KNode& rule) const
{
    const std::optional<int> findings =
        CountRuleFindings(rule.GetText(rule_key::kCode), rule.GetText(rule_key::kArgument), m_evidence, m_statistics);
    // A rule without data is marked as well. BuildDeductionText does not list it, since such a
    // rule, while chosen, makes the item one scored by hand.
    rule.SetData(rule_key::kTookEffect, !findings || *findings > 0);
    if (!findings)
        return std::nullopt;
    return std::max(*findings, 0) * rule.GetData(rule_key::kDeduction).ToDouble();
}

bool IsAutoScored(const KNode& item)
{
    return GetSubRoot(&item) && !item.GetData(item_key::kByHand).ToBool();
}

toolkit::Status SetScoreByHand(KNode& item, const CString& text)
{
    const std::optional<double> score = toolkit::ParseNumber(text);
    if (!score || *score < 0)
        return toolkit::Failure{u"得分必须是不小于0的数字，请重新输入!"_s};
    if (*score > item.GetData(item_key::kPoints).ToDouble())
        return toolkit::Failure{u"得分不能超过该项分值，请重新输入!"_s};

    // Both refusals come before this point, so a refused text changes nothing. On an item with
    // rules the reason may be the scorer's "详情", which no longer fits a typed score; an item
    // without rules keeps its reason.
    if (GetSubRoot(&item))
        item.SetData(item_key::kReason, CString());
    item.SetData(item_key::kByHand, true);
    item.SetData(item_key::kScore, TypedScoreText(text));
    return {};
}

CString TypedScoreText(const CString& text)
{
    const std::optional<double> score = toolkit::ParseNumber(text);
    // Adding zero turns a negative zero into zero.
    return score ? CString::number(*score + 0., 'g', QLocale::FloatingPointShortest) : text.trimmed();
}

// Only leaves count: a node with children contributes their sum, and its own score is ignored.
// Notes are skipped with all that is below them.
double SumScores(const KNode& node)
{
    double sum = 0;
    for (const KNode* child : node.GetNodeList())
        if (child->GetTag() != score_tag::kNote)
            sum += child->GetNodeCount() > 0 ? SumScores(*child) : child->GetData(item_key::kScore).ToDouble();
    return sum;
}

bool HasEmptyScore(const KNode& table)
{
    return std::ranges::any_of(table.GetAllNode(), [&](const KNode* item) {
        // A direct child of the table is a group, so one without children is not taken for an
        // unscored item.
        const bool isItem = item->GetParent() != &table && item->GetNodeCount() == 0;
        return isItem && item->GetTag() != score_tag::kNote && item->GetText(item_key::kScore).isEmpty();
    });
}

CString BuildDeductionText(const KNode& item)
{
    if (!IsAutoScored(item))
        return item.GetText(item_key::kReason);
    QStringList texts;
    // Scoring refreshes kTookEffect only on chosen rules, so a rule no longer chosen may carry an
    // old mark and has to be tested for both.
    for (const KNode* rule : RulesOf(item))
        if (IsChosen(rule) && rule->GetData(rule_key::kTookEffect).ToBool())
            texts.append(rule->GetText(rule_key::kDeductionText));
    texts.removeAll(CString());
    return texts.join(u'；');
}
