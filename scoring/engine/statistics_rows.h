// The statistics rows of one category while they are collected: one for each object, saying whether it is mandatory,
// whether it is modelled, and what the check found about it.
#pragma once

#include "host/gim/wrappers/gim_root.h"
#include "scoring/engine/finding_index.h"
#include "scoring/engine/score_evidence.h"
#include "scoring/score_keys.h"

/// What the check found about the objects of one kind.
struct ObjectFindings
{
    static ObjectFindings OfLine(const ScoreEvidence& evidence, const LineObjectKind& kind);
    static ObjectFindings OfStation(const ScoreEvidence& evidence);

    CFindingIndex attributes;
    CFindingIndex missingModels;
};

class CStatisticsRows
{
public:
    struct Object
    {
        CGimBase element;
        CGimDev model;
        CString ruleType;
        bool isMandatory = true;
    };

    CStatisticsRows(const ScoreEvidence& evidence, ScoreCategory category);

    /// `findings` is null for a kind of object that the check does not look at.
    void Add(const Object& object, const ObjectFindings* findings, std::initializer_list<KNode::Datum> names);

    /// The category's node, with like rows merged into one. Rows with findings come first.
    std::unique_ptr<KNode> TakeMerged();

private:
    CString VerdictText(bool hasFinding) const;

    ScoreCategory m_category;
    bool m_isChecked;
    std::array<std::vector<std::unique_ptr<KNode>>, 4> m_rowsByRank;
};
