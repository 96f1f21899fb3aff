// The two lists of a tab of the line dialog: a directory of categories, and the findings of the selected one. A
// category is marked when all its findings are.
#pragma once

#include "check_ui/merged_results.h"

#include <functional>

class CTreeListCtrl;

class CCategoryLists
{
public:
    struct Kind
    {
        CString objectName;   ///< "color" names the lists "colorDirectory" and "colorList"
        CString section;      ///< of the module-type file
        CString layoutPrefix; ///< of the layout sections, which end in the category's name
        std::function<CString(const CString& category)> allClearText;
    };

    /// The caller gives the two lists a parent.
    explicit CCategoryLists(Kind kind);
    Q_DISABLE_COPY_MOVE(CCategoryLists)

    CTreeListCtrl* GetDirectory() const { return m_directory; }
    CTreeListCtrl* GetList() const { return m_list; }
    /// Empty without a selection.
    CString GetCategory() const;

    /// Lists the categories of these results, and selects the first.
    void ResetDirectory(CMergedResults& results);
    /// Lists the findings of the selected category. The answer says why there are none, if so.
    CString ShowResults();

private:
    void SetDirectoryMarks();

    Kind m_kind;
    CMergedResults* m_results = nullptr;
    KNode m_categories; ///< each is tagged with its module's type
    CTreeListCtrl* m_directory;
    CTreeListCtrl* m_list;
};
