/*
 * Collects the rows of one category and merges like ones into the category's node. Add looks an
 * object up in the two indexes of an ObjectFindings, writes names and verdicts into a row and
 * files it under a rank. TakeMerged joins the ranks in order, applies the merge rules for scoring
 * and leaves the collection empty, so it belongs after the last Add.
 */
#include "scoring/engine/statistics_rows.h"

#include "check_engine/result_merge.h"
#include "host/toolkit/paths.h"
#include "shared/solution_getters.h"

namespace {

CString YesOrNo(bool yes)
{
    return yes ? stat_key::kYes : stat_key::kNo;
}

// An element without geometry has a scene node too, but an empty one.
bool HasModelNode(const CGimBase& element)
{
    const osg::Node* node = GetKNodeOsgNode(element.get());
    return node && node->asGroup()->getNumChildren() > 0;
}

// The file need not be read, nor even exist: the check reports on a missing family under its name too.
CString FamilyFileOf(const CGimBase& element)
{
    // Only a device is asked for the pointer, and when that is empty the base family serves
    // instead, as it does for other elements.
    const CString pointer =
        element.GetTag() == gim_tag::kDevice ? element.GetData(gim_key::kBaseFamilyPointer) : CString();
    return toolkit::GetFileLogicName(pointer.isEmpty() ? element.GetData(gim_key::kBaseFamily) : pointer);
}

/// A substation's row names the device's family instead of its own file.
CString NameInCompletenessRows(const CGimBase& element)
{
    return element.GetTag() == gim_tag::kEquipment ? toolkit::GetFileBaseName(FamilyFileOf(element)) : CString();
}

} // namespace

ObjectFindings ObjectFindings::OfLine(const ScoreEvidence& evidence, const LineObjectKind& kind)
{
    return {CFindingIndex::OfAttributeRows(evidence.GetRows(kind.attributeModule)),
            CFindingIndex::OfMissingModels(evidence.GetMissingModels(kind.missingModelTag))};
}

// Unlike those of a line, these findings are not divided by kind of object, so the same two
// indexes suit every substation device.
ObjectFindings ObjectFindings::OfStation(const ScoreEvidence& evidence)
{
    return {CFindingIndex::OfAttributeRows(evidence.GetRows(CheckModuleType::DeviceAttributes)),
            CFindingIndex::OfMissingModels(evidence.GetRows(CheckModuleType::Completeness))};
}

CStatisticsRows::CStatisticsRows(const ScoreEvidence& evidence, ScoreCategory category)
    : m_category(category), m_isChecked(evidence.results)
{
}

void CStatisticsRows::Add(const Object& object, const ObjectFindings* findings,
                          std::initializer_list<KNode::Datum> names)
{
    const auto& [element, model, ruleType, isMandatory] = object;
    // A string is looked for in the findings only when it names family files.
    if (m_category == ScoreCategory::Insulators && FamilyFileOf(element).isEmpty() && FamilyFileOf(model).isEmpty())
        findings = nullptr;
    // A finding may be filed under the family of the element or of its model, so both names are
    // tried.
    const CheckResultRow* attributeRow =
        findings ? findings->attributes.FindFileRow({FamilyFileOf(element), FamilyFileOf(model)}) : nullptr;
    const bool lacksModel =
        findings && findings->missingModels.FindFileRow(
                        {element.GetGimFileName(), model.GetSymbolName(), NameInCompletenessRows(element)});
    const bool isModelled = HasModelNode(element);

    // The clone brings the finding's own fields into the statistics row. The object's names and
    // verdicts are set afterwards, so they win where a key occurs in both.
    std::unique_ptr<KNode> row = attributeRow ? attributeRow->Clone() : std::make_unique<KNode>();
    row->SetData(stat_key::kRuleType, ruleType);
    for (const auto& [key, value] : names)
        row->SetData(key, value);
    row->SetData(stat_key::kIsMandatory, YesOrNo(isMandatory));
    row->SetData(stat_key::kIsModelled, YesOrNo(isModelled));
    row->SetData(stat_key::kLacksAttributes, VerdictText(attributeRow));
    row->SetData(stat_key::kLacksModel, VerdictText(lacksModel));

    const bool modelledComeFirst = m_category != ScoreCategory::Towers && m_category != ScoreCategory::Wires;
    // Attribute findings outrank a missing model, even when an object has both. Among rows without
    // findings, an unmodelled tower or wire gets rank 2 and a modelled one 3; in the other
    // categories it is the reverse.
    const size_t rank = attributeRow ? 0 : lacksModel ? 1 : isModelled == modelledComeFirst ? 2 : 3;
    m_rowsByRank[rank].push_back(std::move(row));
}

CString CStatisticsRows::VerdictText(bool hasFinding) const
{
    // Without check results, finding nothing proves nothing, so the verdict must not read as a
    // "no".
    return m_isChecked ? YesOrNo(hasFinding) : u"未检测"_s;
}

std::unique_ptr<KNode> CStatisticsRows::TakeMerged()
{
    KNode rows;
    // The exchange empties the member while its rows are moved out, so a second call would find no
    // rows.
    for (auto& ranked : std::exchange(m_rowsByRank, {}))
        for (std::unique_ptr<KNode>& row : ranked)
            rows.InsertNode(std::move(row));

    auto category = std::make_unique<KNode>(int(m_category));
    const CString ruleFile = GetMergeRuleFile(MergePurpose::Scoring);
    for (MergedRow& merged : MergeCheckResults(ruleFile, int(m_category), rows, OtherColumns::Union))
        category->InsertNode(std::move(merged.representative));
    return category;
}
