// The model-structure window. Its numbered tabs all show the same tree, unfolded to that depth.
#pragma once

#include "shared/workspace_pane.h"

class CModelStructTabDlg;
class CTabContainer;

class CModelStructDlg : public CWorkspacePane
{
public:
    /// Made on first use with an empty tree, and hidden until ShowPane.
    static CModelStructDlg& GetInstance();

    /// Builds the whole tree anew; see CModelStructTabDlg::RebuildTree.
    void UpdateTree(const QStringList& resetNames = {});
    /// Builds it unless it has been built for the open solution.
    void EnsureTree();

protected:
    void OnSolutionClosing() override;
    /// What was picked in it is no longer highlighted.
    void closeEvent(QCloseEvent* event) override;

private:
    CModelStructDlg();

    CTabContainer* m_levels;
    CModelStructTabDlg* m_page;
    bool m_built = false;
};
