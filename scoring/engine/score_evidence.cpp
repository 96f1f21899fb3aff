/*
 * Gathers what the rules can be tested against, and hands out the check's rows by module.
 * CollectEvidence passes the results on only when they are complete and were made for the
 * package's own kind. Otherwise GetRows gives an empty list, just as for a module without
 * findings, so a caller that must tell the two apart has to look at results first.
 */
#include "scoring/engine/score_evidence.h"

#include "check_engine/data_check_manage.h"
#include "check_engine/data_check_thread.h"
#include "shared/solution_getters.h"

namespace {

// A package that cannot be unpacked, or a rule file that cannot be read, leaves out one of these.
bool IsFullVerdict(const KNode& results)
{
    using enum CheckModuleType;
    // Asks only that the modules are there; failed rows in them do not matter.
    return std::ranges::all_of(std::array{Header, Compliance, Completeness, ProjectAttributes},
                               [&](CheckModuleType type) { return results.FindSubNode(int(type)); });
}

} // namespace

const CheckModuleNode* ScoreEvidence::FindModule(CheckModuleType type) const
{
    return results ? results->FindSubNode(int(type)) : nullptr;
}

std::vector<const CheckResultRow*> ScoreEvidence::GetRows(CheckModuleType type) const
{
    std::vector<const CheckResultRow*> rows;
    if (const CheckModuleNode* module = FindModule(type))
        std::ranges::copy(module->GetNodeList(), std::back_inserter(rows));
    return rows;
}

std::vector<const CheckResultRow*> ScoreEvidence::GetMissingModels(CheckObjectTag tag) const
{
    std::vector<const CheckResultRow*> rows = GetRows(CheckModuleType::Completeness);
    std::erase_if(rows, [&](const CheckResultRow* row) { return row->GetTag() != int(tag); });
    return rows;
}

ScoreEvidence CollectEvidence(const IGim& item)
{
    const GimRootType ownKind = GetGimProjectType(&item);
    const GimRootType checkedKind = GetCheckedKind(item);
    const KNode* results = CDataCheckManage::GetInstance().GetResultRoot(&item);
    const bool isValid = results && ownKind == checkedKind && IsFullVerdict(*results);
    // A package of no kind takes the kind it was checked as, yet its results are still dropped,
    // because the two kinds differ.
    return {.kind = ownKind == GimRootType::None ? checkedKind : ownKind,
            .model = item.GetGimRoot().get(),
            .results = isValid ? results : nullptr,
            .electricalGaps = item.GetElecGapCount(),
            .crossings = item.GetCrossCount()};
}
