/*
 * Works the FAQ page through its tree, entry list and toolbar, and checks what is shown, saved,
 * exported and imported. Most tests write a small library by hand and have the page read it
 * through Load. Edits stay in the page until they are saved, which IsModified() reports. Some
 * tests change the file meanwhile, to see that saving neither loses foreign changes nor overwrites
 * a file that it cannot read.
 */
#include "host/toolkit/archive.h"
#include "records/faq/faq_exchange.h"
#include "records/faq/faq_library_dlg.h"
#include "tests/support/modal_answers.h"
#include "tests/support/testing.h"
#include "tests/support/user_input.h"

#include <QPlainTextEdit>

using testing::ElementsAre;

namespace {

class FAQPage : public testing::Test
{
protected:
    FAQPage()
    {
        page.resize(900, 500);
        page.show();
    }

    void Load(QByteArrayView xml)
    {
        WriteTestFile(CFAQLibrary::GetFilePath(), xml);
        page.ReloadLibrary();
    }

    void Select(const CString& category) { ClickCell(tree, RowOf(tree, category), "标题"); }

    // Follows the order of the actions in the toolbar, so the expected lists also fix that order.
    QStringList EnabledButtons() const
    {
        QStringList texts;
        for (const QAction* action : page.findChild<QToolBar*>()->actions())
            if (action->isEnabled())
                texts.append(action->text());
        return texts;
    }

    ModalAnswers user;
    CFAQLibraryDlg page;
    // The references below point to children of page, so page must be declared before them.
    CTreeListCtrl& tree = Find<CTreeListCtrl>(page, "faqCategories");
    CTreeListCtrl& entries = Find<CTreeListCtrl>(page, "faqEntries");
    QPlainTextEdit& description = Find<QPlainTextEdit>(page, "faqDescription");
};

TEST_F(FAQPage, TheStandardLibraryCannotBeChanged)
{
    Select("电气一次");
    SaveScreenshot(page, "faq_page");
    EXPECT_THAT(EnabledButtons(), ElementsAre("导出"));
    EXPECT_TRUE(description.isReadOnly());
    // EditCell throws when the cell offers no editor, which is how a read-only cell shows itself
    // here.
    EXPECT_THROW(EditCell(entries, 0, "标题", "改"), std::runtime_error);
    Select("常见问题");
    EXPECT_THAT(EnabledButtons(), ElementsAre("新增目录", "导入", "导出"));
    Select("自定义问题");
    EXPECT_THAT(EnabledButtons(), ElementsAre("新增目录", "新增子目录", "删除目录", "新增问题", "导入", "导出"));
    EXPECT_FALSE(page.IsModified());
}

TEST_F(FAQPage, NamesNewThingsAndChecksEdits)
{
    // The element names play no part: a numeric Type makes a category, and anything else, even
    // Type="x", is read as an entry.
    Load(R"(<x><x Type="2" Title="A"><x Title="问题1"/><x Type="x" Title="问题3"/></x></x>)");
    Press(page, "addEntry");
    // The new entry takes the lowest free number, 2, but is appended at the end.
    EXPECT_THAT(ColumnTexts(entries, "标题"), ElementsAre("问题1", "问题3", "问题2"));
    // Each row holds the typed text, the expected message and the score shown afterwards. All rows
    // edit the same entry, which starts at 1, so a refused text leaves the value before it. 100.5
    // is refused without a message, and " 100 " is stored without its blanks.
    const std::tuple<CString, CString, CString> cases[] = {{"0.005", "请输入大于0的扣分值！", "1"},
                                                           {" ", "扣分值不能为空！", "1"},
                                                           {"100.5", "", "1"},
                                                           {"1(每处)", "不能含有", "1"},
                                                           {"2, 5", "不能含有", "1"},
                                                           {"1.5分", "", "1.5分"},
                                                           {" 100 ", "", "100"}};
    for (const auto& [typed, message, stored] : cases) {
        if (!message.isEmpty())
            user.ExpectMessage(message);
        EditCell(entries, 2, "Score", typed);
        EXPECT_EQ(ColumnTexts(entries, "Score").last(), stored) << typed;
    }

    user.ExpectMessage("标题不能为空！");
    EditCell(entries, 2, "标题", " ");
    EXPECT_EQ(ColumnTexts(entries, "标题").last(), "问题2");

    Press(page, "addCategory");
    user.ExpectMessage("同级目录不能重名！");
    // The blanks are removed before the comparison, so " A " clashes with the category A.
    EditCell(tree, 1, "标题", " A ");

    // Enter ends an edit; only then does it save.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page, 60'000));
    DoubleClickCell(tree, 1, "标题");
    // The first Return goes to the open cell editor and gives the focus back to the tree with the
    // page still modified. Only the second, sent to the tree, saves.
    QTest::keyClick(page.focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return page.focusWidget() == &tree; }));
    EXPECT_TRUE(page.IsModified());
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_FALSE(page.IsModified());
    page.ReloadLibrary();
    EXPECT_THAT(ColumnTexts(tree, "标题"), ElementsAre("A", "目录1"));
    EXPECT_THAT(ColumnTexts(entries, "Severity"), ElementsAre("一般问题", "一般问题", "一般问题"));

    for (int left = 2; left > 0; --left) {
        user.ExpectQuestion("是否删除目录：", Answer::Yes);
        Press(page, "deleteCategory");
        EXPECT_EQ(entries.GetTotalRowCount(), 0);
    }
    // With no category left there is nothing to export, but the deletions themselves are unsaved,
    // so saving is offered.
    EXPECT_THAT(EnabledButtons(), ElementsAre("新增目录", "导入", "保存"));
}

TEST_F(FAQPage, ExportsAndImportsACategory)
{
    Load(R"(<x><x Type="1" Title="A"><x Title="问题"/></x><x Type="1" Title="A（1）"/></x>)");
    Type(page, "faqDescription", "第一行\n第二行");
    const CString folder = NewTestFolder();
    // The name is picked without an extension, and the export adds .Cjwtk.
    user.ExpectFilePicker(folder + "库", "Cjwtk文件 (*.Cjwtk)");
    user.ExpectMessage("常见问题库导出成功！");
    Press(page, "exportCategory");
    // The export takes the unsaved description along, but it does not count as saving.
    EXPECT_TRUE(page.IsModified());

    // The import has to manage with a file that it may only read.
    QFile::setPermissions(folder + "库.Cjwtk", QFile::ReadOwner);
    user.ExpectFilePicker(folder + "库.Cjwtk", "所有文件 (*.Cjwtk)");
    Press(page, "importCategory");
    // A and A（1） are taken, so the imported category becomes A（2） in row 2 and is selected.
    EXPECT_EQ(tree.GetSelectedIndex(), 2);
    EXPECT_EQ(description.toPlainText(), "第一行\n第二行");

    // In turn, an archive without the expected file, one with a path that leads outside, and one
    // whose bad score lies two categories deep. None of them may add a category. The raw string
    // with the score needs its own delimiter, because the text itself contains a bracket followed
    // by a quote.
    const std::tuple<CString, QByteArray, CString> badArchives[] = {
        {"other.xml", R"(<x><x Type="1"/></x>)", "文件为空！"},
        {"../FAQ.xml", R"(<x><x Type="1"/></x>)", "不安全"},
        {"FAQ.xml", R"x(<x><x Type="1"><x Type="1"><x Title="按处" Score="1(每处)"/></x></x></x>)x", "“按处”的扣分值"},
    };
    for (const auto& [name, xml, message] : badArchives) {
        const auto zip = toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, {{name, xml}});
        user.ExpectFilePicker(WriteTestFile(folder + "坏.Cjwtk", *zip));
        user.ExpectMessage(message);
        Press(page, "importCategory");
    }
    EXPECT_THAT(ColumnTexts(tree, "标题"), ElementsAre("A", "A（1）", "A（2）"));
}

// A library written by hand may hold a deduction that no import takes; an export refuses it before asking for a file.
TEST_F(FAQPage, AnExportRefusesWhatAnImportWould)
{
    Load(R"x(<x><x Type="1" Title="A"><x Type="1" Title="B"><x Title="按处" Score="1(每处)"/></x></x></x>)x");
    // The bad score belongs to B, below A, so the export has to check the whole subtree.
    Select("A");
    user.ExpectMessage("未能导出：常见问题“按处”的扣分值“1(每处)”不能含有");
    Press(page, "exportCategory");

    CFAQLibrary library;
    ASSERT_TRUE(Succeeds(library.Load()));
    const CString archive = NewTestFolder() + "库.Cjwtk";
    // The function refuses without the page as well, and leaves no file behind.
    EXPECT_FALSE(ExportFAQCategory(*library.GetRoot().GetSubCategories().front(), archive));
    EXPECT_FALSE(QFileInfo::exists(archive));
}

TEST_F(FAQPage, SavingKeepsWhatWasStoredMeanwhile)
{
    Load(R"(<x><x Type="1" Title="A"><x Title="旧"/></x><x Type="1" Title="B"><x Title="旧"/></x></x>)");
    user.ExpectQuestion("是否删除常见问题：旧？", Answer::Yes);
    Press(page, "deleteEntry");
    EditCell(tree, 0, "标题", "甲");
    Select("B");
    user.ExpectQuestion("是否删除目录：B？", Answer::Yes);
    Press(page, "deleteCategory");

    // Reads the stored file, which still has A and B with 旧, since the page has not saved its
    // edits.
    CFAQLibrary other;
    ASSERT_TRUE(Succeeds(other.Load()));
    for (FAQCategory* category : other.GetRoot().GetSubCategories())
        category->AddEntry({.title = "回存"});
    ASSERT_TRUE(Succeeds(other.Save()));

    EXPECT_TRUE(page.SaveIfModified());
    page.ReloadLibrary();
    // The page's rename and its deletion of 旧 hold, and 回存 is taken over into the renamed
    // category. B, deleted in the page, comes back because something was added to it, but without
    // 旧.
    for (const char* category : {"甲", "B"}) {
        Select(category);
        EXPECT_THAT(ColumnTexts(entries, "标题"), ElementsAre("回存"));
    }
}

TEST_F(FAQPage, NeverReplacesALibraryThatItCannotRead)
{
    Select("自定义问题");
    Press(page, "addEntry");
    // The file is damaged after the edit, so a failed save must keep the edit in the page and the
    // file byte for byte.
    WriteTestFile(CFAQLibrary::GetFilePath(), "<Document><目录");
    user.ExpectMessage("已损坏或无法读取");
    EXPECT_FALSE(page.SaveIfModified());
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(ReadTestFile(CFAQLibrary::GetFilePath()), "<Document><目录");

    page.ReloadLibrary();
    EXPECT_TRUE(Find(page, "faqLoadFailure").isVisible());
    // With no readable library the page shows the failure and lets no new category be started.
    EXPECT_FALSE(Find(page, "addCategory").isEnabled());
}

} // namespace
