// CUniLibDlg's context menu, which manages the design library on disk.
#include "library/uni_lib_dlg.h"

#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gim/gim_common_tools.h"
#include "host/toolkit/archive.h"
#include "host/toolkit/paths.h"
#include "library/design_values/design_value_dlg.h"
#include "library/library_files.h"

#include <QMenu>

namespace {

const CString kArchiveExtension = u".Tysjk"_s;

// Parses the source first, then hands the parsed package and the target path to the design value
// dialog. Answers false when parsing failed, and then the dialog does not open, or when the dialog
// ends without success; ImportGim then leaves preview and tree as they are.
bool StoreWithDesignValues(const CString& source, const CString& target)
{
    // Starts as a failure because the lambda fills it in later; until then there is no package to
    // take out.
    IResLibToolService::ParsedGim package = toolkit::Failure{};
    CProgressAgent::Run(u"正在解析GIM文件，请稍后..."_s,
                        [&] { package = IResLibToolService::Find()->ParseGimSimple(source); });
    // The failure check has to come first, since the package is dereferenced only when parsing
    // gave one.
    return ReportFailure(package) && CDesignValueDlg(std::move(*package), target).DoModal();
}

} // namespace

void CUniLibDlg::OnTreeRClick(const QPoint& screenPosition)
{
    KNode* entry = m_tree->GetSelectedNode();
    if (!entry)
        return;
    QMenu menu(this);
    for (const auto& [text, command, isEnabled] : LoadContextMenu(*entry)) {
        // An item with an empty text stands for a separator line.
        QAction* action = text.isEmpty() ? menu.addSeparator() : menu.addAction(text);
        action->setData(int(command));
        action->setEnabled(isEnabled);
    }
    // Null both for an empty menu and for one closed without a choice, so neither saves or runs
    // anything.
    const QAction* chosen = menu.isEmpty() ? nullptr : menu.exec(screenPosition);
    // Saved later, an edit would be missing from an export, or would bring a deleted package back.
    if (chosen && SaveGimIfModified())
        OnMenuCommand(LibCommand(chosen->data().toInt()), *entry);
}

// Export and import act on the whole library and ignore the entry; the other commands work on the
// entry that was selected when the menu opened.
void CUniLibDlg::OnMenuCommand(LibCommand command, KNode& entry)
{
    switch (command) {
    case LibCommand::NewFolder:
        return NewFolder(entry);
    case LibCommand::ExportLibrary:
        return ExportLibrary();
    case LibCommand::ImportLibrary:
        return ImportLibrary();
    case LibCommand::ImportGim:
        return ImportGim(entry);
    case LibCommand::DeleteFile:
        return DeleteFile(entry);
    case LibCommand::ClearFolder:
        return ClearFolder(entry);
    }
}

void CUniLibDlg::NewFolder(KNode& parent)
{
    const toolkit::Result<KNode*> folder = AddFolderEntry(parent);
    if (!ReportFailure(folder))
        return;
    // The list has to take in the new node before the focus can move to its row.
    m_tree->UpdateList();
    m_tree->SetFocusItemByKey(*folder);
}

void CUniLibDlg::DeleteFile(KNode& entry)
{
    // The disk comes first: when the package cannot be moved to the recycle bin, its entry stays
    // in the tree.
    if (!toolkit::DeleteToRecycle(EntryPath(entry)))
        return ShowMessage(u"文件删除失败！"_s, kPromptCaption, MessageIcon::Error);
    // Read while the entry still hangs under its parent, which gets the focus afterwards.
    const KNode* parent = entry.GetParent();
    // The entry may be the one m_shownEntry points to, so the preview goes before the node does.
    ClearPreview();
    entry.RemoveFromParent();
    m_tree->UpdateList();
    m_tree->SetFocusItemByKey(parent);
}

void CUniLibDlg::ClearFolder(KNode& folder)
{
    const CString question =
        IsRootEntry(folder) ? u"是否清空所有分类文件夹的模型记录?"_s : u"是否清空该分类文件夹的模型？"_s;
    // The folder is cleared only after a yes, and a failure is reported before preview or list
    // change.
    if (!AskYesNo(question) || !ReportFailure(ClearFolderEntry(folder)))
        return;
    ClearPreview();
    m_tree->UpdateList();
}

void CUniLibDlg::ExportLibrary()
{
    if (IsLibraryEmpty())
        return ShowMessage(u"数据库数据为空!"_s);
    const std::optional<CString> archive =
        PickFileToSave({u"另存为"_s, u"Tysjk文件 (*.Tysjk)"_s, m_kind.name + kArchiveExtension, kArchiveExtension});
    if (!archive)
        return;
    toolkit::Status zipped;
    // The lambda writes to a local variable that is read right below, so this relies on Run
    // returning only when the work is done.
    CProgressAgent::Run(u"正在导出数据库，请稍后..."_s,
                        [&] { zipped = toolkit::ZipDirectory(*archive, m_kind.Folder()); });
    ShowMessage(zipped ? u"数据库导出成功！"_s : u"压缩失败！\n"_s + zipped.Reason());
}

void CUniLibDlg::ImportLibrary()
{
    const std::optional<CString> archive = PickFileToOpen({u"打开"_s, u"所有文件 (*.Tysjk)"_s});
    // The question is asked only when there is something to lose; an empty library is replaced
    // without it.
    if (!archive || (!IsLibraryEmpty() && !AskYesNo(u"已有数据库数据，是否全部替换?"_s)))
        return;
    if (!toolkit::HasExtension(*archive, kArchiveExtension))
        return ShowMessage(u"文件格式不正确！"_s);
    if (!QFileInfo(*archive).isReadable())
        return ShowMessage(u"文件已占用！"_s);

    toolkit::Status replaced;
    CProgressAgent::Run(u"正在导入数据库，请稍后..."_s,
                        [&] { replaced = ReplaceLibraryFolder(m_kind.Folder(), *archive); });
    if (!ReportFailure(replaced))
        return;
    // The preview belongs to a package of the replaced library, so it is cleared before the tree
    // is read anew.
    ClearPreview();
    LoadTree();
}

void CUniLibDlg::ImportGim(KNode& folder)
{
    const std::optional<CString> source = PickFileToOpen({u"打开"_s, u"所有文件 (*.gim)"_s});
    if (!source)
        return;
    if (CBusinessCommonTools::ReadGimFileType(*source) != gim_file_type::kSubstation)
        return ShowMessage(u"非变电GIM文件！"_s);
    // The name comes from the source file, so importing a second file of the same name into this
    // folder gives the same target and leads to the question below.
    const CString target = toolkit::WithSeparator(EntryPath(folder)) + toolkit::GetFileLogicName(*source);
    if ((QFileInfo::exists(target) && !AskYesNo(u"是否替换现有的模型？"_s)) || !StoreWithDesignValues(*source, target))
        return;

    ClearPreview();
    // A replaced package already has its entry; inserting another would list the same file twice.
    if (std::ranges::none_of(folder.GetNodeList(), [&](const KNode* child) { return EntryPath(*child) == target; }))
        folder.InsertNode(MakePackageEntry(target));
    m_tree->UpdateList();
}
