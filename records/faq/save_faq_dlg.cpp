#include "records/faq/save_faq_dlg.h"

#include "host/common_tools/windows/user_prompts.h"
#include "records/faq/faq_lists.h"
#include "records/record_layout.h"

CSaveFAQDlg::CSaveFAQDlg(FAQEntity entity)
    : CBaseDialog(u"saveFAQ"_s, u"回存为常见问题"_s), m_entity(std::move(entity)),
      m_categories(new CFAQCategoryTree(kRecordLayoutFile, u"FAQ分类_回存"_s))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_categories);
    layout->addLayout(CreateOkCancelRow());
    resize(300, 480);
}

toolkit::Status CSaveFAQDlg::LoadLibrary()
{
    toolkit::Status loaded = m_library.Load();
    m_categories->SetDataSource(std::make_unique<CSaveFAQDataSource>(&m_library.GetRoot()));
    m_categories->SetFocusItem(0);
    return loaded;
}

void CSaveFAQDlg::accept()
{
    FAQCategory* category = m_categories->GetSelectedCategory();
    if (!category || !MayStoreInto(*category))
        return;
    KNode* entry = category->AddEntry(m_entity);
    if (ReportFailure(m_library.Save()))
        CBaseDialog::accept();
    else
        entry->RemoveFromParent();
}

bool CSaveFAQDlg::MayStoreInto(const FAQCategory& category) const
{
    if (category.GetNodeCount() > 0) {
        ShowMessage(u"该目录包含子节点，不能回存问题到该目录中！"_s);
        return false;
    }
    if (category.IsReadOnly()) {
        ShowMessage(u"标准库无法修改，不能回存问题到标准库！"_s);
        return false;
    }
    const bool isDuplicate = std::ranges::any_of(category.GetEntries(), std::bind_front(&FAQEntity::Matches, m_entity));
    return !isDuplicate || AskOkCancel(u"常见问题已存在，是否继续保存？"_s, kPromptCaption, MessageIcon::Warning);
}
