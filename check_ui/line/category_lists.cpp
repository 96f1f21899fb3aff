/*
 * Fills a directory of categories once, from the module-type file, and shows the findings of the
 * selected one from whichever results were last set. ResetDirectory has to come before ShowResults
 * or an edit in the list, since both go through m_results. The tag of a directory node is the
 * module type, which links it to its module in the results.
 */
#include "check_ui/line/category_lists.h"

#include "check_ui/check_ui_keys.h"
#include "check_ui/module_types.h"
#include "check_ui/sources/data_check_data_source.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/def_image.h"

CCategoryLists::CCategoryLists(Kind kind)
    : m_kind(std::move(kind)), m_directory(new CTreeListCtrl(m_kind.objectName + u"Directory"_s)),
      m_list(new CTreeListCtrl(m_kind.objectName + u"List"_s))
{
    if (const auto entries = LoadModuleEntries(m_kind.section)) {
        for (const ModuleEntry& entry : *entries)
            m_categories.InsertNode(KNode::kAppend, int(entry.type))->SetData(column_key::kCategory, entry.name);
    }
    std::ignore = m_directory->LoadConfig(kCheckLayoutFile, u"模型目录"_s);
    m_directory->SetImageList(CDefImage::LoadImageList(check_image::kFile));
    m_directory->SetDataSource(std::make_unique<CDataCheckDataSource>(&m_categories));
    // An edit may change a finding's mark, so the marks of the categories are worked out again
    // after it.
    m_list->SetEditHandlers({.ended = [this](CellEdit&) {
        SetDirectoryMarks();
        return true;
    }});
}

CString CCategoryLists::GetCategory() const
{
    const KNode* category = m_directory->GetSelectedNode();
    return category ? category->GetText(column_key::kCategory) : CString();
}

void CCategoryLists::ResetDirectory(CMergedResults& results)
{
    m_results = &results;
    SetDirectoryMarks();
    m_directory->SetFocusItem(0);
}

void CCategoryLists::SetDirectoryMarks()
{
    const auto isMarked = [](const CheckResultRow* row) { return row->GetData(row_key::kMark).ToBool(); };
    for (KNode* category : m_categories.GetNodeList()) {
        const CheckModuleNode* module = m_results->FindModule(CheckModuleType(category->GetTag()));
        // A checked category without findings counts as marked, because all_of is true for an
        // empty list. A category whose module is absent is unmarked.
        category->SetData(row_key::kMark, module && std::ranges::all_of(module->GetNodeList(), isMarked));
    }
    m_directory->RedrawCells();
}

CString CCategoryLists::ShowResults()
{
    const KNode* category = m_directory->GetSelectedNode();
    if (!category)
        return {};
    CheckModuleNode* module = m_results->FindModule(CheckModuleType(category->GetTag()));
    // A category without a layout section gets an empty layout, so that the columns of the
    // previous one do not stay.
    if (!m_list->LoadConfig(kCheckLayoutFile, m_kind.layoutPrefix + GetCategory()))
        m_list->SetLayout({});
    m_list->SetDataSource(std::make_unique<CDataCheckDataSource>(module, &m_results->GetLinks()));

    // The order separates three cases: no module means not checked, findings need no message, and
    // an empty module shows its annotation if it has one, otherwise the all-clear text.
    if (!module)
        return kNotCheckedText;
    if (module->GetNodeCount() > 0)
        return {};
    const CString annotation = module->GetText(module_key::kAnnotation);
    return annotation.isEmpty() ? m_kind.allClearText(GetCategory()) : u"工程中"_s + annotation;
}
