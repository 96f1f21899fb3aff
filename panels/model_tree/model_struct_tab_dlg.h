// The page of the model-structure window: the tree of all loaded GIM items, with its search and its eyes.
#pragma once

#include "host/data_model/bns_node.h"

#include <QWidget>

class CSearchBar;
class CTreeListCtrl;

class CModelStructTabDlg : public QWidget
{
public:
    CModelStructTabDlg();

    /// The items with these names have all their eyes set as the item itself is shown or hidden.
    void RebuildTree(const QStringList& resetNames);
    void ClearTree();

    /// 0 unfolds the projects, and each further level one more; the setting survives a rebuild.
    void ApplyExpandLevel(int level);

private:
    void ShowTree();
    void Search(const CString& text);
    void EndSearch();
    void OnSelChanged(const CString& columnKey);
    void OnEyeClick();

    CSearchBar* m_search;
    CTreeListCtrl* m_tree;
    BnsNode m_root;
    int m_level = 0;
};
