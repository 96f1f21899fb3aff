// A window on the raw elements of the open project: its first GIM root with the children, and the data of each.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "host/data_model/bns_node.h"

class CTreeListCtrl;

class CNodeViewDlg : public CBaseDialog
{
public:
    /// Made from the open project on first use, and again after it has been closed.
    static CNodeViewDlg& GetInstance();

protected:
    /// Escape does not close it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CNodeViewDlg();

    void FillTree();
    void OnTreeClick();

    CTreeListCtrl* m_tree;
    CTreeListCtrl* m_list;
    BnsNode m_root;
    KNode m_rows;
};
