// The dialog that lists the foundations of the open project with their earthwork, shows their pits in 3D and exports
// the sums. A line's and a substation's dialog say what a foundation is. CModelSelectTool opens and ends it.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "host/data_model/bns_node.h"
#include "terrain/earthwork/earthwork_sheet.h"

#include <osg/Node>

#include <map>

class CProject;
class CTreeListCtrl;
struct CellEdit;

class CEarthCubicMeterDlg : public CBaseDialog
{
public:
    /// Prepares the 3D view, collects the foundations and shows itself.
    void Open();
    /// Leaves the 3D view as it was found, and lets go of the project.
    void ReleaseDialog();

    virtual bool IsFoundation(KNode* element) const = 0;
    virtual bool IsInRegion(const osg::Vec3d& /*world*/) const { return true; }
    /// Adds a row of its own, even when an equal one is listed.
    void AddFoundationRow(KNode* element);

protected:
    CEarthCubicMeterDlg(const CProject& project, const CString& title);

    const CProject& GetProject() const { return m_project; }

    virtual void EnterPickView() = 0;
    virtual void LeavePickView() = 0;
    virtual void AddPitToView(osg::Node*) {}
    virtual void RemovePitFromView(osg::Node*) {}

    virtual std::vector<KNode*> CollectFoundations() const = 0;
    /// Gives a new row what its foundation says beyond the plan of its model. False for a foundation that says
    /// nothing, whose row then keeps no values at all: the user sees what is missing and fills it in.
    virtual bool FillRow(BnsNode& row, const osg::BoundingBox& model) const = 0;
    virtual void UpdateRowKey(KNode& row) const = 0;
    virtual void UpdateComputedDepth(KNode& row) const = 0;
    virtual std::vector<EarthworkExportColumn> GetExportColumns() const = 0;

private:
    QWidget* CreateToolbar();

    /// Null for a foundation without a model.
    std::unique_ptr<BnsNode> BuildRow(KNode* element) const;
    void UpdateRow(KNode& row) const;
    void CollectFoundationRows();
    void RefreshList(int focusedRow);
    void UpdateButtonState();

    void OnCellChanged(const CellEdit& edit);
    void OnRowSelected();
    void OnPickButton();
    void OnDeleteRow();
    void OnLocatePit();

    void BuildPits();
    void RemoveRowPit(const KNode* row);
    void RemovePits();
    void ExportXlsx();

    const CProject& m_project;
    KNode m_root;
    /// The foundations that a row stands for.
    std::map<const KNode*, std::vector<KNode*>> m_elements;
    /// Equal rows of one foundation share a pit.
    std::map<const KNode*, osg::ref_ptr<osg::Node>> m_pits;

    CTreeListCtrl* m_list;
    QAction* m_delete = nullptr;
    QAction* m_locate = nullptr;
    QPushButton* m_statistics;
    QPushButton* m_export;
};
