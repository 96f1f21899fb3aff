// The pane with the tree of terrain layers, where they are shown, hidden, flown to and deleted.
#pragma once

#include "shared/workspace_pane.h"

class CSearchBar;
class CTreeListCtrl;

class CTerrainManageDlg : public CWorkspacePane
{
public:
    /// Made on first use, and hidden until ShowPane.
    static CTerrainManageDlg& GetInstance();

    /// Answers whether the open project has terrain.
    bool LoadProjectTerrain();
    void RefreshLayerTree();
    /// The same, and the file pane too, whose boxes show the same states.
    void RefreshPanes();

protected:
    void OnSolutionClosing() override;

private:
    CTerrainManageDlg();

    void Search(const CString& text);
    void ToggleLayerVisibility();
    void OnLayerContextMenu(const QPoint& position);
    void OnLayerDoubleClicked(const CString& columnKey);

    CSearchBar* m_search;
    CTreeListCtrl* m_tree;
};
