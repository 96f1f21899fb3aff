#include "records/faq/faq_library_dlg.h"

#include "host/common_tools/controls/move_bar.h"
#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "records/document/question_document.h"
#include "records/faq/faq_exchange.h"
#include "records/faq/faq_lists.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

const CString kLayoutFile = u"常见问题库界面配置.xml"_s;

bool Refuse(const CString& reason)
{
    ShowMessage(reason);
    return false;
}

bool AcceptScore(const CString& text)
{
    if (text.isEmpty())
        return Refuse(u"扣分值不能为空！"_s);
    const double score = toolkit::CStringToolkit::StrToDouble(text);
    if (score < 0.01)
        return Refuse(u"请输入大于0的扣分值！"_s);
    if (score > 100)
        return false;
    const toolkit::Status fits = CheckDeduction(text);
    return fits || Refuse(fits.Reason());
}

} // namespace

CFAQLibraryDlg::CFAQLibraryDlg(QWidget* parent)
    : QWidget(parent), m_loadFailure(new QLabel), m_categories(new CFAQCategoryTree(kLayoutFile, u"FAQ分类"_s)),
      m_entries(new CFAQEntryList(kLayoutFile)), m_description(new QPlainTextEdit)
{
    setObjectName(u"faqLibrary"_s);
    setWindowTitle(u"常见问题库"_s);
    m_toolbar = CreateToolbar();
    m_loadFailure->setObjectName(u"faqLoadFailure"_s);
    m_loadFailure->setTextFormat(Qt::PlainText);
    m_loadFailure->setWordWrap(true);
    m_description->setObjectName(u"faqDescription"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_loadFailure);
    auto* entryAndDescription = new CSplitCtrl(Qt::Vertical, m_entries, m_description, 50);
    layout->addWidget(new CSplitCtrl(Qt::Horizontal, m_categories, entryAndDescription, 18), 1);

    const auto mayEdit = [this](CellEdit&) { return IsSelectionEditable(); };
    m_categories->SetEditHandlers({mayEdit, std::bind_front(&CFAQLibraryDlg::OnCategoryEndEdit, this)});
    m_entries->SetEditHandlers({mayEdit, std::bind_front(&CFAQLibraryDlg::OnEntryEndEdit, this)});
    connect(m_categories, &CTreeListCtrl::SelectionChanged, this, &CFAQLibraryDlg::OnCategorySelChanged);
    connect(m_entries, &CTreeListCtrl::SelectionChanged, this, &CFAQLibraryDlg::OnEntrySelChanged);
    connect(m_description, &QPlainTextEdit::textChanged, this, &CFAQLibraryDlg::OnDescriptionChanged);

    ReloadLibrary();
    FocusFirstRows();
}

// The lists outlive the library by a moment, and an open editor would still commit into it.
CFAQLibraryDlg::~CFAQLibraryDlg()
{
    m_entries->DeleteAllItem();
    m_categories->DeleteAllItem();
}

void CFAQLibraryDlg::ReloadLibrary()
{
    m_entries->DeleteAllItem();
    m_categories->DeleteAllItem();
    const toolkit::Status loaded = m_library.Load();
    m_loadFailure->setText(loaded.Reason());
    m_loadFailure->setVisible(!loaded);
    m_toolbar->setEnabled(bool(loaded));
    m_modified = false;
    RefreshCategoryTree();
}

bool CFAQLibraryDlg::SaveIfModified()
{
    EndEdits();
    if (!m_modified)
        return true;
    const toolkit::Status saved = m_library.Save();
    m_categories->UpdateList();
    m_entries->UpdateList();
    SetModified(!saved);
    return ReportFailure(saved);
}

void CFAQLibraryDlg::SetModified(bool modified)
{
    m_modified = modified;
    UpdateToolbar();
}

void CFAQLibraryDlg::FocusFirstRows()
{
    EndEdits();
    m_categories->SetFocusItem(1);
}

void CFAQLibraryDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QWidget::keyPressEvent(event);
    // In a cell's editor, Enter only ends the edit.
    if (focusWidget() == m_categories || focusWidget() == m_entries)
        SaveIfModified();
}

QToolBar* CFAQLibraryDlg::CreateToolbar()
{
    auto* bar = new CMoveBar;
    const QList<QIcon> images = CDefImage::LoadImageList(u"tool_sel_FAQ.bmp"_s);
    const auto add = [&](const CString& name, const CString& text, auto command) {
        return bar->AddButton(name, images.value(bar->actions().size()), text, [this, command] {
            EndEdits();
            (this->*command)();
        });
    };
    m_buttons = {add(u"addCategory"_s, u"新增目录"_s, &CFAQLibraryDlg::AddCategory),
                 add(u"addSubCategory"_s, u"新增子目录"_s, &CFAQLibraryDlg::AddSubCategory),
                 add(u"deleteCategory"_s, u"删除目录"_s, &CFAQLibraryDlg::DeleteCategory),
                 add(u"addEntry"_s, u"新增问题"_s, &CFAQLibraryDlg::AddEntry),
                 add(u"deleteEntry"_s, u"删除问题"_s, &CFAQLibraryDlg::DeleteEntry),
                 add(u"importCategory"_s, u"导入"_s, &CFAQLibraryDlg::ImportCategory),
                 add(u"exportCategory"_s, u"导出"_s, &CFAQLibraryDlg::ExportCategory),
                 add(u"saveLibrary"_s, u"保存"_s, &CFAQLibraryDlg::SaveIfModified)};
    return bar;
}

// A category holds either entries or sub-categories, never both.
void CFAQLibraryDlg::UpdateToolbar()
{
    FAQCategory* selected = m_categories->GetSelectedCategory();
    const bool mayChange = selected && !selected->IsLocked();
    const bool mayAddBeside = !selected || mayChange || selected->IsTop();
    const bool hasEntries = selected && selected->GetEntryList().GetNodeCount() > 0;

    m_buttons.addCategory->setEnabled(mayAddBeside);
    m_buttons.addSubCategory->setEnabled(mayChange && !hasEntries);
    m_buttons.deleteCategory->setEnabled(mayChange);
    m_buttons.addEntry->setEnabled(mayChange && selected->GetNodeCount() == 0);
    m_buttons.deleteEntry->setEnabled(mayChange && hasEntries);
    m_buttons.importCategory->setEnabled(mayAddBeside);
    m_buttons.exportCategory->setEnabled(selected != nullptr);
    m_buttons.save->setEnabled(m_modified);
}

void CFAQLibraryDlg::EndEdits()
{
    m_categories->EndEdit();
    m_entries->EndEdit();
}

void CFAQLibraryDlg::RefreshCategoryTree(const FAQCategory* focus)
{
    m_categories->SetDataSource(std::make_unique<CCommonDataSource>(&m_library.GetRoot()));
    if (!m_categories->SetFocusItemByKey(focus ? focus : m_library.GetRoot().GetNode(0)))
        OnCategorySelChanged();
}

void CFAQLibraryDlg::OnCategorySelChanged()
{
    m_entries->ShowEntries(m_categories->GetSelectedCategory());
}

void CFAQLibraryDlg::OnEntrySelChanged()
{
    const KNode* entry = m_entries->GetSelectedNode();
    const QSignalBlocker notByTheUser(m_description);
    m_description->setPlainText(entry ? entry->GetText(faq_key::kDescription) : CString());
    m_description->setEnabled(entry != nullptr);
    m_description->setReadOnly(!IsSelectionEditable());
    UpdateToolbar();
}

void CFAQLibraryDlg::OnDescriptionChanged()
{
    KNode* entry = m_entries->GetSelectedNode();
    if (!entry || entry->GetText(faq_key::kDescription) == m_description->toPlainText())
        return;
    entry->SetData(faq_key::kDescription, m_description->toPlainText());
    SetModified(true);
}

bool CFAQLibraryDlg::IsSelectionEditable() const
{
    const FAQCategory* selected = m_categories->GetSelectedCategory();
    return selected && !selected->IsReadOnly();
}

bool CFAQLibraryDlg::OnCategoryEndEdit(CellEdit& edit)
{
    edit.newText = edit.newText.trimmed();
    if (edit.newText.isEmpty())
        return Refuse(u"目录名称不能为空！"_s);
    if (!edit.Changes())
        return false;
    if (HasChildTitle(*static_cast<CCommonDataSource&>(edit.row).GetCurNode()->GetParent(), edit.newText))
        return Refuse(u"同级目录不能重名！"_s);
    SetModified(true);
    return true;
}

bool CFAQLibraryDlg::OnEntryEndEdit(CellEdit& edit)
{
    edit.newText = edit.newText.trimmed();
    if (!edit.Changes())
        return false;
    if (edit.cell.key == faq_key::kTitle && edit.newText.isEmpty())
        return Refuse(u"标题不能为空！"_s);
    if (edit.cell.key == faq_key::kScore && !AcceptScore(edit.newText))
        return false;
    SetModified(true);
    return true;
}

void CFAQLibraryDlg::AddCategory()
{
    const FAQCategory* selected = m_categories->GetSelectedCategory();
    AddCategoryTo(selected ? *selected->GetParentCategory() : m_library.GetRoot());
}

void CFAQLibraryDlg::AddSubCategory()
{
    if (FAQCategory* selected = m_categories->GetSelectedCategory())
        AddCategoryTo(*selected);
}

void CFAQLibraryDlg::AddCategoryTo(FAQCategory& parent)
{
    RefreshCategoryTree(parent.AddSubCategory(NewCategoryTitle(parent)));
    SetModified(true);
}

void CFAQLibraryDlg::DeleteCategory()
{
    FAQCategory* selected = m_categories->GetSelectedCategory();
    if (!selected || !AskYesNo(u"是否删除目录：%1？"_s.arg(selected->GetTitle())))
        return;
    const std::unique_ptr<KNode> keptWhileShown = selected->RemoveFromParent();
    RefreshCategoryTree();
    SetModified(true);
}

void CFAQLibraryDlg::AddEntry()
{
    FAQCategory* selected = m_categories->GetSelectedCategory();
    if (!selected)
        return;
    selected->AddEntry({.title = NewEntryTitle(selected->GetEntryList()), .score = u"1"_s});
    m_entries->ShowEntries(selected, CTreeListCtrl::kLastRow);
    SetModified(true);
}

void CFAQLibraryDlg::DeleteEntry()
{
    KNode* entry = m_entries->GetSelectedNode();
    if (!entry || !AskYesNo(u"是否删除常见问题：%1？"_s.arg(entry->GetText(faq_key::kTitle))))
        return;
    const std::unique_ptr<KNode> keptWhileShown = entry->RemoveFromParent();
    m_entries->ShowEntries(m_categories->GetSelectedCategory());
    SetModified(true);
}

void CFAQLibraryDlg::ImportCategory()
{
    const std::optional<CString> path = PickFileToOpen({.title = u"导入"_s, .filter = u"所有文件 (*.Cjwtk)"_s});
    if (!path)
        return;
    const FAQCategory* selected = m_categories->GetSelectedCategory();
    const auto imported = ImportFAQCategory(*path, selected ? *selected->GetParentCategory() : m_library.GetRoot());
    if (!imported)
        return ShowMessage(imported.Reason());
    RefreshCategoryTree(*imported);
    SetModified(true);
}

void CFAQLibraryDlg::ExportCategory()
{
    const FAQCategory* selected = m_categories->GetSelectedCategory();
    if (!selected || !ReportFailure(CheckExportable(*selected), MessageIcon::Information))
        return;
    const std::optional<CString> path = PickFileToSave(
        {u"另存为"_s, u"Cjwtk文件 (*.Cjwtk)"_s, u"常见问题库"_s + kFAQArchiveExtension, kFAQArchiveExtension});
    if (!path)
        return;
    const toolkit::Status exported = ExportFAQCategory(*selected, *path);
    ShowMessage(exported ? u"常见问题库导出成功！"_s : u"压缩失败！\n"_s + exported.Reason());
}
