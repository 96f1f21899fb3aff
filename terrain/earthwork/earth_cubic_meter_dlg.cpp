/*
 * Runs the earthwork dialog: it lists foundations, recomputes their quantities as cells are
 * edited, shows excavation pits in the 3D view and exports the table. Open fills the tree under
 * m_root through hooks of the derived class. m_elements links each row to its foundations and
 * m_pits links rows to their pits, so adding or removing a row must keep these in step with the
 * tree. ReleaseDialog takes the list, the special view and the pits down again.
 */
#include "terrain/earthwork/earth_cubic_meter_dlg.h"

#include "host/business/solution/project.h"
#include "host/business/solution/solution_tools.h"
#include "host/business/update_services.h"
#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/move_bar.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/high_light_manager.h"
#include "host/views/tools/operator_manager.h"
#include "shared/review_outputs.h"
#include "terrain/earthwork/excavation_pit.h"
#include "terrain/earthwork/quantities.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>

using namespace earthwork_key;

namespace {

// In dialog units, which follow the font: a quarter of the average width of its Latin letters and an eighth of its
// height.
constexpr QSize kDialogUnits(490, 252);
constexpr int kMarginUnits = 7;
constexpr int kButtonWidthUnits = 50;
constexpr int kButtonGapUnits = 21;
constexpr QSize kToolButtonSize(24, 24); // pixels
constexpr int kToolbarInset = 1;         // pixels above and below it
constexpr int kRoomForPit = 100;         // pixels, with the title bar
constexpr double kFoundationViewRange = 100;
constexpr double kPitViewRange = 40;

bool OnCellValidate(const CellEdit& edit)
{
    const CString text = edit.newText.trimmed();
    // Returning false refuses the edit; for unchanged text that happens without a message.
    if (text == edit.oldText)
        return false;
    const toolkit::Status valid = ValidateCell(edit.cell.key, text);
    if (!valid.Reason().isEmpty())
        ShowMessage(valid.Reason());
    return bool(valid);
}

void HighlightAndLocateFirst(const NodeList& nodes, double range)
{
    GetHighLightManager().Reset();
    GetHighLightManager().HighLight(nodes);
    // The camera goes to the first node only, so the list must not be empty.
    CGISCommonTool::LocateViewPtNoChangeAngle(CCoordConverter::WorldToWGS84(nodes.front()->getBound().center()), range);
}

QSize ToPixels(const QWidget& widget, const QSize& units)
{
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    const QFontMetricsF font(widget.font());
    const double averageWidth = font.horizontalAdvance(letters) / letters.size();
    // With letters 6 pixels wide on average and a font height of 16, 490 by 252 units become 735
    // by 504 pixels.
    return {qRound(units.width() * averageWidth / 4), qRound(units.height() * font.height() / 8)};
}

/// The middle of the view shows the selected foundation, so on a low screen the dialog shrinks, in both directions.
void PlaceBelowViewCentre(QWidget& dialog)
{
    IOsgViewPort* viewPort = CGISCommonTool::GetActiveViewPort();
    if (!viewPort)
        return;
    const QWidget& view = *viewPort->GetWindow();
    const QRect frame = view.window()->geometry();
    // The pixels between the centre of the view and the bottom of the main window, less the strip
    // kept free for the pit.
    const int room = frame.bottom() - view.mapToGlobal(view.rect().center()).y() - kRoomForPit;
    const QSize usual = ToPixels(dialog, kDialogUnits);
    // One factor for both directions, at most 1. A usual size of 735 by 504 in a frame 1920 wide
    // with room for 378 gives 0.75, so about 551 by 378.
    const double share = std::min({1.0, double(frame.width()) / usual.width(), double(room) / usual.height()});
    // The minimum size wins over the available room, which also covers a room that is tiny or
    // negative.
    const QSize size = (usual * share).expandedTo(dialog.minimumSizeHint());
    dialog.setGeometry({{frame.center().x() - size.width() / 2, frame.bottom() - size.height()}, size});
}

/// Its row is as high as the toolbar beside it, while the bar keeps its usual height in the middle of the row.
class CToolbarRowScrollBar : public QScrollBar
{
public:
    explicit CToolbarRowScrollBar(int rowHeight) : QScrollBar(Qt::Horizontal), m_rowHeight(rowHeight)
    {
        // Asks the base class on purpose: the override below returns the height of the row, which
        // would lift the cap.
        setMaximumHeight(QScrollBar::sizeHint().height());
    }

    QSize sizeHint() const override { return {QScrollBar::sizeHint().width(), m_rowHeight}; }

private:
    int m_rowHeight;
};

// The toolbar keeps the bottom-right corner of the list, in the row of the horizontal scroll bar, which ends before
// it. So the rows and the vertical scroll bar end above it, and it covers no cell and no arrow. The row is always
// there, since the toolbar is.
void PlaceToolbarBesideScrollBar(CTreeListCtrl& list, QWidget& toolbar)
{
    auto* bar = new CToolbarRowScrollBar(toolbar.sizeHint().height() + 2 * kToolbarInset);
    list.setHorizontalScrollBar(bar);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    toolbar.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    list.addScrollBarWidget(&toolbar, Qt::AlignRight);
    // Comes after setHorizontalScrollBar, which places the bar in the container whose layout is
    // changed here.
    bar->parentWidget()->layout()->setAlignment(bar, Qt::AlignVCenter);
}

PitShape PitShapeOf(const KNode& row)
{
    // Working face and computed depth are stored in millimetres and the pit is built in metres, so
    // 300 becomes 0.3. The slope is passed on unchanged.
    return {.workingFace = GetNumber(row, kWorkingFace) / kMillimetresPerMetre,
            .depth = row.GetData(kComputedDepth).ToDouble() / kMillimetresPerMetre,
            .slope = GetNumber(row, kSlope)};
}

} // namespace

CEarthCubicMeterDlg::CEarthCubicMeterDlg(const CProject& project, const CString& title)
    : CBaseDialog(u"earthwork"_s, title), m_project(project), m_list(new CTreeListCtrl(u"foundations"_s)),
      m_statistics(CreateButton(u"statistics"_s, u"统计"_s, [this] { BuildPits(); })),
      m_export(CreateButton(u"export"_s, u"汇总导出"_s, [this] { ExportXlsx(); }))
{
    ReportFailure(m_list->LoadConfig(title + u"界面配置.xml"_s, u"土石方"_s));
    m_list->SetEditHandlers({.aboutToApply = OnCellValidate, .ended = [this](const CellEdit& edit) {
                                 OnCellChanged(edit);
                                 return true;
                             }});
    connect(m_list, &CTreeListCtrl::SelectionChanged, this, &CEarthCubicMeterDlg::OnRowSelected);

    const QSize margin = ToPixels(*this, {kMarginUnits, kMarginUnits});
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(ToPixels(*this, {kButtonGapUnits, 0}).width());
    buttons->addStretch();
    for (QPushButton* button : {m_statistics, m_export}) {
        button->setFixedWidth(ToPixels(*this, {kButtonWidthUnits, 0}).width());
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    layout->setSpacing(margin.height());
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    // CreateToolbar also sets m_delete and m_locate, which UpdateButtonState uses, so it has to
    // run before the list is first filled.
    PlaceToolbarBesideScrollBar(*m_list, *CreateToolbar());
}

QWidget* CEarthCubicMeterDlg::CreateToolbar()
{
    // Reading the images with value() gives an empty icon for an index that the list does not
    // have.
    const QList<QIcon> images = CDefImage::LoadImageList(u"Earthwork16.bmp"_s);
    auto* bar = new CMoveBar(Qt::ToolButtonIconOnly);
    bar->AddButton(u"pick"_s, images.value(0), u"拾取"_s, [this] { OnPickButton(); })
        ->setToolTip(u"拾取：在三维视图中左键选择基础，右键确认"_s);
    m_delete = bar->AddButton(u"delete"_s, images.value(1), u"删除"_s, [this] { OnDeleteRow(); });
    m_locate = bar->AddButton(u"locate"_s, images.value(2), u"定位基坑"_s, [this] { OnLocatePit(); });
    bar->SetButtonSize(kToolButtonSize);
    return bar;
}

// The rows are collected here and not in the constructor, because the hooks are virtual and would
// not reach the derived class from there.
void CEarthCubicMeterDlg::Open()
{
    EnterPickView();
    CollectFoundationRows();
    RefreshList(0);
    PlaceBelowViewCentre(*this);
    ShowModeless();
}

void CEarthCubicMeterDlg::ReleaseDialog()
{
    // The open editor is closed before the rows under it go away. The special view is left before
    // the pits are removed, so the substation dialog has no clip view to update for each pit.
    m_list->CancelEdit();
    m_list->DeleteAllItem();
    LeavePickView();
    RemovePits();
}

// Gives null when the model of the element cannot be measured. When FillRow returns false, the row
// still comes back, but without plan size, key update or quantities.
std::unique_ptr<BnsNode> CEarthCubicMeterDlg::BuildRow(KNode* element) const
{
    const std::optional<osg::BoundingBox> model = MeasureModel(element);
    if (!model)
        return nullptr;
    auto row = std::make_unique<BnsNode>(element);
    if (FillRow(*row, *model)) {
        SetPlanSize(*row, *model);
        UpdateRow(*row);
    }
    return row;
}

void CEarthCubicMeterDlg::UpdateRow(KNode& row) const
{
    // Key and computed depth are renewed before the quantities, so all three follow the cells as
    // they are now.
    UpdateRowKey(row);
    UpdateComputedDepth(row);
    RecomputeQuantities(row);
}

// Groups equal foundations: the first of a key creates the row and later ones only raise its
// count. Three foundations with one key give a single row whose count goes 1, 2, 3, with the
// quantities recomputed each time.
void CEarthCubicMeterDlg::CollectFoundationRows()
{
    QHash<CString, KNode*> rowByKey;
    for (KNode* element : CollectFoundations()) {
        std::unique_ptr<BnsNode> built = BuildRow(element);
        if (!built)
            continue;
        // Of foundations without attributes, nobody knows whether they are equal.
        const bool hasValues = built->HasData(kKey);
        // A reference to the slot in the hash, so the assignment below also registers the new row.
        // Rows without a key share the slot of the empty text, but hasValues keeps them from being
        // merged.
        KNode*& row = rowByKey[built->GetText(kKey)];
        if (!row || !hasValues)
            row = m_root.InsertNode(std::move(built));
        m_elements[row].push_back(element);
        if (hasValues) {
            SetNumber(*row, kCount, double(m_elements[row].size()));
            RecomputeQuantities(*row);
        }
    }
}

void CEarthCubicMeterDlg::AddFoundationRow(KNode* element)
{
    // An element that has no measurable model adds nothing. Otherwise it gets a row of its own at
    // the end, even if an equal one is listed, and the focus moves there.
    if (std::unique_ptr<BnsNode> row = BuildRow(element)) {
        m_elements[m_root.InsertNode(std::move(row))] = {element};
        RefreshList(m_root.GetNodeCount() - 1);
    }
}

void CEarthCubicMeterDlg::RefreshList(int focusedRow)
{
    m_list->SetDataSource(std::make_unique<CCommonDataSource>(&m_root));
    // Deleting the last of three rows passes index 2 with two rows left, so the focus returns to
    // the first.
    m_list->SetFocusItem(focusedRow < m_root.GetNodeCount() ? focusedRow : 0);
    UpdateButtonState();
}

void CEarthCubicMeterDlg::UpdateButtonState()
{
    // all_of is true for an empty list, so the count is tested as well. One incomplete row blocks
    // both statistics and export.
    const bool complete = m_root.GetNodeCount() > 0 &&
                          std::ranges::all_of(m_root.GetNodeList(), [](const KNode* row) { return IsComplete(*row); });
    m_statistics->setEnabled(complete);
    m_export->setEnabled(complete);
    // OnDeleteRow uses the selected row without testing it and relies on this button being
    // disabled when there is none.
    m_delete->setEnabled(m_list->GetSelectedNode());
    m_locate->setEnabled(m_list->GetSelectedNode());
}

void CEarthCubicMeterDlg::OnCellChanged(const CellEdit& edit)
{
    if (!edit.applied)
        return;
    // The cast holds because RefreshList installs a CCommonDataSource; another kind of source
    // there would break it.
    KNode& row = *static_cast<CCommonDataSource&>(edit.row).GetCurNode();
    row.SetData(edit.cell.key, edit.newText.trimmed());
    // Rounded before UpdateRow, so key and quantities use the value that the cell shows: 0.333
    // counts as 0.33.
    if (edit.cell.key == kSlope)
        SetNumber(row, kSlope, FloatRound(GetNumber(row, kSlope), 2));
    // The key may change here, but rows are not regrouped, and pits in the view keep their shape
    // until BuildPits runs again.
    UpdateRow(row);
    m_list->RedrawCells();
    UpdateButtonState();
}

void CEarthCubicMeterDlg::OnRowSelected()
{
    UpdateButtonState();
    // at() needs an entry for the row, so whatever inserts a row into the tree must fill
    // m_elements too.
    if (const KNode* row = m_list->GetSelectedNode())
        HighlightAndLocateFirst(CGimCommonTools::GetModelNodeByGimNode(m_elements.at(row)), kFoundationViewRange);
}

void CEarthCubicMeterDlg::OnPickButton()
{
    COperatorManager::GetInst().ShowPrompt(u"请拾取基础模型："_s);
    GetHighLightManager().Reset();
}

void CEarthCubicMeterDlg::OnDeleteRow()
{
    m_list->CancelEdit();
    KNode* row = m_list->GetSelectedNode();
    // Read before the row leaves its parent, since the index is its place there.
    const int index = row->GetIndex();
    // Pit and element entries are looked up by the row's address, so they go while the row still
    // exists.
    RemoveRowPit(row);
    m_elements.erase(row);
    // Keeps the row alive to the end of the function, because the list still refers to it until
    // RefreshList installs a new source.
    const std::unique_ptr<KNode> removed = row->RemoveFromParent();
    GetHighLightManager().Reset();
    RefreshList(index);
}

void CEarthCubicMeterDlg::OnLocatePit()
{
    // A row has no pit before the statistics have run or when none could be made; then nothing
    // happens.
    if (const auto found = m_pits.find(m_list->GetSelectedNode()); found != m_pits.end())
        HighlightAndLocateFirst({found->second}, kPitViewRange);
}

void CEarthCubicMeterDlg::BuildPits()
{
    // Old pits go first, so edited dimensions take effect and no pit appears twice.
    RemovePits();
    // Rows with the same foundation and the same pit key share one pit, as when a listed
    // foundation is picked again. With different dimensions, each row gets its own.
    std::map<std::pair<const KNode*, CString>, osg::ref_ptr<osg::Node>> built;
    for (KNode* row : m_root.GetNodeList()) {
        // A row that stands for several equal foundations gets a pit only at the element it was
        // built from.
        const KNode* element = BnsNode::ObjectOf(row);
        osg::ref_ptr<osg::Node>& pit = built[{element, BuildPitKey(*row)}];
        // The slot stays null when MakePit gives nothing; such a row gets no entry in m_pits.
        if (!pit && (pit = MakePit(element, PitShapeOf(*row)))) {
            CGisUpdateNodeTool::AddToModel(pit);
            AddPitToView(pit);
        }
        if (pit)
            m_pits[row] = pit;
    }
}

void CEarthCubicMeterDlg::RemoveRowPit(const KNode* row)
{
    // Taking the entry out first means that the count sees only other rows. If two rows share a
    // pit, removing the first leaves it in the view and removing the second takes it out.
    const auto entry = m_pits.extract(row);
    if (!entry || std::ranges::count(m_pits | std::views::values, entry.mapped()) > 0)
        return;
    GetHighLightManager().RemoveHighLight({entry.mapped()});
    RemovePitFromView(entry.mapped());
    CGisUpdateNodeTool::DeleteFromModel(entry.mapped());
}

void CEarthCubicMeterDlg::RemovePits()
{
    // Each call extracts one entry, so the loop ends, and a shared pit disappears with its last
    // row.
    while (!m_pits.empty())
        RemoveRowPit(m_pits.begin()->first);
}

void CEarthCubicMeterDlg::ExportXlsx()
{
    const CString path =
        m_project.GetFolder() + review_output::kAttachmentFolder + m_project.GetName() + u"基础土方量.xlsx"_s;
    // The hint about a file in use is added only when a file exists at the path; otherwise the
    // reason stands alone.
    if (const toolkit::Status written = WriteEarthworkSheet(path, m_root, GetExportColumns()); !written)
        return ShowMessage((QFileInfo::exists(path) ? u"文件被占用，请先关闭文件后进行导出！\n"_s : CString()) +
                           written.Reason());
    CallService(&IUpdateFileManager::RefreshFileManager);
    ShowMessage(review_output::kSeeAttachments);
}
