// The editor of the FAQ library: a page of the review-library window. Escape is left to that window.
#pragma once

#include "records/faq/faq_library.h"

#include <QWidget>

class CFAQCategoryTree;
class CFAQEntryList;
class QLabel;
class QPlainTextEdit;
class QToolBar;
struct CellEdit;

class CFAQLibraryDlg final : public QWidget
{
public:
    explicit CFAQLibraryDlg(QWidget* parent = nullptr);
    ~CFAQLibraryDlg() override;

    /// Reads the library file anew; what is unsaved is dropped.
    void ReloadLibrary();
    /// False when the save failed: the user has been told, and the page is still modified.
    bool SaveIfModified();

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    void FocusFirstRows();
    /// Commits the text of an open cell editor, as leaving the page must before it asks whether the page was changed.
    void EndEdits();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolBar* CreateToolbar();
    void UpdateToolbar();
    /// Focuses the first row when no category is named.
    void RefreshCategoryTree(const FAQCategory* focus = nullptr);

    void OnCategorySelChanged();
    void OnEntrySelChanged();
    void OnDescriptionChanged();
    bool IsSelectionEditable() const;
    bool OnCategoryEndEdit(CellEdit& edit);
    bool OnEntryEndEdit(CellEdit& edit);

    void AddCategory();
    void AddSubCategory();
    void AddCategoryTo(FAQCategory& parent);
    void DeleteCategory();
    void AddEntry();
    void DeleteEntry();
    void ImportCategory();
    void ExportCategory();

    CFAQLibrary m_library;
    bool m_modified = false;

    QToolBar* m_toolbar;
    QLabel* m_loadFailure;
    CFAQCategoryTree* m_categories;
    CFAQEntryList* m_entries;
    QPlainTextEdit* m_description;
    struct
    {
        QAction *addCategory, *addSubCategory, *deleteCategory, *addEntry, *deleteEntry, *importCategory,
            *exportCategory, *save;
    } m_buttons;
};
