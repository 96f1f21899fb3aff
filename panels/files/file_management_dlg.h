// The pane with the folders and files of the open solution. Its check boxes show and hide what the files hold.
#pragma once

#include "host/data_model/k_node.h"
#include "shared/workspace_pane.h"

class CSearchBar;
class CTreeListCtrl;

class CFileManagementDlg : public CWorkspacePane
{
public:
    /// Made on first use with an empty tree, and hidden until ShowPane.
    static CFileManagementDlg& GetInstance();

    /// Reads the solution's folder anew, which ends a search.
    void RefreshTree();

protected:
    void OnGimVisualChanged(IGim& item, bool visible) override;
    void OnSolutionClosing() override { ClearTree(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    CFileManagementDlg();

    void ClearTree();
    void ShowTree();
    void Search(const CString& text);

    /// The selected row's path, when it is a file and the click was not on its check box; else empty.
    CString ClickedFile(const CString& columnKey) const;
    void OnSelectItem(const CString& columnKey);
    void OnOpenItem(const CString& columnKey);
    void OnCheckItem();

    CSearchBar* m_search;
    CTreeListCtrl* m_tree;
    KNode m_root;
};
