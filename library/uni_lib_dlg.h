// The window of a universal library: its tree, the 3D preview of the selected package, and the properties of that
// package or of a picked element. The context menu and its operations are in uni_lib_dlg_menu.cpp.
#pragma once

#include "host/common_tools/controls/prop_list.h"
#include "host/common_tools/windows/base_dialog.h"
#include "library/context_menu.h"
#include "library/preview/lib_preview.h"

class COsgPreviewCtrl;
class CTreeListCtrl;
class QLabel;

class CUniLibDlg : public CBaseDialog
{
public:
    explicit CUniLibDlg(const LibraryKind& kind);
    ~CUniLibDlg() override;

    void reject() override;

private:
    class CLibPreviewSetTool;

    void SetUpTree();
    void SetUpPreview();
    void LoadTree();

    void OnTreeSelChanged();
    void LoadPreview(const KNode& entry);
    void ClearPreview();
    void HighLight(KNode* element);

    void ShowFirstElementProperties();
    void FillPropertyList(const CGimBase& element, CPropList::Access access);
    void OnPropertyEdited(const CString& name, const CString& value);
    /// False when the save failed and the user wants to keep the edit.
    bool SaveGimIfModified();

    void OnTreeRClick(const QPoint& screenPosition);
    void OnMenuCommand(LibCommand command, KNode& entry);
    void NewFolder(KNode& parent);
    void DeleteFile(KNode& entry);
    void ClearFolder(KNode& folder);
    void ExportLibrary();
    void ImportLibrary();
    void ImportGim(KNode& folder);
    bool IsLibraryEmpty() const { return m_treeHolder.GetNode(0)->GetNodeCount() == 0; }

    const LibraryKind& m_kind;
    CTreeListCtrl* m_tree;
    COsgPreviewCtrl* m_view;
    QLabel* m_loadFailure;
    CPropList* m_properties;

    KNode m_treeHolder;                     // its only child is the library's root
    const KNode* m_shownEntry = nullptr;    // whose path follows a renaming
    std::unique_ptr<CLibPreview> m_preview; // null also when the shown entry could not be loaded
    bool m_modified = false;
};
