// The data-check dialog of a transmission line. Colours and attributes are listed by category. A colour finding is
// located in the 3D view, or through the project tree when it names several objects; an attribute finding is split
// into its attributes.
#pragma once

#include "check_ui/data_check_dlg.h"
#include "check_ui/line/category_lists.h"
#include "host/data_model/bns_node.h"

class CSplitCtrl;

class CSDDataCheckDlg final : public CDataCheckDlg
{
public:
    CSDDataCheckDlg();

private:
    QWidget* BuildColorTab() override;
    QWidget* BuildAttributeTab() override;
    void ShowColorView() override;
    void ShowAttributeView() override;

    void BuildLineModelTree();
    void OnColorRowSelected();
    void OnProjectTreeSelChanged();
    void ShowAttributeResults();
    void ShowAttributeDetails();

    std::optional<CCategoryLists> m_colors;
    std::optional<CCategoryLists> m_attributes;
    BnsNode m_lineTree;
    KNode m_detailRoot;

    CTreeListCtrl* m_details = nullptr;
    CSplitCtrl* m_findingsAndDetails = nullptr;
};
