// The results of the open project's packages, and the cache files that keep them for later runs of the program. The
// check thread uses the store during a run and the UI thread between runs, so it takes no lock.
#pragma once

#include "check_engine/check_result.h"
#include "host/common_tools/singleton_tool.h"

#include <map>

class IGim;

/// What an item's results are kept under; it changes with the package's content. Empty for a null item.
CString GetCheckKey(const IGim* item);

class CDataCheckManage : public CSingletonBase
{
public:
    /// Closing the project ends the store, and every node that it handed out.
    static CDataCheckManage& GetInstance();

    /// Replaces the item's modules.
    void SetResults(const IGim* item, CheckModules modules);
    bool HasResults(const IGim* item) const;

    /// Null when that check was not made. The module lasts until the item's results are replaced.
    CheckModuleNode* FindResult(const IGim* item, CheckModuleType type) const;

    /// A copy of all the item's modules, which readers may mark; null without results. It is the same one until the
    /// results are replaced, and stays valid afterwards.
    KNode* GetResultRoot(const IGim* item);

    /// Whether a run has given every item its full results.
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }

    toolkit::Status SaveCheckData(const IGim* item) const;
    /// Replaces the item's results by its cache file; false when there is none that can be read. A cache is used
    /// whichever rules it was made with.
    bool LoadCheckData(const IGim* item);
    /// Sends the item's cache file to the trash.
    toolkit::Status SetCheckDataAside(const IGim* item) const;

    /// Whether the item's geometry files have been extracted into its project's folder.
    static bool IsGimDecompressed(const IGim* item);
    static toolkit::Status MarkGimDecompressed(const IGim* item);

private:
    struct Results
    {
        std::unique_ptr<KNode> modules; ///< as the cache file holds them
        KNode* readersRoot = nullptr;
    };

    std::map<CString, Results> m_results;
    std::vector<std::unique_ptr<KNode>> m_readersRoots;
    bool m_checked = false;
};
