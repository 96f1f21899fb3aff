/*
 * Shows the catalogue as a tree beside the documents of the selected entry and lets the user
 * create, import, rename, delete and open. Selecting an entry drives the rest: it sets the buttons
 * and rebuilds the document list. The button handlers use the selected entry without a check and
 * rely on StatesFor to have disabled them when there is none. Changes go into the caller's list
 * and are saved at once; opening merely accepts the dialog, and the caller reads the selected
 * entry afterwards.
 */
#include "plugin/projects/solution_manager_dlg.h"

#include "host/business/online/app_start_data_tool.h"
#include "host/common_tools/controls/move_bar.h"
#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/controls/tab_container.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "plugin/projects/create_project_dlg.h"
#include "plugin/projects/document_import.h"
#include "plugin/projects/document_tree.h"
#include "plugin/projects/solution_list_data_source.h"
#include "plugin/start/app_start_service.h"
#include "shared/solution_getters.h"

#include <QBoxLayout>
#include <QMenu>

namespace {

const CString kLayoutFile = u"项目管理界面配置.xml"_s;

struct ButtonStates
{
    bool newSolution = false;
    bool newProject = false;
    bool import = false;
    bool open = false;
    bool remove = false;
};

ButtonStates StatesFor(const CXmlElement* entry, bool online)
{
    if (!entry)
        return {.newSolution = !online};

    const bool isProject = IsProjectEntry(*entry);
    const bool isOpen = IsListEntryOpen(*entry);
    // GetCurSolution can be used without a check here: the left side holds only when a solution is
    // open.
    const bool wholeSolutionOpen =
        IsListEntryOpen(isProject ? *entry->GetParent() : *entry) && GetCurSolution()->IsMultiProject();
    // Inside a solution that is open as a whole, a project can be opened and others added, but
    // import and deletion stay off.
    if (isProject && wholeSolutionOpen)
        return {.newProject = true, .open = true};

    // For a solution of which just one project is open, isOpen is true and wholeSolutionOpen
    // false: it can still be opened and imported into, but not deleted.
    const bool inUse = isProject ? isOpen : wholeSolutionOpen;
    if (online)
        return {.open = !inUse};
    return {.newSolution = !isProject, .newProject = true, .import = !inUse, .open = !inUse, .remove = !isOpen};
}

bool Trash(const CString& path)
{
    const bool trashed = bool(toolkit::DeleteToRecycle(path));
    if (!trashed)
        ShowMessage(u"删除失败，请检查是否有文件被占用！"_s);
    return trashed;
}

QWidget* InTab(const CString& text, QWidget* page)
{
    // The tab container's name derives from its page, so the page "projects" sits in
    // "projectsTab".
    auto* tabs = new CTabContainer(page->objectName() + u"Tab"_s);
    tabs->InsertItem(text, page);
    return tabs;
}

} // namespace

CSolutionManagerDlg::CSolutionManagerDlg(CProjectList& list)
    : CBaseDialog(u"solutionManager"_s, u"工程项目管理"_s), m_list(list),
      m_online(CAppStartDataTool::Instance().IsOnLineLogin()), m_entries(new CTreeListCtrl(u"projects"_s)),
      m_documents(new CTreeListCtrl(u"documents"_s))
{
    auto* layout = new QVBoxLayout(this);
    // The tool bar comes first, since CreateLists connects signals to the buttons' actions.
    layout->addWidget(CreateToolBar());
    layout->addWidget(CreateLists(), 1);
    resize(860, 540);

    m_entries->SetDataSource(std::make_unique<CSolutionListDataSource>(m_list.Root()));
    // Sets the buttons for an empty list as well, where no row can be selected to do it.
    UpdateButtons();
    m_entries->SetFocusItem(0);
    // Moves the focus on from the first row when the open solution or project has a row of its
    // own.
    FocusOpenEntry();
    m_entries->setFocus();
}

CSolutionManagerDlg::~CSolutionManagerDlg()
{
    // The document rows are built over m_documentTree, which is destroyed before the child
    // widgets; they have to go first.
    m_documents->DeleteAllItem();
}

QWidget* CSolutionManagerDlg::CreateToolBar()
{
    auto* bar = new CMoveBar(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize({22, 22});
    const auto add = [&](const char* name, const char* icon, const CString& text,
                         void (CSolutionManagerDlg::*press)()) {
        return bar->AddButton(name, CDefImage::LoadIcon(icon), text, std::bind_front(press, this));
    };
    m_newSolution = add("newSolution", "folder-new", u"创建项目"_s, &CSolutionManagerDlg::OnNewSolution);
    m_newProject = add("newProject", "document-new", u"创建工程"_s, &CSolutionManagerDlg::OnNewProject);
    m_import = add("import", "document-import", u"导入资料"_s, &CSolutionManagerDlg::OnImport);
    m_open = add("open", "document-open", u"打开"_s, &CSolutionManagerDlg::OnOpenProject);
    m_delete = add("delete", "edit-delete", u"删除"_s, &CSolutionManagerDlg::OnDelete);
    return bar;
}

QWidget* CSolutionManagerDlg::CreateLists()
{
    ReportFailure(m_entries->LoadConfig(kLayoutFile, u"项目列表"_s));
    m_entries->SetEditHandlers({.ended = [this](CellEdit& edit) {
        // By now the entry and its folder carry the new name. What is left is to save the list and
        // to rebuild the documents, whose paths depend on that folder.
        if (edit.applied) {
            m_list.Save();
            RefreshDocumentList();
        }
        return true;
    }});
    connect(m_entries, &CTreeListCtrl::RowSelected, this, [this] {
        UpdateButtons();
        RefreshDocumentList();
    });
    // Goes through the action instead of the handler, so a double click does nothing while opening
    // is disabled.
    connect(m_entries, &CTreeListCtrl::RowDoubleClicked, m_open, &QAction::trigger);
    connect(m_entries, &CTreeListCtrl::RightClicked, this, &CSolutionManagerDlg::OnEntryMenu);

    ReportFailure(m_documents->LoadConfig(kLayoutFile, u"文件列表"_s));
    m_documents->SetImageList(CDefImage::LoadImageList(u"Standard16.bmp"_s));
    // The buttons act on entries, so they are switched off while a document is selected; selecting
    // an entry sets them again.
    connect(m_documents, &CTreeListCtrl::RowSelected, this, [this] {
        for (QAction* action : {m_newSolution, m_newProject, m_import, m_open, m_delete})
            action->setEnabled(false);
    });
    connect(m_documents, &CTreeListCtrl::RightClicked, this, &CSolutionManagerDlg::OnDocumentMenu);

    return new CSplitCtrl(Qt::Horizontal, InTab(u"项目工程信息列表"_s, m_entries), InTab(u"资料列表"_s, m_documents),
                          60);
}

CXmlElement* CSolutionManagerDlg::GetSelectedEntry() const
{
    // The cast holds because the source set on this list creates its rows as the same class.
    const auto* row = static_cast<CSolutionListDataSource*>(m_entries->GetSelectedItem());
    return row ? &row->GetElement() : nullptr;
}

void CSolutionManagerDlg::FocusOpenEntry()
{
    for (const CXmlElement* solution : m_list.Root().GetChildren()) {
        // A solution open as a whole gets the focus on its own row; otherwise the search goes on
        // to its open project. Rows are found by the address of their entry, and an entry without
        // a row lets the search continue.
        if (IsListEntryOpen(*solution) && GetCurSolution()->IsMultiProject() && m_entries->SetFocusItemByKey(solution))
            return;
        for (const CXmlElement* project : solution->GetChildren())
            if (IsListEntryOpen(*project) && m_entries->SetFocusItemByKey(project))
                return;
    }
}

void CSolutionManagerDlg::ShowChangedList(const CXmlElement* focused)
{
    // The rows are rebuilt first, so that a new entry has a row that can take the focus.
    m_entries->UpdateList();
    m_list.Save();
    // When neither the wanted row nor the first one can be focused, no selection signal arrives,
    // and the buttons and documents are brought up to date by hand.
    if (!m_entries->SetFocusItemByKey(focused) && !m_entries->SetFocusItem(0)) {
        UpdateButtons();
        RefreshDocumentList();
    }
}

void CSolutionManagerDlg::UpdateButtons()
{
    const ButtonStates states = StatesFor(GetSelectedEntry(), m_online);
    m_newSolution->setEnabled(states.newSolution);
    m_newProject->setEnabled(states.newProject);
    m_import->setEnabled(states.import);
    m_open->setEnabled(states.open);
    m_delete->setEnabled(states.remove);
}

void CSolutionManagerDlg::RefreshDocumentList()
{
    // The old rows go before m_documentTree is replaced, because they refer to the tree that the
    // assignment destroys. Without a selected entry the list stays empty.
    m_documents->DeleteAllItem();
    if (const CXmlElement* entry = GetSelectedEntry()) {
        m_documentTree = BuildDocumentTree(*entry);
        m_documents->SetDataSource(std::make_unique<CDocumentListDataSource>(*m_documentTree));
    }
}

void CSolutionManagerDlg::OnNewSolution()
{
    // The folder is made before the entry, which takes its name from it; a failure therefore
    // leaves the list unchanged.
    const CString name = CreateNewSolutionFolder(m_list.Root(), u"新建项目"_s);
    if (name.isEmpty())
        return ShowMessage(u"创建项目失败!"_s);
    ShowChangedList(&AddListEntry(m_list.Root(), name));
}

void CSolutionManagerDlg::OnNewProject()
{
    // With a project selected, the new project becomes its sibling, not its child.
    CXmlElement& solution = SolutionOf(*GetSelectedEntry());
    // The dialog adds its entry to the solution; new entries are appended, so the last child is
    // the one to focus.
    if (CCreateProjectDlg(solution, this).DoModal())
        ShowChangedList(solution.GetChild(solution.GetChildCount() - 1));
}

void CSolutionManagerDlg::OnImport()
{
    if (const std::optional<CString> source = PickFileOrFolder({.title = u"请选择文件或文件夹:"_s})) {
        CDocumentImport(*GetSelectedEntry()).Import(*source);
        RefreshDocumentList();
    }
}

void CSolutionManagerDlg::OnOpenProject()
{
    if (RequireAppStartService())
        accept();
}

void CSolutionManagerDlg::OnDelete()
{
    const CXmlElement& entry = *GetSelectedEntry();
    const CString kind = KindWordOf(entry);
    if (IsListEntryOpen(entry))
        return ShowMessage(u"当前%1已打开，请先关闭%1"_s.arg(kind));
    if (!AskYesNo(u"是否删除选中的\"%1\"%2？"_s.arg(entry.GetAttribute(list_key::kName), kind)))
        return;
    // When the folder could not be moved away the entry stays listed, and the documents are read
    // again to show what is on disk.
    if (!Trash(GetProjectFolder(entry)))
        return RefreshDocumentList();

    // Found while the row indexes still match the list. The row above lies outside the removed
    // entry's subtree, so its element outlives the removal.
    const auto* above = static_cast<CSolutionListDataSource*>(m_entries->GetItem(m_entries->GetSelectedIndex() - 1));
    // Fetched before the removal, after which the entry must not be used any more.
    CXmlElement& parent = *entry.GetParent();
    parent.RemoveChild(&entry);
    RenumberEntries(parent);
    ShowChangedList(above ? &above->GetElement() : nullptr);
}

void CSolutionManagerDlg::OnEntryMenu(const QPoint& position)
{
    if (m_online || !GetSelectedEntry())
        return;
    QMenu menu(this);
    menu.addAction(u"修改名称"_s);
    // The menu has one action, so any result means that it was chosen; closing the menu gives
    // null. The edit ends in SetCellText, which does the renaming.
    if (menu.exec(position))
        m_entries->EditFocusItem(kEntryNameColumn);
}

void CSolutionManagerDlg::OnDocumentMenu(const QPoint& position)
{
    const CXmlElement* entry = GetSelectedEntry();
    const auto* row = static_cast<CDocumentListDataSource*>(m_documents->GetSelectedItem());
    if (m_online || !entry || !row)
        return;

    // Belongs to the document tree, so it is valid only until the list is refreshed below.
    const CXmlElement& document = row->GetElement();
    QMenu menu(this);
    // A disabled action cannot be chosen, so a document that must stay never reaches the question.
    menu.addAction(u"删除"_s)->setEnabled(CanDeleteDocument(*entry, document));
    if (!menu.exec(position) || !AskYesNo(u"是否删除"_s + document.GetName()))
        return;
    // The entry's folder already ends with a separator; the parts "a" and "b.pdf" are added as
    // "a/b.pdf".
    Trash(GetProjectFolder(*entry) + GetDocumentPath(document).join(u'/'));
    RefreshDocumentList();
    // Selecting the document had switched the buttons off. Its row is gone now, so they are set
    // again for the entry that is still selected.
    UpdateButtons();
}
