// What the two data-check dialogs share: the choice of package, the tabs of header, compliance, completeness and
// substation colours, the report button, and the project tree for which the window widens.
#pragma once

#include "check_ui/finding_markers.h"
#include "check_ui/merged_results.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/gim/gim_keys.h"

class CTabContainer;
class CTreeListCtrl;
class QLabel;

class CDataCheckDlg : public CBaseDialog
{
public:
    /// However it is closed, the 3D view returns to normal.
    void done(int result) override;

protected:
    CDataCheckDlg();

    /// Adds the tabs. A variant calls it when it is ready for the hooks.
    void OnInitDialog();

    /// The pages of the tabs that differ. The colour page is asked for only when the project is a line.
    virtual QWidget* BuildAttributeTab() = 0;
    virtual QWidget* BuildColorTab() { return new QWidget; }
    /// Called when the tab becomes the current one, and when the package changes while it is.
    virtual void ShowAttributeView() = 0;
    virtual void ShowColorView() {}

    IGim& GetItem() const { return *m_item; }
    /// Of the current package. They last as long as the dialog.
    CMergedResults& GetResults();
    CTreeListCtrl& GetStationColorList() const { return *m_stationColors; }
    CTreeListCtrl& GetProjectTree() const { return *m_projectTree; }

    void SetStatus(const CString& text);
    /// Shows or hides the project tree, leaving the rest of the window its size.
    void SetExpanded(bool expand);

private:
    enum class Tab { Header, Compliance, Completeness, Color, Attributes };

    QWidget* CreateMainArea();
    QWidget* CreateGimChoice();
    CTreeListCtrl* CreateModuleList(const CString& objectName, const CString& section);
    void ShowCurrentTab();
    void ShowModule(CTreeListCtrl& list, CheckModuleType type, const CString& allClearText);

    IGim* m_item = nullptr;
    GimRootType m_projectType = GimRootType::None; ///< of the first package, which decides on the tabs
    std::map<const IGim*, CMergedResults> m_results;
    CFindingMarkers m_markers;

    CTabContainer* m_tabs;
    CTreeListCtrl* m_header;
    CTreeListCtrl* m_compliance;
    CTreeListCtrl* m_completeness;
    CTreeListCtrl* m_stationColors;
    CTreeListCtrl* m_projectTree;
    QLabel* m_status;
};
