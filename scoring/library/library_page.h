// What the template page and the rule page have in common: a toolbar above a tree of catalogues, the exchange of
// archives, and a library that is edited in memory until it is saved.
#pragma once

#include "host/common_tools/controls/move_bar.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "scoring/library/intell_score_lib_store.h"

class CLibraryPage : public QWidget
{
public:
    bool IsModified() const { return m_modified; }

    /// False, after telling the user why, when the library could not be written.
    bool Save();
    /// Drops the changes and shows the library of the folder.
    void Reload();

    virtual void FocusFirstRows() = 0;

protected:
    /// The positions in the strip of tool images.
    enum class Tool { Export, Import, Delete, EnterRules };

    CLibraryPage(const CString& objectName, ScoreLibrary kind);

    /// Puts the toolbar on top, and below it the catalogues beside `content`.
    void Arrange(QWidget* content);
    QAction* AddButton(Tool tool, const CString& objectName, const CString& text, std::function<void()> press);

    KNode& GetRoot() const { return CIntellScoreLibStore::Instance().GetRoot(m_kind); }
    CTreeListCtrl& GetCatalogs() const { return *m_catalogs; }
    void SetModified() { m_modified = true; }

    /// Binds every list anew; needed whenever nodes of the library were deleted.
    virtual void RefreshTree() = 0;

    void Import();
    void Export(const KNode& node);
    /// The selected node of the catalogue tree, if the user confirms its deletion.
    KNode* AskToDelete() const;

private:
    ScoreLibrary m_kind;
    CMoveBar* m_toolbar = new CMoveBar;
    CTreeListCtrl* m_catalogs = new CTreeListCtrl(u"catalogs"_s);
    bool m_modified = false;
};
