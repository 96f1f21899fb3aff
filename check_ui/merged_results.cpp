/*
 * Clones a module without its rows on first request, fills the clone with merged rows and keeps
 * both clone and links for later calls.
 */
#include "check_ui/merged_results.h"

#include "check_engine/result_merge.h"

CheckModuleNode* CMergedResults::FindModule(CheckModuleType type)
{
    const CheckModuleNode* module = m_resultRoot ? m_resultRoot->FindSubNode(int(type)) : nullptr;
    std::unique_ptr<CheckModuleNode>& merged = m_modules[type];
    if (module && !merged)
        merged = MergeModuleRows(*module);
    return merged.get();
}

std::unique_ptr<CheckModuleNode> CMergedResults::MergeModuleRows(const CheckModuleNode& module)
{
    auto merged = module.Clone(false);
    // The link's key is the pointer InsertNode returns, so a lookup needs the row in the clone.
    for (MergedRow& row : MergeCheckResults(GetMergeRuleFile(MergePurpose::Dialog), module.GetTag(), module))
        m_links[merged->InsertNode(std::move(row.representative))] = std::move(row.members);
    return merged;
}
