// The page of the template library: templates with their stages, the score items of a stage, and the rules of an item.
#pragma once

#include "scoring/library/library_page.h"

class C3DIntellScoreTempleteDlg final : public CLibraryPage
{
public:
    C3DIntellScoreTempleteDlg();

    void FocusFirstRows() override;

private:
    void CreateToolbar();

    void RefreshTree() override;
    void OnCatalogSelected();
    void OnItemSelected();
    /// Import, export and delete are about whole templates.
    void UpdateToolbarState(bool isOnTemplate);

    void OnDelete();
    void OnEnterRules();

    CTreeListCtrl* m_items = new CTreeListCtrl(u"items"_s);
    CTreeListCtrl* m_rules = new CTreeListCtrl(u"itemRules"_s);
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_enterRules = nullptr;
};
