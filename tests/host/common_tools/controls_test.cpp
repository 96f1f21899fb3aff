#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/prop_list.h"
#include "host/common_tools/controls/still_under_clicks.h"
#include "host/common_tools/controls/tab_container.h"
#include "host/common_tools/controls/thumb_nail_control.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/common_tools/windows/window_placement.h"
#include "host/toolkit/path_config.h"

#include "tests/support/modal_answers.h"
#include "tests/support/testing.h"
#include "tests/support/user_input.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTextDocument>

using testing::ElementsAre;

namespace {

constexpr char kLayouts[] = R"(<Layouts>
  <Section name="树" tree="名称">
    <Column key="名称" width="160" edit="text"/>
    <Column key="选择" width="50" edit="check" align="center"/>
    <Column key="阶段" edit="choice"/>
    <Column key="操作" clickable="true"/>
  </Section>
  <Section name="表"> <Column key="序号"/> </Section>
  <Section name="编辑器">
    <Column key="数量" edit="number" decimals="1"/>
    <Column key="单位" edit="search" items="单位.xml"/>
    <Column key="日期" edit="date" format="yyyy年MM月dd日"/>
    <Column key="角度" edit="angle"/>
    <Column key="类别" edit="treechoice" items="单位.xml" several="true" separator="；"/>
  </Section>
</Layouts>)";

class TreeList : public testing::Test
{
protected:
    TreeList()
    {
        WriteTestFile(CPathConfig::GetLayoutFile("测试.xml"), kLayouts);
        EXPECT_TRUE(Succeeds(list.LoadConfig("测试.xml", "树")));
        Add(*Add(root, "甲"), "甲1");
        Add(root, "乙");
        list.SetDataSource(std::make_unique<CCommonDataSource>(&root));
        list.resize(500, 300);
        list.show();
        QObject::connect(&list, &CTreeListCtrl::SelectionChanged, [this] { log << "changed"; });
        QObject::connect(&list, &CTreeListCtrl::RowSelected, [this](const CString& key) { log << "selected" + key; });
        QObject::connect(&list, &CTreeListCtrl::CellClicked, [this](const CString& key) { log << "clicked" + key; });
        QObject::connect(&list, &CTreeListCtrl::RightClicked, [this] { log << "menu"; });
    }

    static KNode* Add(KNode& parent, const CString& name)
    {
        KNode* node = parent.InsertNode(KNode::kAppend, 0);
        node->SetData("名称", name);
        return node;
    }

    CString TakeLog() { return std::exchange(log, {}).join(' '); }

    KNode root;
    CTreeListCtrl list{"list"};
    QStringList log;
};

} // namespace

TEST_F(TreeList, EveryWayOfSelectingNotifies)
{
    ClickCell(list, 0, "名称");
    EXPECT_EQ(TakeLog(), "changed selected名称");
    ClickCell(list, 0, "操作");
    EXPECT_EQ(TakeLog(), "selected操作 clicked操作");
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(TakeLog(), "changed selected");
    EXPECT_EQ(list.GetSelectedNode()->GetText("名称"), "甲1");
    RightClickCell(list, 2, "操作");
    EXPECT_EQ(TakeLog(), "changed selected操作 menu");
    EXPECT_TRUE(list.SetFocusItemByCString("甲"));
    EXPECT_EQ(TakeLog(), "changed selected");
    EXPECT_FALSE(list.SetFocusItem(3));
}

// The rows moved between the two clicks: the second lands on a row that the first did not select.
TEST_F(TreeList, ADoubleClickEditsOnlyTheRowThatItsFirstClickSelected)
{
    const QPoint point = list.visualRect(list.GetCellIndex(1, "名称")).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    ASSERT_EQ(list.GetSelectedNode()->GetText("名称"), "甲1");
    list.collapse(list.GetCellIndex(0, "名称"));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(list.GetSelectedNode()->GetText("名称"), "乙");
    EXPECT_FALSE(list.indexWidget(list.GetCellIndex(1, "名称")));

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(list.indexWidget(list.GetCellIndex(1, "名称")));
    list.CancelEdit();

    // A handler of the first click may bind the list anew, which leaves the row that it selected where it was.
    QObject::connect(&list, &CTreeListCtrl::SelectionChanged, &list, [this] { list.UpdateList(); });
    const QPoint first = list.visualRect(list.GetCellIndex(0, "名称")).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, first);
    EXPECT_TRUE(list.indexWidget(list.GetCellIndex(0, "名称")));
}

// Lists of twenty rows whose sixth row is half shown at the bottom: the host's tree list, its property list and a
// plain table that acts on a double-click.
class HalfShownRow : public TreeList
{
protected:
    HalfShownRow()
    {
        for (int row = 0; row < 20; ++row)
            Add(root, CString::number(row));
        list.UpdateList();
        CPropList::Rows rows;
        for (int row = 0; row < 20; ++row)
            rows.emplace_back(CString::number(row), CString());
        properties.AddGroup("组", rows);
        table.setObjectName("table");
        for (int row = 0; row < 20; ++row) {
            table.insertRow(row);
            table.setItem(row, 0, new QTableWidgetItem(CString::number(row)));
        }
        KeepStillUnderClicks(table);
        for (QAbstractItemView* view : Views()) {
            view->show();
            const QRect place = view->visualRect(Sixth(*view));
            view->resize(500, view->height() - view->viewport()->height() + place.top() + place.height() / 2);
        }
    }

    std::vector<QAbstractItemView*> Views() { return {&list, &properties, &table}; }

    static QModelIndex Sixth(const QAbstractItemView& view)
    {
        const auto* tree = qobject_cast<const QTreeView*>(&view);
        QModelIndex sixth = view.model()->index(0, 0);
        for (int row = 0; row < 5; ++row)
            sixth = tree ? tree->indexBelow(sixth) : sixth.siblingAtRow(sixth.row() + 1);
        return sixth;
    }
    static QPoint BottomOfSixth(const QAbstractItemView& view)
    {
        return {view.visualRect(Sixth(view)).center().x(), view.viewport()->height() - 2};
    }
    /// The second press of a double-click, and then its release, which the double-click of the tests leaves out.
    static void DoubleClickAndRelease(const QAbstractItemView& view)
    {
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, BottomOfSixth(view));
        const QModelIndex sixth = Sixth(view);
        EXPECT_FALSE(view.viewport()->rect().contains(view.visualRect(sixth))) << "moved under the press";
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, BottomOfSixth(view));
    }
    static bool Shows(const QAbstractItemView& view, const QModelIndex& index)
    {
        return view.viewport()->rect().contains(view.visualRect(index));
    }

    CPropList properties{"properties"};
    QTableWidget table{0, 1};
};

// The next click at the same spot must hit the same row; a key that moves the selection still brings it into view.
TEST_F(HalfShownRow, AClickLeavesTheListWhereItIs)
{
    for (QAbstractItemView* view : Views()) {
        const QModelIndex sixth = Sixth(*view);
        const QRect place = view->visualRect(sixth);
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, BottomOfSixth(*view));
            QTest::qWait(QApplication::doubleClickInterval() + 200);
            EXPECT_EQ(view->currentIndex().siblingAtColumn(0), sixth) << view->objectName().toStdString() << click;
            EXPECT_EQ(view->visualRect(sixth).top(), place.top()) << view->objectName().toStdString() << click;
        }
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_TRUE(Shows(*view, view->currentIndex())) << view->objectName().toStdString();
    }
}

// Its editor would sit half outside the list. The row comes into view once the press is over, however the editor
// opened.
TEST_F(HalfShownRow, AnEditorBringsItsRowIntoView)
{
    properties.clear();
    CPropList::Rows rows;
    for (int row = 0; row < 20; ++row)
        rows.emplace_back(CString::number(row), CString());
    properties.AddGroup("组", rows, CPropList::Access::Editable);
    const struct
    {
        QAbstractItemView* view;
        bool byKey;
    } ways[] = {{&list, true}, {&list, false}, {&properties, true}, {&properties, false}};
    for (const auto& [view, byKey] : ways) {
        const CString name = view->objectName() + (byKey ? " F2" : " double-click");
        view->scrollToTop();
        const QModelIndex sixth = Sixth(*view);
        ASSERT_FALSE(Shows(*view, sixth)) << name;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, BottomOfSixth(*view));
        if (byKey)
            QTest::keyClick(view, Qt::Key_F2);
        else
            DoubleClickAndRelease(*view);
        const QModelIndex edited = view == &list ? sixth : sixth.siblingAtColumn(1);
        QWidget* editor = view->indexWidget(edited);
        ASSERT_TRUE(editor) << name;
        EXPECT_TRUE(Shows(*view, edited)) << name;
        EXPECT_TRUE(view->viewport()->rect().contains(editor->geometry())) << name;
        if (view == &list)
            list.CancelEdit();
        else
            QTest::keyClick(editor, Qt::Key_Escape);
    }
}

TEST_F(TreeList, UpdatingKeepsSelectionAndExpansionOverDeletedRows)
{
    Add(*root.GetNode(1), "乙1");
    Add(*Add(root, "丙"), "丙1");
    list.UpdateList();
    list.collapse(list.GetCellIndex(RowOf(list, "乙"), "名称"));
    list.SetFocusItemByCString("丙1");
    TakeLog();

    root.GetNode(0)->RemoveFromParent();
    list.UpdateList();
    EXPECT_THAT(ColumnTexts(list, "名称"), ElementsAre("乙", "丙", "丙1"));
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    EXPECT_EQ(TakeLog(), "");

    ASSERT_TRUE(Succeeds(list.LoadConfig("测试.xml", "表")));
    EXPECT_THAT(ColumnTexts(list, "序号"), ElementsAre("1", "2"));
    EXPECT_FALSE(list.LoadConfig("测试.xml", "没有"));
}

TEST_F(TreeList, AnEditPassesItsStages)
{
    KNode& node = *root.GetNode(0);
    const auto stage = [&](const CString& name) {
        return [&, name](CellEdit& edit) {
            edit.choices = {"初设", "施工图"};
            if (edit.newText == "store in " + name)
                node.SetData("名称", "stored");
            log << name + ':' + node.GetText(edit.cell.key);
            return edit.newText != "refuse in " + name;
        };
    };
    list.SetEditHandlers({stage("open"), stage("apply"), stage("end")});

    const struct
    {
        CString typed, stages, result;
    } cases[] = {
        {"新", "open:旧 apply:旧 end:新", "新"},
        {"refuse in apply", "open:旧 apply:旧 end:旧", "旧"},
        {"refuse in end", "open:旧 apply:旧 end:refuse in end", "旧"},
        {"store in apply", "open:旧 apply:stored end:stored", "stored"},
    };
    for (const auto& [typed, stages, result] : cases) {
        node.SetData("名称", "旧");
        EditCell(list, 0, "名称", typed);
        log = log.filter(":");
        EXPECT_EQ(TakeLog(), stages);
        EXPECT_EQ(node.GetText("名称"), result);
    }

    EditCell(list, 0, "阶段", "施工图");
    ClickCell(list, 0, "选择");
    EXPECT_EQ(node.GetText("阶段") + node.GetText("选择"), "施工图1");
    SaveScreenshot(list, "tree_list");
}

TEST_F(TreeList, EachEditorThatALayoutNamesTakesWhatItsKindAllows)
{
    WriteTestFile(
        CPathConfig::GetLayoutFile("单位.xml"),
        R"(<Items><Item Name="华北"><Item Name="北京院"/><Item Name="北方院"/></Item><Item Name="华东"/></Items>)");
    ASSERT_TRUE(Succeeds(list.LoadConfig("测试.xml", "编辑器")));
    KNode& node = *root.GetNode(0);
    node.SetData("日期", "2024年03月05日");
    list.UpdateList();
    const auto open = [&](const CString& column) {
        DoubleClickCell(list, 0, column);
        return list.indexWidget(list.GetCellIndex(0, column));
    };
    const auto typeInto = [&](const CString& column, const CString& keys) {
        QWidget* editor = open(column);
        if (!editor)
            return editor;
        auto* box = qobject_cast<QComboBox*>(editor);
        QWidget* field = box ? box->lineEdit() : editor;
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        for (const QChar key : keys) { // QTest types only ASCII
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
            QApplication::sendEvent(field, &press);
        }
        return editor;
    };
    const auto type = [&](const CString& column, const CString& keys) {
        if (!typeInto(column, keys))
            return CString("没有编辑器");
        list.EndEdit();
        return node.GetText(column);
    };

    EXPECT_EQ(type("数量", "1a2.34"), "12.3");
    // A search cell keeps what was typed, and takes a choice only when one is picked.
    EXPECT_EQ(type("单位", "北"), "北");
    EXPECT_EQ(type("单位", "华东"), "华东");
    auto* units = qobject_cast<QComboBox*>(typeInto("单位", "北"));
    ASSERT_TRUE(units);
    const QAbstractItemView* matches = units->completer()->popup();
    ASSERT_TRUE(matches->isVisible());
    const QModelIndex northern = matches->model()->index(1, 0);
    ASSERT_EQ(northern.data().toString(), "北方院");
    QTest::mouseClick(matches->viewport(), Qt::LeftButton, {}, matches->visualRect(northern).center());
    list.EndEdit();
    EXPECT_EQ(node.GetText("单位"), "北方院");
    const std::pair<const char*, const char*> angles[] = {
        {"30.5", "30°30′00″"}, {"-12 5 30", "-12°05′30″"}, {"12°61′", "-12°05′30″"}, {"甲", "-12°05′30″"}};
    for (const auto& [typed, stored] : angles)
        EXPECT_EQ(type("角度", typed), stored) << typed;

    auto* date = qobject_cast<QDateEdit*>(open("日期"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text(), "2024年03月05日");
    date->setDate({2025, 1, 2});
    list.EndEdit();
    EXPECT_EQ(node.GetText("日期"), "2025年01月02日");
    // The date that the editor shows for an empty cell, or one in another form, is not the user's.
    for (const char* text : {"", "2024.3.5"}) {
        for (const bool byEnter : {false, true}) {
            node.SetData("日期", text);
            list.UpdateList();
            date = qobject_cast<QDateEdit*>(open("日期"));
            ASSERT_TRUE(date);
            if (byEnter) {
                QTest::keyClick(date, Qt::Key_Return);
                QCoreApplication::processEvents(); // the list closes the editor after the key
            } else {
                ClickCell(list, 1, "数量");
            }
            EXPECT_FALSE(list.indexWidget(list.GetCellIndex(0, "日期")));
            EXPECT_EQ(node.GetText("日期"), text) << byEnter;
        }
    }
    // The date that the calendar offers is the user's once it is taken there, by Enter as by a click.
    node.SetData("日期", "");
    list.UpdateList();
    date = qobject_cast<QDateEdit*>(open("日期"));
    ASSERT_TRUE(date && date->calendarWidget());
    QTest::keyClick(date->calendarWidget()->findChild<QAbstractItemView*>(), Qt::Key_Return);
    list.EndEdit();
    EXPECT_EQ(node.GetText("日期"), QDate::currentDate().toString("yyyy年MM月dd日"));

    ClickCell(list, 0, "类别");
    auto* kinds = qobject_cast<QComboBox*>(list.indexWidget(list.GetCellIndex(0, "类别")));
    ASSERT_TRUE(kinds && kinds->view()->isVisible());
    for (const char* kind : {"北京院", "华东"}) {
        const QModelIndex item = kinds->model()->index(kinds->findText(kind), 0);
        QTest::mouseClick(kinds->view()->viewport(), Qt::LeftButton, {}, kinds->view()->visualRect(item).center());
    }
    EXPECT_TRUE(kinds->view()->isVisible());
    SaveScreenshot(*kinds->view(), "tree_choice");
    kinds->hidePopup();
    list.EndEdit();
    EXPECT_EQ(node.GetText("类别"), "北京院；华东");
}

TEST_F(TreeList, EnterAppliesOnceEvenWhenTheHandlerAsksAndRebinds)
{
    ModalAnswers user;
    list.activateWindow();
    list.SetEditHandlers({.aboutToApply = [](CellEdit&) { return AskYesNo("改名？"); },
                          .ended =
                              [&](CellEdit&) {
                                  list.SetDataSource(std::make_unique<CCommonDataSource>(&root));
                                  return true;
                              }});
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        if (key == Qt::Key_Return)
            user.ExpectQuestion("改名？", Answer::Yes);
        DoubleClickCell(list, 0, "名称");
        auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(list.GetCellIndex(0, "名称")));
        QTest::keyClicks(editor, "x");
        QTest::keyClick(editor, key);
        user.WaitUntilAnswered();
        EXPECT_EQ(root.GetNode(0)->GetText("名称"), key == Qt::Key_Return ? "x" : "甲");
    }
}

// Texts come from packages and users: markup in them is shown, not obeyed, and line breaks and blanks stay.
TEST_F(TreeList, ToolTipsShowTheirTextAsItStands)
{
    const CString text = "<b>乙</b>\n  二行";
    const auto shownAs = [](const QVariant& tip) {
        QTextDocument document;
        document.setHtml(tip.toString());
        return document.toPlainText();
    };
    root.GetNode(1)->SetData("名称", text);
    list.UpdateList();
    EXPECT_EQ(shownAs(list.GetCellIndex(RowOf(list, text), "名称").data(Qt::ToolTipRole)), text);

    CPropList properties("properties");
    properties.AddGroup("组", {{"名", text}});
    EXPECT_EQ(shownAs(properties.topLevelItem(0)->child(0)->data(1, Qt::ToolTipRole)), text);
}

TEST(TabContainer, SharesPagesAndHonoursARefusal)
{
    CTabContainer tabs("tabs");
    auto* shared = new QLabel("页");
    tabs.InsertItem("1", shared);
    tabs.InsertItem("2", shared);
    tabs.InsertItem("3", new QLabel);
    tabs.show();
    QList<int> changes;
    QObject::connect(&tabs, &CTabContainer::TabChanged, [&](int index) { changes << index; });
    tabs.SetChangeGuard([&] { return tabs.GetCurText() == "1"; });

    ClickTab(tabs, "2");
    ClickTab(tabs, "3");
    EXPECT_THAT(changes, ElementsAre(1));
    EXPECT_EQ(tabs.findChild<QTabBar*>()->currentIndex(), 1);
    EXPECT_TRUE(shared->isVisible());
}

TEST(Dialogs, ClosingDeletesModelessOnesUnlessOneRefuses)
{
    struct Guarded : CBaseDialog
    {
        using CBaseDialog::CBaseDialog;
        void reject() override
        {
            if (AskYesNo("关闭？"))
                CBaseDialog::reject();
        }
    };
    const QPointer<CBaseDialog> dialog = new Guarded("guarded", "标题");
    dialog->ShowModeless();

    ModalAnswers user;
    user.ExpectQuestion("关闭？", Answer::No);
    EXPECT_FALSE(CDlgMgrTool::CloseDialog());
    user.ExpectQuestion("关闭？", Answer::Yes);
    EXPECT_TRUE(CDlgMgrTool::CloseDialog());
    EXPECT_TRUE(dialog.isNull());
}

// The user widened the narrowed window to the screen, or maximised it: the side pane comes back within that width.
TEST(Dialogs, ASidePaneThatComesBackKeepsTheWindowOnTheScreen)
{
    for (const bool maximised : {false, true}) {
        QWidget window;
        auto* panes = new QHBoxLayout(&window);
        auto* pane = new QWidget;
        panes->addWidget(new QWidget, 3);
        panes->addWidget(pane, 2);
        window.resize(1000, 500);
        window.show();
        ShowSidePane(window, false);
        const QRect room = window.screen()->availableGeometry();
        if (maximised)
            window.showMaximized();
        else
            window.resize(room.width() - 8, 500);
        QTest::qWait(50);
        const int width = window.width();

        ShowSidePane(window, true);
        EXPECT_GT(pane->width(), width / 4) << maximised;
        QTest::qWait(50);
        EXPECT_EQ(window.width(), width) << maximised;
        EXPECT_LE(window.geometry().right(), room.right()) << maximised;
    }
}

// A dialog that placed itself, as one below the centre of the view does, appears with its whole frame on the screen,
// shrunk where the screen is too small for it.
TEST(Dialogs, AppearWithTheirFrameOnTheScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect places[] = {
        {room.left() + 300, room.bottom() - 399, 800, 400},            // its lower edge at the bottom of the screen
        {room.right() - 100, room.top() + 200, 600, 300},              // past the right edge
        {room.left() - 50, room.top() - 20, 600, 300},                 // past the upper left corner
        {room.left() + 10, room.top() + 10, 600, room.height() + 200}, // taller than the screen
    };
    for (int index = 0; const QRect& place : places) {
        const QPointer<CBaseDialog> dialog = new CBaseDialog("placed", "标题");
        dialog->setGeometry(place);
        dialog->ShowModeless();
        const QRect withFrame = dialog->geometry().adjusted(-4, -36, 4, 4); // a title bar and borders
        EXPECT_TRUE(room.contains(withFrame)) << "place " << index++;
        dialog->close();
    }
}

// A picture too large for the image reader to hold whole is read at the size of its tile; only what is no picture
// cannot be previewed.
TEST(Thumbnails, PreviewLargePicturesAtTheSizeOfTheTile)
{
    const CString folder = NewTestFolder();
    {
        QImage large(8000, 8000, QImage::Format_RGB888); // read whole, as 32-bit pixels, past 128 MB
        large.fill(Qt::darkGreen);
        ASSERT_TRUE(large.save(folder + "大.jpg", "JPG"));
    }
    QImage small(40, 20, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(folder + "小.png"));
    WriteTestFile(folder + "坏.jpg", "no picture");

    CThumbNailControl strip({120, 90});
    strip.SetPictures({folder + "大.jpg", folder + "小.png", folder + "坏.jpg"});
    const QList<QLabel*> tiles = strip.widget()->findChildren<QLabel*>();
    ASSERT_EQ(tiles.size(), 3);
    for (const auto& [index, previewed] : {std::pair{0, true}, {1, true}, {2, false}}) {
        EXPECT_EQ(!tiles[index]->pixmap().isNull(), previewed) << index;
        EXPECT_EQ(tiles[index]->text() == "无法预览", !previewed) << index;
    }
    EXPECT_LE(tiles[0]->pixmap().width(), 120);
}

TEST(Prompts, SavingAsksAboutTheNameWithItsExtension)
{
    const CString folder = NewTestFolder();
    WriteTestFile(folder + "备份.Tysjk", "old");
    ModalAnswers user;
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        user.ExpectFilePicker(folder + "备份");
        user.ExpectQuestion("备份.Tysjk", answer);
        EXPECT_EQ(PickFileToSave({.extension = ".Tysjk"}).value_or(""),
                  answer == Answer::Yes ? folder + "备份.Tysjk" : "");
    }
}

TEST(Prompts, SayWhereTheDocumentIsThatNoProgramOpens)
{
    const CString path = WriteTestFile(NewTestFolder() + "规范 1.docx", "");
    ModalAnswers user;
    const ModalAnswers::NoProgramToOpen none(user);
    user.ExpectMessage("未安装软件，请先安装软件再预览！\n" + path);
    PreviewDocument(path);
    user.ExpectMessage("无法打开：\n" + path);
    PreviewDocument(path, "无法打开：");
}

// The desktop's opener is there, and starts for any file; whether it finds a program is known only from its registry.
TEST(Prompts, ADocumentOpensOnlyWhereTheDesktopRegistersAProgramForItsType)
{
    const CString path = WriteTestFile(NewTestFolder() + "规范 1.docx", "");
    const CString desktop = NewTestFolder();
    const CString opened = desktop + "opened";
    ModalAnswers user;
    const ModalAnswers::NoProgramToOpen none(user);
    qputenv("PATH", desktop.toLocal8Bit());
    const auto writeProgram = [&](const CString& name, const QByteArray& body) {
        QFile::setPermissions(WriteTestFile(desktop + name, "#!/bin/sh\n" + body), QFile::ReadOwner | QFile::ExeOwner);
    };
    writeProgram("xdg-open", "printf '%s' \"$1\" > '" + opened.toLocal8Bit() + "'\n");

    writeProgram("xdg-mime", "[ \"$3\" = application/vnd.openxmlformats-officedocument.wordprocessingml.document ]\n");
    user.ExpectMessage("未安装软件，请先安装软件再预览！\n" + path);
    PreviewDocument(path);
    user.WaitUntilAnswered();
    EXPECT_FALSE(QFile::exists(opened));

    writeProgram("xdg-mime", "echo writer.desktop\n");
    EXPECT_TRUE(OpenDocument(path));
    EXPECT_TRUE(Eventually([&] {
        QFile file(opened);
        return file.open(QIODevice::ReadOnly) && file.readAll() == QUrl::fromLocalFile(path).toEncoded();
    }));
}

TEST(Prompts, PackageEntriesOpenInOurViewerAndDocumentsOnTheDesktop)
{
    const CString folder = NewTestFolder();
    ModalAnswers user;
    EXPECT_FALSE(OpenDocument(folder + "absent.pdf"));
    EXPECT_TRUE(OpenDocument(WriteTestFile(folder + "a; b#.pdf", "")));
    EXPECT_TRUE(OpenDocument(WriteTestFile(folder + "a.CBM", "NAME=\xB5\xE7\xC1\xA6")));
    EXPECT_THAT(user.OpenedDocuments(), ElementsAre(folder + "a; b#.pdf"));

    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto viewer = std::ranges::find(windows, u"textViewer"_s, &QWidget::objectName);
    ASSERT_NE(viewer, windows.end());
    EXPECT_EQ(Find(**viewer, "text").property("plainText").toString(), "NAME=电力");
    delete *viewer;
}
