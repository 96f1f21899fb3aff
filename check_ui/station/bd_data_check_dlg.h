// The data-check dialog of a substation. Its attribute tab shows the branches of the station that lead to findings,
// with level tabs and a search, and beside them the rows of the selected node.
#pragma once

#include "check_ui/data_check_dlg.h"
#include "check_ui/station/attribute_tree.h"

class QLineEdit;
class QPushButton;

class CBDDataCheckDlg final : public CDataCheckDlg
{
public:
    CBDDataCheckDlg();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildAttributeTab() override;
    void ShowAttributeView() override;

    QWidget* CreateSearchPanel();
    CAttributeTree& GetTree();
    void BindTree();
    void OnAttributeNodeSelected();
    void OnSearchButton();
    void OnSearchTextChanged(const CString& text);

    /// One for each package that has been shown, so that its ticks are there on coming back.
    std::map<const IGim*, CAttributeTree> m_trees;

    CTreeListCtrl* m_tree = nullptr;
    CTreeListCtrl* m_rows = nullptr;
    QLineEdit* m_searchText = nullptr;
    QPushButton* m_searchButton = nullptr;
};
