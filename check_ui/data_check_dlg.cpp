/*
 * Shows the findings for one chosen package, a tab for each kind of check. The constructor builds
 * the lists and the package choice, OnInitDialog turns them into tabs, and from then on each
 * change of tab or package goes through ShowCurrentTab, which gives the visible list a fresh data
 * source. The menus, the markers and the report button all read the current package from m_item
 * when they are used, so they follow the choice. Merged results are kept per package while the
 * dialog lives.
 */
#include "check_ui/data_check_dlg.h"

#include "check_engine/data_check_manage.h"
#include "check_ui/check_report_cmd.h"
#include "check_ui/check_ui_keys.h"
#include "check_ui/finding_menu.h"
#include "check_ui/sources/data_check_data_source.h"
#include "host/common_tools/controls/tab_container.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/window_placement.h"
#include "host/gis_view/high_light_manager.h"
#include "host/toolkit/paths.h"
#include "shared/listed_data_source.h"
#include "shared/solution_getters.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize kCollapsedSize(760, 560);
// These are stretch factors, not pixels: with the tree shown the main area gets 100 of 145 parts,
// about 69%, and with the tree hidden it gets the full width.
constexpr int kMainShare = 100;
constexpr int kTreeShare = 45;

const CString kHeaderTab = u"文件头信息"_s;
const CString kComplianceTab = u"模型合规性"_s;
const CString kCompletenessTab = u"模型完整性"_s;
const CString kColorTab = u"模型配色"_s;

} // namespace

CDataCheckDlg::CDataCheckDlg()
    : CBaseDialog(u"dataCheck"_s, u"数据检测"_s), m_tabs(new CTabContainer(u"modules"_s)),
      m_header(CreateModuleList(u"header"_s, kHeaderTab)),
      m_compliance(CreateModuleList(u"compliance"_s, kComplianceTab)),
      m_completeness(CreateModuleList(u"completeness"_s, kCompletenessTab)),
      m_stationColors(CreateModuleList(u"stationColors"_s, kColorTab)),
      m_projectTree(new CTreeListCtrl(u"projectTree"_s)), m_status(new QLabel)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    std::ignore = m_projectTree->LoadConfig(kPaneLayouts, u"项目结构"_s);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CreateMainArea(), kMainShare);
    layout->addWidget(m_projectTree, kTreeShare);
    m_projectTree->hide();
    resize(kCollapsedSize);

    // The header list gets no menu. The pointer `list` is captured by value because the loop
    // variable is gone when the signal arrives.
    for (CTreeListCtrl* list : {m_compliance, m_completeness, m_stationColors}) {
        connect(list, &CTreeListCtrl::RightClicked, this, [this, list](const QPoint& position) {
            ShowFindingMenu(FindingMenu::FilesOrGeometry, *list, *m_item, position);
        });
    }
    connect(m_completeness, &CTreeListCtrl::SelectionChanged, this,
            [this] { m_markers.Locate(m_completeness->GetSelectedNode(), *m_item); });
    connect(m_tabs, &CTabContainer::TabChanged, this, [this] {
        // The side pane is closed before the new tab is shown, so a pane opened for the tab being
        // left does not stay beside it.
        SetExpanded(false);
        ShowCurrentTab();
    });
}

// It stays hidden unless it becomes the page of a tab.
CTreeListCtrl* CDataCheckDlg::CreateModuleList(const CString& objectName, const CString& section)
{
    // The dialog is the parent from the start, so a list that never becomes a page, such as the
    // station colours of a line project, is still deleted with it.
    auto* list = new CTreeListCtrl(objectName, this);
    std::ignore = list->LoadConfig(kCheckLayoutFile, section);
    list->SetSingleSelect(false);
    list->hide();
    return list;
}

QWidget* CDataCheckDlg::CreateMainArea()
{
    m_status->setObjectName("status");
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);

    QPushButton* report =
        CreateButton(u"report"_s, u"生成检查报告"_s, [this] { CCheckReportCmd::CheckAndReport(m_item); });
    QPushButton* ok = CreateButton(u"ok"_s, u"确定"_s, [this] { reject(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(u"当前GIM："_s));
    top->addWidget(CreateGimChoice(), 1);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(report);
    bottom->addWidget(ok);

    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins({});
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);
    // By now the layouts have placed the button inside the dialog, which Qt looks up among its
    // parents to make it the one that Enter presses.
    ok->setDefault(true);
    return area;
}

QWidget* CDataCheckDlg::CreateGimChoice()
{
    const std::vector<IGim*> items = GetCurSolutionGimList();
    m_item = items.empty() ? nullptr : items.front();

    auto* choice = new QComboBox;
    choice->setObjectName("gim");
    for (const IGim* item : items)
        choice->addItem(toolkit::GetFileLogicName(item->GetPath()));
    // Connected only after the filling, because the first addItem already changes the current
    // index from -1 to 0. That signal would call ShowCurrentTab from within the constructor,
    // before any tab exists. The lambda holds its own copy of the list, in the order in which the
    // choice was filled.
    connect(choice, &QComboBox::currentIndexChanged, this, [this, items](int index) {
        m_item = items[size_t(index)];
        ShowCurrentTab();
    });
    return choice;
}

void CDataCheckDlg::OnInitDialog()
{
    // Without a package no tab is made and no results are asked for; the dialog stays empty.
    if (!m_item)
        return;
    // Read once, for the package selected at opening; the set of tabs and the kind of colour view
    // go by it.
    m_projectType = GetGimProjectType(m_item);
    // ShowCurrentTab casts the tab's position to Tab, so the order of insertion has to match that
    // enum. A package of no known type gets the first three tabs; the two that depend on the type
    // come last, so leaving them out does not shift the others.
    m_tabs->InsertItem(kHeaderTab, m_header);
    m_tabs->InsertItem(kComplianceTab, m_compliance);
    m_tabs->InsertItem(kCompletenessTab, m_completeness);
    if (m_projectType != GimRootType::None) {
        m_tabs->InsertItem(kColorTab, m_projectType == GimRootType::Line ? BuildColorTab() : m_stationColors);
        m_tabs->InsertItem(u"模型属性"_s, BuildAttributeTab());
    }
    ShowCurrentTab();
}

CMergedResults& CDataCheckDlg::GetResults()
{
    const KNode* root = CDataCheckManage::GetInstance().GetResultRoot(m_item);
    // The merging is done when a package is first shown; later calls find the entry and return the
    // same object.
    return m_results.try_emplace(m_item, root).first->second;
}

void CDataCheckDlg::ShowCurrentTab()
{
    // The views write a status only when they have something to say, so the text of the previous
    // tab or package has to go first.
    m_status->clear();
    switch (Tab(m_tabs->GetCurSel())) {
    case Tab::Header:
        return ShowModule(*m_header, CheckModuleType::Header, {});
    case Tab::Compliance:
        return ShowModule(*m_compliance, CheckModuleType::Compliance,
                          u"该工程的工程数据符合输变电工程三维设计模型交互规范的数据要求"_s);
    case Tab::Completeness:
        return ShowModule(*m_completeness, CheckModuleType::Completeness, u"该工程的模型文件完整,不存在缺失"_s);
    case Tab::Color:
        if (m_projectType == GimRootType::Line)
            return ShowColorView();
        return ShowModule(*m_stationColors, CheckModuleType::StationColor, u"该工程中所有模型的颜色均与规范保持一致"_s);
    case Tab::Attributes:
        return ShowAttributeView();
    }
}

void CDataCheckDlg::ShowModule(CTreeListCtrl& list, CheckModuleType type, const CString& allClearText)
{
    CheckModuleNode* module = GetResults().FindModule(type);
    // The source is replaced even when there is no module, so the list does not keep the rows of
    // the package shown before.
    list.SetDataSource(std::make_unique<CDataCheckDataSource>(module, &GetResults().GetLinks()));
    // A missing module means that the check was not made, an empty one that it found nothing; only
    // the latter may show the all-clear text. For the header that text is empty, so its status
    // stays blank.
    if (!module)
        SetStatus(kNotCheckedText);
    else if (module->GetNodeCount() == 0)
        SetStatus(allClearText);
}

void CDataCheckDlg::SetStatus(const CString& text)
{
    m_status->setText(text);
}

void CDataCheckDlg::SetExpanded(bool expand)
{
    ShowSidePane(*this, expand);
}

void CDataCheckDlg::done(int result)
{
    // Closing by the button or by the window frame ends in done, so the highlights and markers set
    // while browsing findings are removed here, before the base class finishes the dialog.
    GetHighLightManager().RestoreAll();
    m_markers.Clear();
    CBaseDialog::done(result);
}
