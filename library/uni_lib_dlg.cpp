/*
 * Shows a library as a tree next to a preview and the properties of the chosen package, and saves
 * edited station properties. OnTreeSelChanged leads the way: it settles unsaved changes, clears
 * the old preview, loads the new package and shows its first element. Picks in the view reach
 * HighLight through the tool class. m_shownEntry, m_preview and m_modified describe the same
 * package, so SaveGimIfModified has to run before either of the first two changes.
 */
#include "library/uni_lib_dlg.h"

#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/split_ctrl.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/common_tools/windows/window_placement.h"
#include "host/views/preview/osg_preview_ctrl.h"
#include "host/views/tools/sel_tool_manager.h"
#include "library/library_files.h"
#include "library/preview/lib_preview_manipulator.h"
#include "library/save_gim.h"
#include "panels/property_band/element_properties.h"

#include <QBoxLayout>
#include <QLabel>

using Access = CPropList::Access;

namespace {

class CLibEntrySource : public CCommonDataSource
{
public:
    // The values are positions in the list that SetUpTree gives to SetImageList; keep both in the
    // same order.
    enum Image { kFolder, kPackage };

    using CCommonDataSource::CCommonDataSource;

    std::unique_ptr<IListDataSource> GetItem(int index) override
    {
        return std::make_unique<CLibEntrySource>(GetCurNode()->GetNode(index));
    }

    void GetCellData(const ListCell& cell, CellData& data) const override
    {
        CCommonDataSource::GetCellData(cell, data);
        if (cell.key == lib_key::kName)
            data.image = IsFolderEntry(*GetCurNode()) ? kFolder : kPackage;
    }

    bool SetCellText(const ListCell& cell, const CString& text) override
    {
        return cell.key == lib_key::kName && ReportFailure(RenameEntry(*GetCurNode(), text));
    }
};

} // namespace

/// A click on an element picks it; one beside all elements changes nothing.
class CUniLibDlg::CLibPreviewSetTool : public CTool
{
public:
    explicit CLibPreviewSetTool(CUniLibDlg& dialog) : m_dialog(dialog) {}

    void _OnDataButton(const ButtonEvent& event) override
    {
        if (!m_dialog.m_preview)
            return;
        // Hits that belong to no linked element are passed over; the first that does wins.
        for (const osgEarth::SceneHit& hit : event.viewPort.GetIntersectorList(event.point))
            if (KNode* element = m_dialog.m_preview->FindElement(hit.nodePath))
                return m_dialog.HighLight(element);
    }

    void _OnResetButton(const ButtonEvent&) override { m_dialog.HighLight(nullptr); }

private:
    CUniLibDlg& m_dialog;
};

CUniLibDlg::CUniLibDlg(const LibraryKind& kind)
    : CBaseDialog(u"universalLibrary"_s, kind.name), m_kind(kind), m_tree(new CTreeListCtrl(u"libraryTree"_s)),
      m_view(new COsgPreviewCtrl), m_loadFailure(new QLabel), m_properties(new CPropList(u"libraryProperties"_s))
{
    SetUpTree();
    SetUpPreview();
    connect(m_properties, &CPropList::PropertyChanged, this, &CUniLibDlg::OnPropertyEdited);

    m_tree->setMinimumWidth(200);
    m_properties->setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(
        new CSplitCtrl(Qt::Horizontal, m_tree, new CSplitCtrl(Qt::Horizontal, m_view, m_properties, 85), 15));

    setWindowFlag(Qt::WindowMaximizeButtonHint);
    ResizeOnScreen(*this, {1400, 800});
    setWindowState(Qt::WindowMaximized);
}

CUniLibDlg::~CUniLibDlg()
{
    // The tree is a child widget and outlives the members, so it must let go of the entries before
    // m_treeHolder is destroyed.
    m_tree->DeleteAllItem();
}

void CUniLibDlg::reject()
{
    if (!SaveGimIfModified())
        return;
    CSelToolManager::Instance().UninstallSelectTool();
    CBaseDialog::reject();
}

void CUniLibDlg::SetUpTree()
{
    ReportFailure(m_tree->LoadConfig(u"通用库目录配置.xml"_s, u"列配置"_s));
    m_tree->SetSingleSelect(true);
    m_tree->SetImageList({CDefImage::LoadIcon(u"folder-yellow"_s), CDefImage::LoadIcon(u"draw-cuboid"_s)});
    connect(m_tree, &CTreeListCtrl::RowSelected, this, &CUniLibDlg::OnTreeSelChanged);
    if (m_kind.isEditable)
        connect(m_tree, &CTreeListCtrl::RightClicked, this, &CUniLibDlg::OnTreeRClick);
    LoadTree();
}

void CUniLibDlg::SetUpPreview()
{
    m_view->setObjectName(u"libraryPreview"_s);
    m_view->SetManipulator(new CLibPreviewManipulator(*m_view));
    if (m_kind.highlightsPicks)
        m_view->SetCurTool(new CLibPreviewSetTool(*this));

    m_loadFailure->setObjectName(u"loadFailure"_s);
    // A reason may contain characters such as "<", which must not be read as markup.
    m_loadFailure->setTextFormat(Qt::PlainText);
    m_loadFailure->setAlignment(Qt::AlignCenter);
    m_loadFailure->setWordWrap(true);
    // The label covers the view, which would otherwise get no mouse events there.
    m_loadFailure->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(m_view))->addWidget(m_loadFailure);
}

void CUniLibDlg::LoadTree()
{
    m_treeHolder.RemoveAllNode();
    KNode* root = m_treeHolder.InsertNode(IResLibToolService::Find()->BuildLibTree(m_kind.Folder()));
    root->SetData(lib_key::kIsRoot, true);
    // The root's name is part of the path that Folder() gives, so renaming it would lose the
    // library.
    root->SetData(CCommonDataSource::ReadOnlyKey(lib_key::kName), true);
    m_tree->SetDataSource(std::make_unique<CLibEntrySource>(&m_treeHolder));
}

void CUniLibDlg::OnTreeSelChanged()
{
    const KNode* entry = m_tree->GetSelectedNode();
    if (!entry)
        return;
    if (entry != m_shownEntry) {
        if (!SaveGimIfModified()) {
            // Going back may raise the signal again; the entry then equals m_shownEntry, so
            // neither saving nor loading is repeated.
            m_tree->SetFocusItemByKey(m_shownEntry);
            return;
        }
        ClearPreview();
        if (!IsFolderEntry(*entry))
            LoadPreview(*entry);
    }
    ShowFirstElementProperties();
}

void CUniLibDlg::LoadPreview(const KNode& entry)
{
    const CString path = EntryPath(entry);
    toolkit::Result<std::unique_ptr<CLibPreview>> loaded = toolkit::Failure{};
    CProgressAgent::Run(u"正在解析模型，请稍后..."_s, [&] { loaded = CLibPreview::Load(m_kind, path); });

    // Set after a failure too, so that choosing the same package again keeps the message instead
    // of parsing it once more.
    m_shownEntry = &entry;
    m_loadFailure->setText(loaded.Reason());
    if (loaded) {
        m_preview = std::move(*loaded);
        m_view->ShowScene(m_preview->GetScene());
    }
}

void CUniLibDlg::ClearPreview()
{
    // List and view let go of the package's data before the preview that owns it is destroyed.
    m_properties->RemoveAll();
    m_view->ShowScene(nullptr);
    m_loadFailure->clear();
    m_preview.reset();
    m_shownEntry = nullptr;
}

void CUniLibDlg::HighLight(KNode* element)
{
    if (!m_preview)
        return;
    m_preview->HighLight(element);
    m_view->RequestRedraw();
    FillPropertyList(CGimBase(element), Access::ReadOnly);
}

void CUniLibDlg::ShowFirstElementProperties()
{
    // This comes first because HighLight also refills the list, read-only and without an element.
    HighLight(nullptr);
    if (m_preview)
        FillPropertyList(m_preview->GetItem().FindFirst(m_kind.firstTag),
                         m_kind.isEditable ? Access::Editable : Access::ReadOnly);
}

void CUniLibDlg::FillPropertyList(const CGimBase& element, Access access)
{
    m_properties->EndEdit();
    m_properties->RemoveAll();
    for (const auto& [name, rows] : GetPropertyGroups(element, SystemLevel::None))
        m_properties->AddGroup(name, rows, name == property_group::kProject ? access : Access::ReadOnly);
}

void CUniLibDlg::OnPropertyEdited(const CString& name, const CString& value)
{
    // Values can be edited only in a kind whose first element is the station, so that is the
    // element on show. The value changes the package in memory; the file follows in
    // SaveGimIfModified.
    m_preview->GetItem().FindFirst(gim_tag::kStation).GetFamNode()->SetValue(name, value);
    m_modified = true;
}

bool CUniLibDlg::SaveGimIfModified()
{
    // An editor still open has to deliver its value first, or the test below would miss it.
    m_properties->EndEdit();
    if (!m_modified)
        return true;
    // The path is read from the entry now, so the file is found even if it was renamed after
    // loading.
    const toolkit::Status saved = SaveGim(m_preview->GetItem().GetPackage(), EntryPath(*m_shownEntry));
    if (!saved && !AskYesNo(saved.Reason() + u"\n是否放弃对属性的修改？"_s))
        return false;
    m_modified = false;
    // After a yes the package in memory still holds the abandoned values; clearing the preview
    // makes the next choice load the file again.
    if (!saved)
        ClearPreview();
    return true;
}
