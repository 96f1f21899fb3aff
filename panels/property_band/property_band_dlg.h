// The pane that shows one GIM element: its attributes, and the documents that are linked to it.
#pragma once

#include "panels/property_band/element_properties.h"
#include "panels/property_band/linked_documents.h"
#include "shared/workspace_pane.h"

class CPropList;
class CTreeListCtrl;

class CPropertyBandDlg : public CWorkspacePane
{
public:
    /// Made on first use, and hidden until ShowPane.
    static CPropertyBandDlg& GetInstance();
    /// Null before that.
    static CPropertyBandDlg* FindInstance();

    /// Reads which documents the projects of the current solution link to their entries.
    void LoadDocList();

    /// An empty element empties the band.
    void UpdateBand(const CGimBase& element, SystemLevel level = SystemLevel::None);
    void ClearBand() { UpdateBand({}); }
    /// Also empties the selection of the 3D view.
    void ShowProperty(const CGimBase& element, bool clearHighlight, SystemLevel level = SystemLevel::None);
    /// Shows nothing but a device's attributes, as "公共属性".
    void ShowCommonProperty(const CGimBase& device);

    /// Shows the element that is selected in the 3D view, or nothing while another tool than the default is active.
    void OnUpdateFromSelection();

protected:
    void OnGimProfressionChanged(IGim& item, GimProfession profession) override;
    void OnSolutionClosing() override;

private:
    CPropertyBandDlg();

    void FillLinkedDocs(const CGimBase& element);
    void OnDocCellClick();

    CPropList* m_properties;
    CTreeListCtrl* m_documentTree;
    CLinkedDocuments m_documents;
    KNode m_documentRoot;
};
