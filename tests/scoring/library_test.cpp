// The scoring libraries: their files, and the window in which they are kept.
#include "tests/scoring/score_fixture.h"

#include "host/common_tools/controls/tab_container.h"
#include "host/toolkit/xml_document.h"
#include "records/faq/faq_library.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/window_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>

using enum ScoreLibrary;

namespace {

// Drives the libraries of templates and rules at two levels. The first tests write XML files and
// archives, call the store directly and compare the catalogues and files that result; Reload
// replaces what is in memory, so a save followed by a reload shows what survives on disk. The
// later tests open the library window through its command and work it as a user would. There, an
// expected message, question, file choice or dialog is announced to the driver before the action
// that raises it.
const CString kStandard = "三维智能评分模板";
// Works as a switch: run while the window is visible it hides it, and run again it shows it. Tests
// that need the window back first check whether it is hidden.
const CString kCommand = "CMD_IntelligentReviewLib";

// Each archive gets a new folder, so several archives in one test may bear the same name with
// different contents. That matters because an import takes the catalogue's name from the archive.
CString WriteZip(const CString& name, const std::vector<toolkit::ArchiveEntry>& entries)
{
    return WriteTestFile(NewTestFolder() + name, *toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, entries));
}

// Names without the folder, in QDir's default order by name, so that most tests can compare them
// in sequence.
QStringList FilesOf(ScoreLibrary kind)
{
    return QDir(Store().GetFolder(kind)).entryList(QDir::Files);
}

TEST(ScoreLibrary, LoadsLevelsAndDropsStoredAddresses)
{
    // The file holds a path as its stored name, a number where the sub tree is kept in memory, and
    // items marked only by Level beside a plain node.
    WriteTestFile(Store().GetFolder(Templates) + "A.xml", R"(<Document><Node>
        <Data key="CataLog" value="../../外面"/> <Data key="子根节点" value="140737488355328"/>
        <Node tag="2"/> <Node tag="11"><Data key="Level" value="1"/></Node> <Node><Data key="Level" value="2"/></Node>
        </Node></Document>)");
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    // The second reload reads what was saved, so the expectations below cover both the loading and
    // the written form.
    ASSERT_TRUE(Succeeds(Store().SaveFolder(Templates)));
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));

    // The catalogue is called A after its file; the stored "../../外面" is ignored. The second
    // column is 1 for the standard catalogue and 0 for the user's.
    ASSERT_THAT(TextsOf(Store().GetRoot(Templates), {"CataLog", "标准库"}), ElementsAre(kStandard + " 1", "A 0"));
    const KNode* catalog = Store().GetRoot(Templates).GetNode(1);
    EXPECT_FALSE(catalog->HasData("子根节点"));
    // Only the plain node stays a direct child. The nodes with a level move into the sub tree,
    // where just node 11 stands at the top; the one with level 2 is not placed beside it.
    EXPECT_THAT(catalog->GetAllNode(), ElementsAre(catalog->FindSubNode(2)));
    EXPECT_THAT(GetSubRoot(catalog)->GetAllNode(), ElementsAre(GetSubRoot(catalog)->FindSubNode(11)));
}

TEST(ScoreLibrary, BuildsEveryCatalogueOfAFileAndLeavesOutItsNotes)
{
    WriteTestFile(Store().GetFolder(Templates) + "A.xml", R"(<Document>
        <Node><Node tag="2"><Node tag="11"><Data key="Level" value="1"/></Node>
                            <Node tag="40"><Data key="Level" value="1"/></Node></Node></Node>
        <Node><Data key="CataLog" value="B"/></Node> <Node><Data key="CataLog" value="A"/></Node>
        </Document>)");
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    // The first catalogue takes the file's name and B keeps its own. The third asks for A, which
    // is taken, and so is numbered by its place in the file: A（3）.
    ASSERT_THAT(CatalogNames(Templates), ElementsAre(kStandard, "A", "B", "A（3）"));
    const KNode* items = GetSubRoot(Store().GetRoot(Templates).GetNode(1)->GetNode(0));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->GetData("Level").ToInt(), 1);
    // A note is not removed from the tree: it is the row whose Display is 0, while the ordinary
    // item has no such value.
    EXPECT_THAT(TextsOf(*items, {"Display"}), ElementsAre("", "0"));

    ASSERT_TRUE(Succeeds(Store().SaveFolder(Templates)));
    // Three catalogues came from one file, and each is written to a file of its own.
    EXPECT_THAT(FilesOf(Templates), testing::UnorderedElementsAre(kStandard + ".xml", "A.xml", "B.xml", "A（3）.xml"));
}

/// Each catalogue's flattened form, by its name and standing.
std::map<CString, QByteArray> CatalogContents()
{
    // The key is the name and standing in one text, such as "A 0", so a catalogue that lost its
    // standing would show up as a different key.
    std::map<CString, QByteArray> contents;
    for (const KNode* catalog : Store().GetRoot(Templates).GetNodeList()) {
        toolkit::CXmlDocument document;
        // Sub trees hang beside the ordinary children, so the copy that takes them in is what
        // makes the bytes cover the items as well.
        DeepCopyWithSubRoots(*catalog)->SaveToXmlElm(*document.GetRoot());
        contents[TextsOf(*catalog->GetParent(), {"CataLog", "标准库"})[catalog->GetIndex()]] = document.ToBytes();
    }
    return contents;
}

// A later catalogue of a file may bear the name of another file, the standard one, or that of a later standard
// catalogue; none may cost a catalogue, and the standard file's later catalogues stay standard and keep their names.
TEST(ScoreLibrary, SavingKeepsEveryCatalogueWithItsStanding)
{
    const CString folder = Store().GetFolder(Templates);
    // Every catalogue in the three files holds a node with a different tag, so two catalogues that
    // changed places would be noticed by their contents.
    WriteTestFile(folder + kStandard + ".xml", R"(<Document>
        <Node><Node tag="2"/></Node> <Node><Data key="CataLog" value="附加"/><Node tag="3"/></Node></Document>)");
    WriteTestFile(folder + "A.xml", R"(<Document>
        <Node><Node tag="4"/></Node> <Node><Data key="CataLog" value="B"/><Node tag="5"/></Node>
        <Node><Data key="CataLog" value="三维智能评分模板"/><Node tag="6"/></Node>
        <Node><Data key="CataLog" value="附加"/><Node tag="8"/></Node></Document>)");
    WriteTestFile(folder + "B.xml", R"(<Document><Node><Node tag="7"/></Node></Document>)");

    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    const std::map<CString, QByteArray> loaded = CatalogContents();
    QStringList names;
    for (const auto& [name, content] : loaded)
        names.append(name);
    // B, the standard name and 附加 are all in use elsewhere, so the later catalogues of A.xml
    // become A（2）, A（3） and A（4）. The names come sorted because they are the keys of the map.
    EXPECT_THAT(names, ElementsAre("A 0", "A（2） 0", "A（3） 0", "A（4） 0", "B 0", kStandard + " 1", "附加 1"));
    // The second round saves what the first one wrote, which shows that the names given on loading
    // do not shift again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Succeeds(Store().SaveFolder(Templates)));
        ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
        EXPECT_EQ(CatalogContents(), loaded) << round;
        EXPECT_THAT(CatalogNames(Templates).first(2), ElementsAre(kStandard, "附加"));
    }
}

TEST(ScoreLibrary, SavingKeepsTheFilesThatDidNotLoad)
{
    const CString damaged = WriteTestFile(Store().GetFolder(Templates) + "损坏.xml", "<Document>");
    // The reload reports the damaged file by name, and the save that follows must neither
    // overwrite nor delete it.
    EXPECT_TRUE(Store().Reload(Templates).Reason().contains("损坏.xml"));
    ASSERT_TRUE(Succeeds(Store().SaveFolder(Templates)));
    EXPECT_EQ(ReadTestFile(damaged), "<Document>");

    WriteTestFile(Store().GetFolder(Rules) + "三维智能评审规则.xml", "<Document>");
    EXPECT_FALSE(Store().Reload(Rules));
    ASSERT_TRUE(Succeeds(Store().SaveFolder(Rules)));
    // The rules are kept under a fixed file name, so here the unreadable bytes move to a .bak
    // file. With no such file, value(0) gives an empty name instead of reading past the list.
    EXPECT_EQ(ReadTestFile(Store().GetFolder(Rules) + FilesOf(Rules).filter(".bak").value(0)), "<Document>");

    // A catalogue's name becomes a file name, so one that leads out of the folder makes the save
    // fail, and the folder keeps the files it had.
    AddNode(Store().GetRoot(Templates), 0, {{"CataLog", "../外面"}});
    EXPECT_FALSE(Store().SaveFolder(Templates));
    EXPECT_THAT(FilesOf(Templates), ElementsAre(kStandard + ".xml", "损坏.xml"));
}

// A later catalogue is numbered after its file, without reading the file's name as a pattern, and never gets a name
// that no file can bear: the next save would fail, and every one after it. Nor may an export give such a name.
TEST(ScoreLibrary, NamesFromFilesAlwaysNameFilesAgain)
{
    const CString folder = Store().GetFolder(Templates);
    const CString longName = CString(80, u'长');
    // QString::arg would take the "%1" in this name for a place to fill in, and the numbered names
    // would come out wrong.
    WriteTestFile(folder + "a%1.xml", "<Document><Node/><Node/><Node/></Document>");
    // The second catalogue's own name has 100 characters, 300 bytes in UTF-8, more than the 255
    // bytes that common file systems allow for a name. It is therefore numbered after its file
    // like the nameless ones.
    WriteTestFile(folder + longName + ".xml", "<Document><Node/><Node><Data key=\"CataLog\" value=\"" +
                                                  CString(100, u'名').toUtf8() + "\"/></Node><Node/></Document>");
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    const QStringList names = CatalogNames(Templates);
    // The standard catalogue and three from each of the two files make 7.
    ASSERT_EQ(names.size(), 7);
    EXPECT_THAT(names.first(5), ElementsAre(kStandard, "a%1", "a%1（2）", "a%1（3）", longName));
    // The file's name is shortened to make room, but at least 60 of its characters stay. Entry 5
    // is the second catalogue of its file and entry 6 the third, hence the 3 taken off.
    for (const int later : {5, 6})
        EXPECT_TRUE(names[later].startsWith(CString(60, u'长')) && names[later].endsWith(u"（%1）"_s.arg(later - 3)))
            << names[later];

    ASSERT_TRUE(Succeeds(Store().SaveFolder(Templates)));
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    EXPECT_EQ(CatalogNames(Templates), names);

    // The archive's name would become the catalogue's name on import, so the same length is
    // refused on both sides, and no file may be left behind.
    const CString archive = NewTestFolder() + CString(75, u'长') + ".qrtlznpf";
    const toolkit::Status exported = Store().ExportArchive(archive, Templates, *Store().GetRoot(Templates).GetNode(1));
    EXPECT_TRUE(!exported && exported.Reason().contains("过长")) << exported.Reason();
    EXPECT_FALSE(QFileInfo::exists(archive));
}

TEST(ScoreLibrary, ARefusedImportChangesNothing)
{
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    const QByteArray sound = "<Document><Node/></Document>";
    // Agrees to the clearing of the library, so an import that cleared first and failed afterwards
    // would lose 甲 and be noticed.
    const auto import = [](const CString& path) { return Store().ImportArchive(path, Templates, [] { return true; }); };
    // The extension is accepted in capitals, and the catalogue is called 甲 after the archive, not
    // after the a.xml inside it.
    ASSERT_TRUE(Succeeds(import(WriteZip("甲.QRTLZNPF", {{"a.xml", sound}}))));

    // One good file does not rescue an archive that also holds a broken one. "...qrtlznpf" is the
    // extension after the name "..", which cannot name a file. An empty reason is contained in any
    // text, so those rows only ask that the import fail.
    const std::pair<CString, CString> refusals[] = {
        {WriteZip("乙.zip", {{"a.xml", sound}}), "文件格式不正确！"},
        {NewTestFolder() + "乙.qrtlznpf", "文件已占用！"},
        {WriteZip("乙.qrtlznpf", {{"a.txt", sound}}), "文件为空！"},
        {WriteZip("乙.qrtlznpf", {{"a.xml", sound}, {"b.xml", "<Doc"}}), "文件格式不正确！"},
        {WriteZip("乙.qrtlznpf", {{"a.xml", sound}, {"b.xml", sound}}), "导入重名文件"},
        {WriteZip(kStandard + ".qrtlznpf", {{"a.xml", sound}}), "导入重名文件"},
        {WriteZip("...qrtlznpf", {{"a.xml", sound}}), "不能用作模板库名称"},
        {WriteZip(CString(75, u'长') + ".qrtlznpf", {{"a.xml", sound}}), "过长"},
        {WriteZip("乙.qrtlznpf", {{"../a.xml", sound}}), ""},
        {WriteTestFile(NewTestFolder() + "乙.qrtlznpf", "PK\3\4 damaged"), ""},
    };
    for (const auto& [path, reason] : refusals) {
        const toolkit::Status imported = import(path);
        EXPECT_TRUE(!imported && imported.Reason().contains(reason)) << path << ' ' << imported.Reason();
        // Checked after each refusal, so the first import that leaves something behind is the one
        // reported.
        EXPECT_THAT(CatalogNames(Templates), ElementsAre(kStandard, "甲"));
    }
}

// The standard file may be missing or damaged; the name stays its own, or the next start would take the import for it.
TEST(ScoreLibrary, AnImportLeavesTheStandardNameFree)
{
    // With its file gone, the standard catalogue is not in the list either, so a comparison with
    // the loaded names alone would not protect its name.
    ASSERT_TRUE(QFile::remove(Store().GetFolder(Templates) + kStandard + ".xml"));
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    const auto import = [](const CString& path) {
        return Store().ImportArchive(path, Templates, [] { return false; });
    };
    const QByteArray named =
        "<Document><Node/><Node><Data key=\"CataLog\" value=\"" + kStandard.toUtf8() + "\"/></Node></Document>";
    EXPECT_TRUE(import(WriteZip(kStandard + ".qrtlznpf", {{"a.xml", "<Document><Node/></Document>"}}))
                    .Reason()
                    .contains("导入重名文件"));
    // Inside an archive the standard name is no ground for refusal: the second catalogue is simply
    // numbered after the archive and becomes 甲（2）.
    ASSERT_TRUE(Succeeds(import(WriteZip("甲.qrtlznpf", {{"a.xml", named}}))));

    ASSERT_TRUE(Succeeds(Store().SaveFolder(Templates)));
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    EXPECT_THAT(TextsOf(Store().GetRoot(Templates), {"CataLog", "标准库"}), ElementsAre("甲 0", "甲（2） 0"));
}

// The standard file may hold several templates, and a clearing would leave them all.
TEST(ScoreLibrary, AsksToClearOnlyWhenTheUserHasTemplates)
{
    const CString folder = Store().GetFolder(Templates);
    WriteTestFile(folder + kStandard + ".xml",
                  "<Document><Node/><Node><Data key=\"CataLog\" value=\"附加\"/></Node></Document>");
    ASSERT_TRUE(Succeeds(Store().Reload(Templates)));
    const QByteArray sound = "<Document><Node/></Document>";
    // When 甲 arrives there are two catalogues, both standard, and nothing is asked. When 乙 arrives
    // 甲 is there, so the question comes. Answering no still lets the import go on, without a
    // clearing.
    for (const auto& [archive, asks] : {std::pair{"甲", false}, {"乙", true}}) {
        bool asked = false;
        const auto mayClear = [&] {
            asked = true;
            return false;
        };
        ASSERT_TRUE(Succeeds(
            Store().ImportArchive(WriteZip(archive + u".qrtlznpf"_s, {{"a.xml", sound}}), Templates, mayClear)));
        EXPECT_EQ(asked, asks) << archive;
    }
}

// Opens a sample project and then the library window, as the command needs a project in these
// tests. The lists and buttons are looked up by name at each use, so no pointer to them is kept
// while pages change.
class LibraryWindow : public testing::Test
{
protected:
    LibraryWindow()
    {
        app.OpenProject(test_support::MakeSampleLine());
        app.RunCommand(kCommand);
        window = &Find(app.Frame(), "reviewLibrary");
    }

    CTreeListCtrl& List(const CString& name) { return Find<CTreeListCtrl>(*window, name); }
    // The assertion ends only this helper, not the test that calls it; the failure is recorded and
    // the test goes on.
    void Select(const CString& list, const CString& text) { ASSERT_TRUE(List(list).SetFocusItemByCString(text)); }
    bool IsEnabled(const CString& button) { return Find(*window, button).isEnabled(); }

    void PressWithFile(const CString& button, const CString& path)
    {
        // The path must be set before the press, because the file dialog is answered while the
        // press is still being handled.
        app.ExpectFilePicker(path);
        Press(*window, button);
    }

    AppDriver app;
    // Turns null when the window is destroyed, which lets a test tell a window that is hidden from
    // one that is gone.
    QPointer<QWidget> window;
};

// A message box or a file dialog raises the main window, and the window manager keeps the library window and the check
// dialog above it. Yet each has a minimise box of its own, which hides it alone: the main window stays.
TEST(WindowsWithAMinimiseBox, MinimiseAloneAndStayAboveTheMainWindow)
{
    constexpr int kShown = 1;
    constexpr int kMinimised = 3;
    constexpr int kAskAgainMilliseconds = 500;
    // Declared before the driver and so destroyed after it: the program's windows have a manager
    // until the end.
    const WindowManager manager;
    AppDriver app;
    app.OpenProject(test_support::MakeSampleLine());
    const QWidget& frame = app.Frame();
    for (const auto& [command, name] : {std::pair{kCommand, u"reviewLibrary"_s}, {"CMD_SDDATACHECK", "dataCheck"}}) {
        app.RunCommand(command);
        const QPointer<QWidget> shown = &Find(frame, name);
        // The window manager works in a process of its own, so its states are polled here and not
        // read once.
        ASSERT_TRUE(Eventually([&] { return WindowManager::StateOf(*shown) == kShown; })) << name;
        ASSERT_EQ(WindowManager::StateOf(frame), kShown);

        QMessageBox box(QMessageBox::Information, kPromptCaption, "框", QMessageBox::Ok, &app.Frame());
        box.setModal(false); // the program's boxes are answered at once, this one must stay a while
        box.show();
        ASSERT_TRUE(Eventually([&] { return WindowManager::StateOf(box) == kShown; }));
        // The list runs from the lowest window to the highest, so a greater index means further in
        // front.
        const QList<unsigned> order = WindowManager::StackingOrder();
        EXPECT_GT(order.indexOf(shown->winId()), order.indexOf(frame.winId())) << name;
        box.close();
        // Closing the box asks the window manager to activate another window, and an activation brings a minimised
        // window back; the user's click on the minimise box comes long after that.
        ASSERT_TRUE(Eventually([&] { return QApplication::activeWindow() && QApplication::activeWindow() != &box; }));

        QElapsedTimer sinceAsked;
        EXPECT_TRUE(Eventually([&] {
            // The timer is not valid at first, so the request goes out at once. It is repeated
            // every 500 milliseconds, since a late activation may undo the one before.
            if (!sinceAsked.isValid() || sinceAsked.hasExpired(kAskAgainMilliseconds)) {
                WindowManager::Minimise(*shown);
                sinceAsked.start();
            }
            // The program learns of the new state a little after the window manager has set it.
            return WindowManager::StateOf(*shown) == kMinimised && shown->isMinimized();
        })) << name;
        EXPECT_EQ(WindowManager::StateOf(frame), kShown) << name;

        // The command shows it again.
        app.RunCommand(command);
        EXPECT_TRUE(Eventually([&] { return WindowManager::StateOf(Find(frame, name)) == kShown; })) << name;

        // Minimising the main window still hides the whole program, and bringing it back brings the window too.
        const QPointer<QWidget> again = &Find(frame, name);
        WindowManager::Minimise(frame);
        EXPECT_TRUE(Eventually([&] { return WindowManager::StateOf(*again) == kMinimised; })) << name;
        app.Frame().showNormal();
        EXPECT_TRUE(Eventually([&] { return WindowManager::StateOf(frame) == kShown; })) << name;
        EXPECT_TRUE(Eventually([&] { return WindowManager::StateOf(*again) == kShown; })) << name;
    }
}

// On the two scoring pages Escape ends an edit and does nothing more; the page of frequent problems passes it on to the
// window, which hides.
TEST_F(LibraryWindow, OnlyTheFaqPageLetsEscapeCloseTheWindow)
{
    const struct
    {
        const char* tab;
        const char* list;
        // An empty column stands for the first one in the list's layout.
        const char* column;
        // Tells whether a double click in the first row opens an editor, so both the read-only and
        // the editable case are covered.
        bool opensEditor;
    } pages[] = {
        {"三维智能评分模板库", "catalogs", "CataLog", false},
        {"三维智能评审规则库", "rules", "编号", true},
        {"常见问题库", "faqCategories", "", false},
    };
    // The page of frequent problems must stay last, because Escape hides the window there.
    for (const auto& [tab, list, column, opensEditor] : pages) {
        ClickTab(*window, tab);
        const CString key = *column ? CString(column) : List(list).GetLayout().columns.front().key;
        const CString text = ColumnTexts(List(list), key).first();
        DoubleClickCell(List(list), 0, key);
        QWidget* editor = List(list).indexWidget(List(list).GetCellIndex(0, key));
        ASSERT_EQ(bool(editor), opensEditor) << tab;
        if (editor) {
            QTest::keyClicks(editor, "X");
            // The first Escape belongs to the editor: it closes it and drops the typed X, while
            // the window stays.
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_FALSE(List(list).indexWidget(List(list).GetCellIndex(0, key))) << tab;
            EXPECT_TRUE(window->isVisible()) << tab;
        }
        // This Escape reaches the list itself with no editor open, and only here do the pages
        // differ.
        QTest::keyClick(&List(list), Qt::Key_Escape);
        EXPECT_EQ(ColumnTexts(List(list), key).first(), text) << tab;
        EXPECT_EQ(window->isVisible(), CString(tab) != "常见问题库") << tab;
    }
}

// The window opens with the focus on its tab bar, outside every page: Escape there follows the page on show.
TEST_F(LibraryWindow, EscapeOnTheTabBarFollowsThePageOnShow)
{
    window->activateWindow();
    // Keyboard focus needs an active window, and activation may take a while under a window
    // manager, hence the generous limit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 60'000));
    for (const CString& tab : {u"三维智能评分模板库"_s, u"三维智能评审规则库"_s, u"常见问题库"_s}) {
        ClickTab(*window, tab);
        // Only direct children are searched, so a tab bar inside one of the pages is not taken for
        // the outer one.
        auto* tabBar = Find<CTabContainer>(*window, "libraries").findChild<QTabBar*>({}, Qt::FindDirectChildrenOnly);
        tabBar->setFocus();
        QTest::keyClick(tabBar, Qt::Key_Escape);
        EXPECT_EQ(window->isVisible(), tab != u"常见问题库") << tab.toStdString();
    }
}

TEST_F(LibraryWindow, ExchangesTemplatesAndEntersRules)
{
    SaveScreenshot(*window, "library_templates");
    EXPECT_THAT(ColumnTexts(List("items"), "评价项目"), testing::Contains("杆塔"));
    EXPECT_THAT(ColumnTexts(List("items"), "评价项目"), testing::Not(testing::Contains("综合评价")));
    // Nothing is chosen yet when the window opens, and both buttons stay disabled.
    EXPECT_FALSE(IsEnabled("importTemplate") || IsEnabled("enterRules"));
    ClickCell(List("catalogs"), 0, "CataLog");
    // The first row is the standard catalogue, which cannot be deleted.
    EXPECT_FALSE(IsEnabled("deleteTemplate"));

    const CString archive = NewTestFolder() + "甲.qrtlznpf";
    app.ExpectMessage("三维智能评分模板导出成功！");
    PressWithFile("exportTemplate", archive);
    // No question is announced here, since the user has no templates yet.
    PressWithFile("importTemplate", archive);
    // Keeping the library leaves 甲 in place, so the same archive is then refused for its name.
    // After a yes, 甲 is cleared first and the import goes through.
    app.ExpectQuestion("是否清空库导入？", Answer::No);
    app.ExpectMessage("导入重名文件");
    PressWithFile("importTemplate", archive);
    app.ExpectQuestion("是否清空库导入？", Answer::Yes);
    PressWithFile("importTemplate", archive);
    ASSERT_THAT(CatalogNames(Templates), ElementsAre(kStandard, "甲"));

    // The row below 甲 is its first child, which becomes the current one for the list of items.
    ClickCell(List("catalogs"), RowOf(List("catalogs"), "甲") + 1, "CataLog");
    Select("items", "杆塔模型");
    app.ExpectDialog("ruleSelect", [](QWidget& picker) {
        auto& rules = Find<CTreeListCtrl>(picker, "rules");
        SaveScreenshot(picker, "rule_select");
        // Rules one and two are ticked. The clicks take the tick from the first and give one to
        // the third, which leaves SD-02 and SD-03.
        EXPECT_THAT(ColumnTexts(rules, "选择").first(3), ElementsAre("1", "1", "0"));
        ClickCell(rules, 0, "选择");
        ClickCell(rules, 2, "选择");
        Press(picker, "ok");
    });
    Press(*window, "enterRules");
    EXPECT_THAT(ColumnTexts(List("itemRules"), "编号"), ElementsAre("SD-02", "SD-03"));

    // The question is announced before the closing, which waits for its answer. Yes writes 甲.xml
    // beside the standard file.
    app.ExpectQuestion("模板库已修改，是否保存？", Answer::Yes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(FilesOf(Templates), ElementsAre(kStandard + ".xml", "甲.xml"));
    EXPECT_TRUE(ReadTestFile(Store().GetFolder(Templates) + "甲.xml").count("SD-03") == 3);

    app.RunCommand(kCommand);
    Select("catalogs", "甲");
    app.ExpectQuestion("请确认是否删除该项记录及子记录", Answer::Yes);
    Press(*window, "deleteTemplate");
    // Leaving the page by its tab asks just as closing the window does, and saving a deletion
    // removes the file 甲.xml.
    app.ExpectQuestion("模板库已修改，是否保存？", Answer::Yes);
    ClickTab(*window, "常见问题库");
    EXPECT_THAT(FilesOf(Templates), ElementsAre(kStandard + ".xml"));
}

TEST_F(LibraryWindow, ValidatesRulesAndExchangesThem)
{
    ClickTab(*window, "三维智能评审规则库");
    SaveScreenshot(*window, "library_rules");
    // A single blank counts as empty. 0.005 is refused although it is above zero, while 0.01 is
    // accepted further down.
    const std::array<CString, 3> refusals[] = {
        {"编号", " ", "编号不能为空！"},           {"编号", "SD-01", "编码已存在，不允许重名！"},
        {"扣分值", " ", "扣分值不能为空！"},       {"扣分值", "0.005", "请输入大于0的扣分值！"},
        {"扣分值", "多", "请输入大于0的扣分值！"},
    };
    for (const auto& [column, text, message] : refusals) {
        app.ExpectMessage(message);
        EditCell(List("rules"), 0, column, text);
    }
    EditCell(List("rules"), 0, "编号", "BD-01");
    // A number followed by its unit is taken and kept as typed; blanks around a number are cut
    // off.
    EditCell(List("rules"), 0, "扣分值", "3分");
    EXPECT_EQ(ColumnTexts(List("rules"), "扣分值").first(), "3分");
    EditCell(List("rules"), 0, "扣分值", " 0.01 ");
    EXPECT_EQ(ColumnTexts(List("rules"), "扣分值").first(), "0.01");

    const CString archive = NewTestFolder() + "规则.qrtlpfgzk";
    app.ExpectMessage("三维智能评分规则导出成功！");
    PressWithFile("exportRules", archive);
    // Declining the save discards the edits, so the value is 20 again. The archive was written
    // before that and still holds the edited rules.
    app.ExpectQuestion("规则库已修改，是否保存？", Answer::No);
    ClickTab(*window, "常见问题库");
    ClickTab(*window, "三维智能评审规则库");
    EXPECT_EQ(ColumnTexts(List("rules"), "扣分值").first(), "20");

    PressWithFile("importRules", archive);
    app.ExpectQuestion("请确认是否删除该项记录及子记录", Answer::Yes);
    Press(*window, "deleteRules");
    // The import adds its catalogues to those present and does not merge them, so 变电 can stand in
    // the list twice after the deletion.
    EXPECT_THAT(ColumnTexts(List("catalogs"), "CataLog"), ElementsAre("变电", "输电", "变电"));
    app.ExpectQuestion("规则库已修改，是否保存？", Answer::Yes);
    window->close();
    EXPECT_EQ(ReadTestFile(Store().GetFolder(Rules) + FilesOf(Rules).first()).count("BD-01"), 2);
}

TEST_F(LibraryWindow, KeepsUnsavedWorkWhileHiddenAndAsksBeforeTheProjectCloses)
{
    ClickTab(*window, "常见问题库");
    // The count before the change is kept, so the test does not depend on how many categories are
    // supplied.
    const int categories = List("faqCategories").GetTotalRowCount();
    List("faqCategories").SetFocusItem(0);
    Press(*window, "addCategory");
    SaveScreenshot(*window, "library_faq");

    // Showing the window asks nothing: it comes back on its first tab, and the page keeps its change.
    app.RunCommand(kCommand);
    EXPECT_FALSE(window->isVisible());
    app.RunCommand(kCommand);
    EXPECT_EQ(Find<CTabContainer>(*window, "libraries").GetCurSel(), 0);
    EXPECT_EQ(List("faqCategories").GetTotalRowCount(), categories + 1);

    // Ending the window asks about every changed page, and a refusal shows the page.
    app.RunCommand(kCommand);
    app.ExpectQuestion("常见问题库已修改，是否保存？", Answer::Cancel);
    app.CloseProject();
    // Cancelling stops the closing of the project, so the window must still exist and be shown
    // again. The null test comes first, as the pointer may have been cleared.
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(Find<CTabContainer>(*window, "libraries").GetCurSel(), 2);
    app.ExpectQuestion("常见问题库已修改，是否保存？", Answer::No);
    app.CloseProject();
    // Hiding keeps the window object, but a completed closing of the project destroys it.
    EXPECT_FALSE(window);
}

// An editor left open in a cell of the FAQ page holds a change too: every way out of the page commits it first, and
// then asks about it.
TEST_F(LibraryWindow, AsksAboutAnOpenFaqEditorOnEveryWayOutOfThePage)
{
    const struct
    {
        const char* way;
        // Leaves the page with the editor still open; nothing commits the text beforehand.
        std::function<void()> leave;
    } waysOut[] = {
        {"Tab", [&] { ClickTab(*window, "三维智能评分模板库"); }},
        {"Window", [&] { window->close(); }},
        {"Project", [&] { app.CloseProject(); }},
    };
    // The title of the category to edit. Each round types the name of its way over it, and the
    // next round finds the row by that name.
    CString title = "自定义问题";
    for (const auto& [way, leave] : waysOut) {
        // Closing the window in the round before only hid it, and the command brings it back.
        // Running the command on a visible window would hide it.
        if (!window->isVisible())
            app.RunCommand(kCommand);
        ClickTab(*window, "常见问题库");
        const int row = RowOf(List("faqCategories"), title);
        DoubleClickCell(List("faqCategories"), row, "标题");
        QWidget* editor = List("faqCategories").indexWidget(List("faqCategories").GetCellIndex(row, "标题"));
        ASSERT_TRUE(editor) << way;
        title = way;
        // Selects the old title, so that the typed text replaces it and is not added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, title);

        app.ExpectQuestion("常见问题库已修改，是否保存？", Answer::Yes);
        leave();
        // Looking in the file shows that the open editor's text was committed before the save, not
        // just that a question was asked.
        EXPECT_TRUE(ReadTestFile(CFAQLibrary::GetFilePath()).contains(title.toUtf8())) << way;
    }
    EXPECT_FALSE(window);
}

} // namespace
