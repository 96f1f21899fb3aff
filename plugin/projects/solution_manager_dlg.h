// The project manager: solutions and projects on the left, the documents of the selected one on the right. It is
// accepted when the user wants the selected entry opened.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "plugin/projects/project_list.h"

class CTreeListCtrl;

class CSolutionManagerDlg final : public CBaseDialog
{
public:
    /// Every change is saved to the list's file at once, because the folders have changed with it.
    explicit CSolutionManagerDlg(CProjectList& list);
    ~CSolutionManagerDlg() override;

    CXmlElement* GetSelectedEntry() const;

private:
    QWidget* CreateToolBar();
    QWidget* CreateLists();
    void FocusOpenEntry();
    void ShowChangedList(const CXmlElement* focused);
    void UpdateButtons();
    void RefreshDocumentList();

    void OnNewSolution();
    void OnNewProject();
    void OnImport();
    void OnOpenProject();
    void OnDelete();
    void OnEntryMenu(const QPoint& position);
    void OnDocumentMenu(const QPoint& position);

    CProjectList& m_list;
    const bool m_online;
    std::unique_ptr<CXmlElement> m_documentTree;
    CTreeListCtrl* m_entries;
    CTreeListCtrl* m_documents;
    QAction* m_newSolution = nullptr;
    QAction* m_newProject = nullptr;
    QAction* m_import = nullptr;
    QAction* m_open = nullptr;
    QAction* m_delete = nullptr;
};
