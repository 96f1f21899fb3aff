// The pane that lists the lines, strain sections and towers of the open line projects. A double click flies to them.
#pragma once

#include "host/data_model/bns_node.h"
#include "shared/workspace_pane.h"

#include <QPointer>

class CTreeListCtrl;

class CProjListDlg : public CWorkspacePane
{
public:
    /// Rebuilds the tree of the pane, hidden until ShowPane. A pane that this makes also shows the first project in the
    /// band; one that already stands, even over another solution, leaves the band as it is.
    static CProjListDlg& GetInstance();

protected:
    void OnSolutionClosing() override;
    /// The close box ends the pane, so that the next request makes it anew.
    void closeEvent(QCloseEvent* event) override;

private:
    CProjListDlg();

    static QPointer<CProjListDlg>& Instance();

    void BuildTree();
    void ClearTree();
    void ShowFirstProjectProperty() const;
    void OnItemDblClk();

    CTreeListCtrl* m_tree;
    BnsNode m_root;
};
