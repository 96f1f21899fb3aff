// The pane that lists the lines, strain sections and towers of the open line projects. A double click flies to them.
#pragma once

#include "host/data_model/bns_node.h"
#include "panels/workspace_pane.h"

class CTreeListCtrl;

class CProjListDlg : public CWorkspacePane
{
public:
    /// Made on first use with an empty tree, and hidden until ShowPane.
    static CProjListDlg& GetInstance();

    /// The first build for a solution also shows the first project in the band.
    void BuildTree();

protected:
    void OnSolutionClosing() override;

private:
    CProjListDlg();

    void ClearTree();
    void ShowFirstProjectProperty() const;
    void OnItemDblClk();

    CTreeListCtrl* m_tree;
    BnsNode m_root;
    bool m_isBuilt = false; ///< for the open solution
};
