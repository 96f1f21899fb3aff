// One package's modules as the dialogs show them: rows that report the same thing are merged into a representative.
// A module is merged when it is first asked for, and only once, so its rows keep their marks and their addresses.
#pragma once

#include "check_engine/check_result.h"

#include <map>
#include <unordered_map>

/// From a representative to the result rows that were merged into it.
using LinkMap = std::unordered_map<const CheckResultRow*, std::vector<CheckResultRow*>>;

class CMergedResults
{
public:
    /// Without a result root there are no modules.
    explicit CMergedResults(const KNode* resultRoot) : m_resultRoot(resultRoot) {}
    Q_DISABLE_COPY_MOVE(CMergedResults)

    /// Null when that check was not made.
    CheckModuleNode* FindModule(CheckModuleType type);
    const LinkMap& GetLinks() const { return m_links; }

private:
    std::unique_ptr<CheckModuleNode> MergeModuleRows(const CheckModuleNode& module);

    const KNode* m_resultRoot;
    std::map<CheckModuleType, std::unique_ptr<CheckModuleNode>> m_modules;
    LinkMap m_links;
};
