#include "scoring/library/library_page.h"

#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"

CLibraryPage::CLibraryPage(const CString& objectName, ScoreLibrary kind) : m_kind(kind)
{
    setObjectName(objectName);
}

void CLibraryPage::Arrange(QWidget* content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(m_toolbar);
    layout->addWidget(new CSplitCtrl(Qt::Horizontal, m_catalogs, content, 18), 1);
}

QAction* CLibraryPage::AddButton(Tool tool, const CString& objectName, const CString& text, std::function<void()> press)
{
    const QIcon icon = CDefImage::LoadImageList(u"tool_intellReview_templete.bmp"_s).value(int(tool));
    return m_toolbar->AddButton(objectName, icon, text, std::move(press));
}

bool CLibraryPage::Save()
{
    m_modified = !ReportFailure(CIntellScoreLibStore::Instance().SaveFolder(m_kind), MessageIcon::Information);
    return !m_modified;
}

void CLibraryPage::Reload()
{
    const toolkit::Status loaded = CIntellScoreLibStore::Instance().Reload(m_kind);
    m_modified = false;
    RefreshTree();
    ReportFailure(loaded, MessageIcon::Information);
}

void CLibraryPage::Import()
{
    const auto path = PickFileToOpen({u"打开"_s, u"所有文件 (*%1)"_s.arg(CIntellScoreLibStore::GetExtension(m_kind))});
    const auto mayClear = [] { return AskYesNo(u"是否清空库导入？"_s); };
    if (!path || !ReportFailure(CIntellScoreLibStore::Instance().ImportArchive(*path, m_kind, mayClear),
                                MessageIcon::Information))
        return;
    SetModified();
    RefreshTree();
}

void CLibraryPage::Export(const KNode& node)
{
    const CString name = CIntellScoreLibStore::GetKindName(m_kind);
    const CString extension = CIntellScoreLibStore::GetExtension(m_kind);
    const auto path =
        PickFileToSave({u"另存为"_s, u"%1文件 (*%2)"_s.arg(extension.mid(1), extension), name + extension, extension});
    if (path && ReportFailure(CIntellScoreLibStore::ExportArchive(*path, m_kind, node), MessageIcon::Information))
        ShowMessage(name + u"导出成功！"_s);
}

KNode* CLibraryPage::AskToDelete() const
{
    KNode* node = m_catalogs->GetSelectedNode();
    return node && AskYesNo(u"请确认是否删除该项记录及子记录"_s) ? node : nullptr;
}
