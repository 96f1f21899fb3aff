#include "records/faq/select_faq_dlg.h"

#include "host/common_tools/controls/split_ctrl.h"
#include "records/faq/faq_lists.h"
#include "records/record_layout.h"

#include <QPlainTextEdit>

CSelectFAQDlg::CSelectFAQDlg()
    : CBaseDialog(u"selectFAQ"_s, u"选择常见问题"_s),
      m_categories(new CFAQCategoryTree(kRecordLayoutFile, u"FAQ分类"_s)),
      m_entries(new CFAQEntryList(kRecordLayoutFile)), m_description(new QPlainTextEdit)
{
    m_description->setObjectName(u"faqDescription"_s);
    m_description->setPlaceholderText(u"问题描述..."_s);
    m_description->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    auto* entryAndDescription = new CSplitCtrl(Qt::Vertical, m_entries, m_description, 70);
    layout->addWidget(new CSplitCtrl(Qt::Horizontal, m_categories, entryAndDescription, 22), 1);
    layout->addLayout(CreateOkCancelRow());
    resize(860, 480);

    connect(m_categories, &CTreeListCtrl::SelectionChanged, this, &CSelectFAQDlg::OnCategorySelChanged);
    connect(m_entries, &CTreeListCtrl::SelectionChanged, this, &CSelectFAQDlg::OnEntrySelChanged);
}

toolkit::Status CSelectFAQDlg::LoadLibrary()
{
    toolkit::Status loaded = m_library.Load();
    m_categories->SetDataSource(std::make_unique<CCommonDataSource>(&m_library.GetRoot()));
    m_categories->SetFocusItem(0);
    return loaded;
}

std::optional<FAQEntity> CSelectFAQDlg::GetEntity() const
{
    const KNode* entry = m_entries->GetSelectedNode();
    return entry ? std::optional(ReadEntryNode(*entry)) : std::nullopt;
}

void CSelectFAQDlg::OnCategorySelChanged()
{
    FAQCategory* category = m_categories->GetSelectedCategory();
    m_entries->ShowEntries(category);
    findChild<QPushButton*>(u"ok"_s)->setEnabled(category && category->GetNodeCount() == 0);
}

void CSelectFAQDlg::OnEntrySelChanged()
{
    m_description->setPlainText(GetEntity().value_or(FAQEntity()).description);
}
