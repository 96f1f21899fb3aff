/*
 * Drives the pane for question records inside the running program and judges it by the .docx that
 * it writes. The fixture opens a project; a test then opens the pane by its command, fills records
 * through the widgets and leaves by "ok" or by closing. The document is afterwards read as
 * paragraphs or raw bytes, or shown by opening the pane again, so a value passes through both
 * writing and parsing. Dialogs and messages are announced to the driver before the step that
 * raises them, because that step does not return until they are answered.
 */
#include "host/common_tools/controls/thumb_nail_control.h"
#include "host/office/docx/document.h"
#include "host/platform/command_mgr.h"
#include "host/toolkit/archive.h"
#include "host/toolkit/path_config.h"
#include "records/document/file_save_thread.h"
#include "records/document/question_document.h"
#include "records/document/record_node.h"
#include "records/faq/faq_library.h"
#include "shared/solution_getters.h"
#include "tests/support/app_driver.h"
#include "tests/support/office_files.h"

#include <QPlainTextEdit>

using testing::ElementsAre;

namespace {

// Pictures are told apart by their widths.
CString MakePicture(int width, const CString& extension = ".png")
{
    QImage image(width, 200, QImage::Format_RGB32);
    // The width picks the hue too: 300 gives 300 * 37 % 360 = 300, and 900 gives 180.
    image.fill(QColor::fromHsv(width * 37 % 360, 120, 220));
    // The comma in the name would break code that keeps a record's pictures as one list joined by
    // commas.
    const CString path = NewTestFolder() + "图,片" + extension;
    // Without an explicit format Qt chooses the encoder by the suffix, so the extension decides
    // what kind of file this is.
    image.save(path);
    return path;
}

// The widths at which a document shows its pictures, in twips.
std::vector<int> DrawnWidths(const CString& document)
{
    std::vector<int> widths;
    const auto entries = toolkit::ReadArchiveFile(document);
    for (const toolkit::ArchiveEntry& entry : *entries) {
        // Pictures in other parts, such as a page header, are not counted.
        if (entry.name != "word/document.xml")
            continue;
        // The extent is in EMU, 914400 to the inch, and a twip is 1/1440 inch, hence the division
        // by 635. A picture of 600 pixels at 96 dpi has cx = 5715000, which gives 9000 twips.
        static const QRegularExpression extent(R"re(<wp:extent cx="(\d+)")re");
        for (const QRegularExpressionMatch& match : extent.globalMatch(CString::fromUtf8(entry.data)))
            widths.push_back(qRound(match.captured(1).toDouble() / 635));
    }
    return widths;
}

// The constructor opens the project but not the pane, so a test can first put its own document or
// template in place.
class QuestionPane : public testing::Test
{
protected:
    QuestionPane()
    {
        projectFolder = AddLocalProject("项目", "甲站", GimRootType::Line);
        document = QuestionDocumentPath(projectFolder);
        app.OpenEntry("甲站");
    }

    void Open()
    {
        // The command is a toggle: run while the pane is shown, it hides it. Open therefore
        // belongs after a pane is gone, not while one is visible.
        app.RunCommand("CMD_CHANGEQUESTIONRECORD");
        pane = &Find(app.Frame(), "questionRecords");
        // The pane is disabled while it loads. The wait also ends when the pane has gone, which is
        // what happens when the document cannot be read. A failed assertion leaves Open but not
        // the test that called it.
        ASSERT_TRUE(Eventually([&] { return !pane || pane->isEnabled(); }));
    }

    bool Closes()
    {
        // Waits for the widget to be destroyed; a hidden pane does not count as closed.
        return Eventually([&] { return !pane; });
    }

    void AddRecord(const CString& title, const CString& deduction = {}, const CString& content = {})
    {
        // The button must come first: it makes the new record the shown one, and the typing then
        // goes into that record instead of the one shown before.
        Press(*pane, "addRecord");
        Type(*pane, "title", title);
        Type(*pane, "deduction", deduction);
        Type(*pane, "content", content);
    }

    void AddPicture(const CString& path)
    {
        // Pictures go to the record that is shown, so this follows the AddRecord it belongs to.
        app.ExpectFilePicker(path);
        Press(*pane, "addPictureFiles");
    }

    // The widgets are looked up at each call because opening the pane again brings new ones.
    CTreeListCtrl& List() const { return Find<CTreeListCtrl>(*pane, "records"); }
    CString Line(const CString& name) const { return Find<QLineEdit>(*pane, name).text(); }
    CString Content() const { return Find<QPlainTextEdit>(*pane, "content").toPlainText(); }
    CString Severity() const { return Find<QComboBox>(*pane, "severity").currentText(); }

    std::vector<int> PictureWidths() const
    {
        // The files are loaded again from the paths that the control holds. A path that cannot be
        // read counts as width 0.
        std::vector<int> widths;
        for (const CString& path : Find<CThumbNailControl>(*pane, "pictures").GetPictures())
            widths.push_back(QImage(path).width());
        return widths;
    }

    AppDriver app;
    CString projectFolder;
    CString document;
    // Becomes null when the widget is destroyed, so tests check it before they ask whether the
    // pane is visible.
    QPointer<QWidget> pane;
    // Declared after the driver, so the path is asked for once the driver is set up. Some tests
    // rewrite or remove this file.
    const CString templatePath = CPathConfig::GetSystemPath() + "文档模板/问题记录模板.docx";
};

// Three records cover a heading with brackets of its own, content with an empty line in the
// middle, a record without content, and one picture file used in two records.
TEST_F(QuestionPane, RecordsComeBackAlsoAfterLibreOfficeHasSavedThem)
{
    const CString wide = MakePicture(900, ".bmp");
    Open();
    SaveScreenshot(*pane, "records_empty");
    AddRecord(" 管道(直径) ", "", "余量不足10%");
    Choose(*pane, "severity", "严重问题");
    AddPicture(wide);
    AddPicture(MakePicture(300, ".jpg"));
    AddRecord("间距", "2.5", "第一行\n\n第三行");
    AddRecord("接地", "1.50");
    AddPicture(wide);
    // The empty deduction adds nothing: 2.5 + 1.50 = 4.00.
    EXPECT_EQ(Find<QLabel>(*pane, "total").text(), "4.00");
    Press(*pane, "ok");
    ASSERT_TRUE(Closes());

    EXPECT_TRUE(document.endsWith("甲站/评审记录/附件/甲站问题记录.docx"));
    // A record is a heading, one paragraph for its content even if that is empty or has several
    // lines, and one paragraph without text for each picture. So "接地" ends in two empty texts, its
    // content and its picture. The blanks typed around the first title are gone.
    EXPECT_THAT(ParagraphTexts(document),
                ElementsAre("甲站工程评审问题记录", "管道(直径)(0.00, 严重问题)", "余量不足10%", "", "",
                            "间距(2.50, 一般问题)", "第一行\n\n第三行", "接地(1.50, 一般问题)", "", ""));

    // Both versions are read before the first pass, so the conversion starts from the pane's own
    // file and not from one that the loop has written.
    for (const QByteArray& bytes : {ReadTestFile(document), ReadTestFile(ConvertedByLibreOffice(document, "docx"))}) {
        WriteTestFile(document, bytes);
        Open();
        SaveScreenshot(*pane, "records");
        EXPECT_THAT(ColumnTexts(List(), "标题"), ElementsAre("管道(直径)", "间距", "接地"));
        // The heading says 0.00, which is read back as no deduction at all.
        EXPECT_EQ(Line("deduction"), "");
        EXPECT_EQ(Severity(), "严重问题");
        EXPECT_THAT(PictureWidths(), ElementsAre(900, 300));
        ClickCell(List(), 1, "标题");
        EXPECT_EQ(Content(), "第一行\n\n第三行");
        EXPECT_THAT(PictureWidths(), ElementsAre());
        ClickCell(List(), 2, "标题");
        EXPECT_THAT(PictureWidths(), ElementsAre(900));
        // Looking through the records is no change, so closing asks nothing.
        pane->close();
        ASSERT_TRUE(Closes());
    }
}

// On a landscape page, whose text is 933 pixels wide, a picture above 600 pixels takes the whole width.
TEST_F(QuestionPane, APictureWiderThan600PixelsTakesTheWidthOfTheText)
{
    // Swapping width and height in the template's page size turns the page; the margins stay.
    std::vector<toolkit::ArchiveEntry> entries = *toolkit::ReadArchiveFile(templatePath);
    for (toolkit::ArchiveEntry& entry : entries)
        entry.data.replace(R"(<w:pgSz w:w="11906" w:h="16838"/>)", R"(<w:pgSz w:w="16838" w:h="11906"/>)");
    WriteTestFile(templatePath, *toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, entries));

    Open();
    AddRecord("宽图");
    // 600 is the last width that keeps its own size and 601 the first that does not; 2000 shows
    // that the rule also shrinks.
    for (const int width : {600, 601, 2000})
        AddPicture(MakePicture(width, ".bmp"));
    Press(*pane, "ok");
    ASSERT_TRUE(Closes());
    // The margins are 1418 twips on both sides, which leaves 14002. At 15 twips a pixel, 600
    // pixels stay at 9000, while 601 pixels become 14002 and not 9015.
    constexpr int kTextWidth = 16838 - 2 * 1418;
    EXPECT_THAT(DrawnWidths(document), ElementsAre(600 * 15, kTextWidth, kTextWidth));
}

TEST_F(QuestionPane, ALogoIsNoRecordsPictureAndDeletingRemovesTheRightOne)
{
    auto byHand = DOCXLIB::CDocument::Open(templatePath);
    // This picture stands before the first heading, so it belongs to no record and must not turn
    // up among the widths below.
    ASSERT_TRUE(Succeeds(byHand->AddPicture(MakePicture(99))));
    // The brackets hold no ", ", so they yield neither deduction nor severity, but they are still
    // cut from the title.
    byHand->AddHeading("检查项(1.5)", 1);
    // With eleven pictures, an order by name or number as text would put 10 and 11 before 2, and a
    // mix-up of positions on deletion would show as well.
    for (int width = 1; width <= 11; ++width)
        ASSERT_TRUE(Succeeds(byHand->AddPicture(MakePicture(width))));
    ASSERT_TRUE(Succeeds(byHand->Save(document)));

    Open();
    EXPECT_EQ(Line("title"), "检查项");
    EXPECT_EQ(Line("deduction"), "");
    EXPECT_THAT(PictureWidths(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    app.ExpectQuestion("确定要删除这张图片吗？", Answer::Yes);
    // The buttons count from 1, so this one belongs to the picture of width 2.
    Press(*pane, "deletePicture2");
    Press(*pane, "ok");
    ASSERT_TRUE(Closes());

    Open();
    EXPECT_THAT(PictureWidths(), ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    // Deleting the last record is a change like any other.
    app.ExpectQuestion("是否删除这条记录？", Answer::Yes);
    Press(*pane, "deleteRecord");
    // With no record left there is nothing to type into and nothing to add a picture to.
    EXPECT_TRUE(Find<QLineEdit>(*pane, "title").isReadOnly());
    EXPECT_FALSE(Find(*pane, "addTile").isEnabled());
    app.ExpectQuestion("是否保存这条记录？", Answer::Yes);
    pane->close();
    // The answer Yes has saved by the time close returns, so the document is read without waiting.
    // Only the document's title is left.
    EXPECT_THAT(ParagraphTexts(document), ElementsAre("甲站工程评审问题记录"));
}

TEST_F(QuestionPane, FailuresLeaveTheDocumentAlone)
{
    Open();
    AddRecord("旧记录");
    Press(*pane, "ok");
    ASSERT_TRUE(Closes());
    // The bytes are kept so that the failing saves below can be shown to have written nothing.
    const QByteArray saved = ReadTestFile(document);

    Open();
    AddRecord(" ");
    app.ExpectMessage("标题不能为空！");
    Press(*pane, "ok");
    Type(*pane, "title", "  ");
    // Yes leads into the save, which refuses the blank title, so the pane has to stay open instead
    // of losing the record.
    app.ExpectQuestion("是否保存这条记录？", Answer::Yes);
    app.ExpectMessage("标题不允许为空！");
    pane->close();
    EXPECT_TRUE(pane && pane->isVisible());
    Type(*pane, "title", "新记录");
    // In a Qt dialog Escape closes and Return presses the default button. Here neither may end the
    // pane, which the steps below still use.
    QTest::keyClick(&Find(*pane, "title"), Qt::Key_Escape);
    QTest::keyClick(&Find(*pane, "title"), Qt::Key_Return);
    // Saving starts from the template, so without it a valid record cannot be written either. The
    // pane must come back enabled, with its changes still unsaved.
    QFile::remove(templatePath);
    app.ExpectMessage("问题记录模板.docx");
    Press(*pane, "ok");
    EXPECT_TRUE(pane->isVisible() && pane->isEnabled());
    EXPECT_EQ(ReadTestFile(document), saved);
    app.ExpectQuestion("是否保存这条记录？", Answer::No);
    pane->close();
    ASSERT_TRUE(Closes());

    // A .docx is a zip archive whose directory stands at its end, so the first 500 bytes cannot be
    // opened. The pane reports that and closes by itself, and must not replace the damaged file
    // with an empty document.
    WriteTestFile(document, saved.left(500));
    app.ExpectMessage("无法打开问题记录");
    Open();
    EXPECT_TRUE(Closes());
    EXPECT_EQ(ReadTestFile(document), saved.left(500));
}

// The toolbar takes no focus, so the title box of the record that it leaves is never left, and keeps its blanks.
TEST_F(QuestionPane, BlanksAreNoTitleAlsoInARecordThatIsNotShown)
{
    Open();
    AddRecord("甲", "1", "内容");
    // These blanks stay in the first record while the second one is shown, so a check of the
    // visible title box alone would miss them.
    Type(*pane, "title", "   ");
    Press(*pane, "addRecord");
    app.ExpectMessage("不能有标题为空！");
    Press(*pane, "ok");
    app.ExpectMessage("不能有标题为空！");
    // Closing meets the same check before any question whether to save, and the pane stays.
    pane->close();
    ASSERT_TRUE(pane && pane->isVisible());

    // Once the blank record is the shown one, the refusal has another wording.
    ClickCell(List(), 0, "标题");
    app.ExpectMessage("标题不允许为空！");
    Press(*pane, "ok");
    // None of the refused attempts may have created the document.
    EXPECT_FALSE(QFileInfo::exists(document));
    Type(*pane, "title", "甲");
    Press(*pane, "ok");
    ASSERT_TRUE(Closes());
    // The record added without typing a title has taken "标题2" from its place in the list.
    EXPECT_THAT(ParagraphTexts(document),
                ElementsAre("甲站工程评审问题记录", "甲(1.00, 一般问题)", "内容", "标题2(0.00, 一般问题)", ""));
}

// Only a word processor writes a record without a title. The user who changed nothing may leave either way; one who
// changed something is stopped either way.
TEST_F(QuestionPane, TitlesAreCheckedWhenTheUserChangedSomething)
{
    KNode root;
    AppendNewRecord(root)->SetData(record_key::kTitle, "甲");
    AppendNewRecord(root)->SetData(record_key::kTitle, "乙");
    // The document is written without the pane. Calling run directly does the work in this thread,
    // so the status is final on the next line.
    CFileSaveThread saver({root, projectFolder});
    saver.run();
    ASSERT_TRUE(Succeeds(saver.GetStatus()));
    auto entries = *toolkit::ReadArchiveFile(document);
    for (toolkit::ArchiveEntry& entry : entries)
        if (entry.name == "word/document.xml")
            entry.data.replace(">乙(", "> (");
    const QByteArray written = *toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, entries);
    WriteTestFile(document, written);
    // Makes sure that the replacement has hit. Had the title been stored in another way in the
    // XML, the test would go on with two proper titles and prove nothing.
    ASSERT_THAT(ParagraphTexts(document), testing::Contains(" (0.00, 一般问题)"));

    for (const bool byOk : {true, false}) {
        Open();
        ASSERT_EQ(List().GetTotalRowCount(), 2);
        if (byOk)
            Press(*pane, "ok");
        else
            pane->close();
        ASSERT_TRUE(Closes()) << byOk;
        // Equal bytes mean that "ok" without a change did not write the document anew.
        EXPECT_EQ(ReadTestFile(document), written);
    }

    Open();
    // Adding a record is the change; its own title is filled in, so the refusals below are about
    // the blank one that was read.
    Press(*pane, "addRecord");
    for (const bool byOk : {true, false}) {
        app.ExpectMessage("不能有标题为空！");
        if (byOk)
            Press(*pane, "ok");
        else
            pane->close();
        // The pane does not close here, so the answered message is the one sign that the attempt
        // is over.
        app.WaitUntilAnswered();
        ASSERT_TRUE(pane && pane->isVisible()) << byOk;
    }
}

TEST_F(QuestionPane, AHiddenPaneAsksBeforeTheProjectOrTheProgramCloses)
{
    Open();
    AddRecord("未保存");
    // The second run of the command hides the pane, with its unsaved record still in it.
    app.RunCommand("CMD_CHANGEQUESTIONRECORD");
    ASSERT_FALSE(pane->isVisible());
    app.ExpectQuestion("是否保存这条记录？", Answer::Cancel);
    // Cancel must stop the whole program from closing and bring the hidden pane back into view,
    // with the project still open.
    EXPECT_FALSE(app.Frame().close());
    ASSERT_TRUE(pane && pane->isVisible() && GetCurProject());

    app.RunCommand("CMD_CHANGEQUESTIONRECORD");
    app.ExpectQuestion("是否保存这条记录？", Answer::Yes);
    app.CloseProject();
    EXPECT_FALSE(pane || GetCurProject());
    EXPECT_THAT(ParagraphTexts(document), testing::Contains("未保存(0.00, 一般问题)"));

    // A pane that is still loading has nothing to lose.
    app.OpenEntry("甲站");
    // Run directly instead of through Open, which would wait for the loading to finish.
    app.RunCommand("CMD_CHANGEQUESTIONRECORD");
    app.CloseProject();
    app.ExpectMessage("请先打开工程");
    // Without a project the command gives a message and must not create the pane.
    CCommandMgr::GetCmdManager().ExecuteFunc("CMD_CHANGEQUESTIONRECORD");
    EXPECT_FALSE(app.Frame().findChild<QWidget*>("questionRecords"));
}

TEST_F(QuestionPane, AScreenshotIsTheFramedPartOfTheScreen)
{
    Open();
    AddRecord("截图");
    // A tool tip window has no frame, so its green area starts exactly at the position set below.
    QLabel marker(nullptr, Qt::ToolTip);
    marker.setStyleSheet("background: #00ff00");
    marker.setGeometry(100, 100, 400, 300);
    marker.show();
    // The marker has to be on the screen before the shot, or the picture would show what lies
    // behind it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&marker, 60'000));

    // With this option the main window hides as well; the handler below checks it while the screen
    // is being framed.
    Press(*pane, "hidesMainFrame");
    app.ExpectDialog("screenShot", [&](QWidget& screen) {
        EXPECT_FALSE(pane->isVisible() || app.Frame().isVisible());
        SaveScreenshot(screen, "screen_shot");
        // The frame is drawn from its lower right to its upper left corner. Columns 150 to 349
        // inclusive make a width of 200, all within the marker, which covers 100 to 499.
        QTest::mousePress(&screen, Qt::LeftButton, {}, {349, 249});
        QTest::mouseMove(&screen, {150, 150});
        QTest::mouseRelease(&screen, Qt::LeftButton, {}, {150, 150});
    });
    Press(*pane, "addTile");
    // Escape leaves the shot without a picture, and the windows must come back after it too.
    app.ExpectDialog("screenShot", [](QWidget& screen) { QTest::keyClick(&screen, Qt::Key_Escape); });
    Press(*pane, "addTile");

    EXPECT_TRUE(pane->isVisible() && app.Frame().isVisible());
    ASSERT_THAT(PictureWidths(), ElementsAre(200));
    EXPECT_EQ(QImage(Find<CThumbNailControl>(*pane, "pictures").GetPictures()[0]).pixel(5, 5), qRgb(0, 255, 0));
}

TEST_F(QuestionPane, PicksFromTheLibraryAndStoresIntoIt)
{
    const auto choose = [](QWidget& picker, const CString& category) {
        auto& tree = Find<CTreeListCtrl>(picker, "faqCategories");
        ClickCell(tree, RowOf(tree, category), "标题");
    };
    Open();
    AddRecord("自己的问题", "", "说明");
    // "ok" is disabled until a category is chosen. The user's own category is still empty, so
    // accepting it must leave the record as it is.
    app.ExpectDialog("selectFAQ", [&](QWidget& picker) {
        EXPECT_FALSE(Find(picker, "ok").isEnabled());
        choose(picker, "自定义问题");
        Press(picker, "ok");
    });
    Press(*pane, "pickFAQ");
    EXPECT_EQ(Content(), "说明");

    // One picker is kept open through two refusals: a category that has subcategories, and one of
    // the standard library. The third choice is accepted.
    app.ExpectDialog("saveFAQ", [&](QWidget& picker) {
        app.ExpectMessage("该目录包含子节点");
        Press(picker, "ok");
        choose(picker, "电气一次");
        app.ExpectMessage("标准库无法修改");
        Press(picker, "ok");
        choose(picker, "自定义问题");
        SaveScreenshot(picker, "save_faq");
        Press(picker, "ok");
    });
    Press(*pane, "saveAsFAQ");
    app.ExpectDialog("saveFAQ", [&](QWidget& picker) {
        choose(picker, "自定义问题");
        // The same title is there from the first time. Cancel goes back to the picker, which then
        // has to be closed on its own.
        app.ExpectQuestion("常见问题已存在", Answer::Cancel);
        Press(picker, "ok");
        Press(picker, "cancel");
    });
    Press(*pane, "saveAsFAQ");
    // A new library object reads the file, so this sees what was really stored. The empty
    // deduction has become "0.00" there.
    CFAQLibrary library;
    ASSERT_TRUE(Succeeds(library.Load()));
    EXPECT_THAT(library.GetRoot().GetSubCategories()[1]->GetEntries(),
                ElementsAre(FAQEntity{.title = "自己的问题", .description = "说明", .score = "0.00"}));

    app.ExpectDialog("selectFAQ", [&](QWidget& picker) {
        choose(picker, "电气一次");
        SaveScreenshot(picker, "select_faq");
        Press(picker, "ok");
    });
    Press(*pane, "pickFAQ");
    // The picked entry has taken the place of the shown record; it is not added as a second one.
    EXPECT_THAT(ColumnTexts(List(), "标题"), ElementsAre("带电距离不满足要求"));
    EXPECT_EQ(Severity(), "严重问题");
    EXPECT_EQ(Content().count('\n'), 1);
    EXPECT_EQ(Find<QLabel>(*pane, "total").text(), "5.00");
}

// A record keeps its deduction as a number with two decimals, the form in which a FAQ entry gives it, however the box
// was given it.
TEST_F(QuestionPane, KeepsADeductionWithTwoDecimals)
{
    const std::pair<CString, CString> typedAndKept[] = {
        {"2", "2.00"}, {"0.5", "0.50"}, {".5", "0.50"}, {"12.", "12.00"}, {"100", "100.00"}, {"", ""},
    };
    Open();
    // All records are added before the first is looked at, so the values come from the records and
    // not from what is still in the box.
    for (const auto& [typed, kept] : typedAndKept)
        AddRecord("扣" + typed, typed);
    QStringList headings;
    for (const auto& [typed, kept] : typedAndKept) {
        ClickCell(List(), RowOf(List(), "扣" + typed), "标题");
        EXPECT_EQ(Line("deduction"), kept) << typed;
        // An empty deduction is kept empty, and the heading for it is still "扣(0.00, 一般问题)".
        headings.append(FormatQuestionHeading("扣" + typed, kept, "一般问题"));
    }
    Press(*pane, "ok");
    ASSERT_TRUE(Closes());
    // The filter drops the document's title and the empty content paragraphs, leaving the headings
    // in their order.
    EXPECT_THAT(ParagraphTexts(document).filter("扣"), testing::ElementsAreArray(headings));
}

// A document of an older version may hold a deduction that the library would refuse; it is not stored there either.
TEST_F(QuestionPane, AnOldDeductionThatTheLibraryRefusesIsNotStoredIntoIt)
{
    auto byHand = DOCXLIB::CDocument::Open(templatePath);
    // The split is at a comma with a blank after it, so "2,5" is read as one deduction and the
    // severity stays intact.
    byHand->AddHeading("两处(2,5, 一般问题)", 1);
    ASSERT_TRUE(Succeeds(byHand->Save(document)));
    Open();
    ASSERT_EQ(Line("deduction"), "2,5");

    app.ExpectMessage(u"扣分值“2,5”不能含有"_s);
    Press(*pane, "saveAsFAQ");
    app.WaitUntilAnswered();
    CFAQLibrary library;
    ASSERT_TRUE(Succeeds(library.Load()));
    EXPECT_THAT(library.GetRoot().GetSubCategories()[1]->GetEntries(), testing::IsEmpty());
}

// A deduction that a heading cannot hold would come back with another title and severity, and drop from the total.
TEST_F(QuestionPane, APickedDeductionReadsBackAsItWasPicked)
{
    // The raw string needs a delimiter of its own, because the score "1(每处)" contains a bracket
    // followed by a quote, which would end a plain one.
    WriteTestFile(CFAQLibrary::GetFilePath(), R"x(<x><x Type="1" Title="自定义问题">
        <x Title="按处" Score="1(每处)" Severity="严重问题"/><x Title="两处" Score="2, 5"/>
        <x Title="按分" Score="1.5分" Severity="严重问题" Description="说明"/></x></x>)x");
    const auto pick = [&](int row) {
        app.ExpectDialog("selectFAQ", [&](QWidget& picker) {
            ClickCell(Find<CTreeListCtrl>(picker, "faqEntries"), row, "标题");
            Press(picker, "ok");
        });
        Press(*pane, "pickFAQ");
    };
    Open();
    AddRecord("自己的问题", "2");
    // A refused entry must change nothing: title and deduction of the shown record are as before.
    for (const auto& [row, deduction] : {std::pair{0, "1(每处)"}, {1, "2, 5"}}) {
        app.ExpectMessage(u"扣分值“%1”不能含有"_s.arg(deduction));
        pick(row);
        EXPECT_THAT(ColumnTexts(List(), "标题"), ElementsAre("自己的问题"));
        EXPECT_EQ(Line("deduction"), "2");
    }
    pick(2);
    Press(*pane, "ok");
    ASSERT_TRUE(Closes());

    Open();
    EXPECT_THAT(ColumnTexts(List(), "标题"), ElementsAre("按分"));
    EXPECT_EQ(Line("deduction"), "1.5分");
    EXPECT_EQ(Severity(), "严重问题");
    EXPECT_EQ(Content(), "说明");
    // The total takes the number at the start of "1.5分".
    EXPECT_EQ(Find<QLabel>(*pane, "total").text(), "1.50");
}

} // namespace
