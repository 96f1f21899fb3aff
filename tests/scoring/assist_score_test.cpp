// Scoring a package in the dialog, and the sheet that it exports.
#include "tests/scoring/score_fixture.h"

#include "check_engine/data_check_manage.h"
#include "host/toolkit/xml_document.h"
#include "shared/solution_getters.h"
#include "tests/support/app_driver.h"
#include "tests/support/office_files.h"
#include "tests/support/packages/sample_packages.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace test_support;

namespace {

const CString kSaveQuestion = "评分数据有修改，是否保存？";
// Refuses a save while an item has no score, whether the save comes from the ok button or from
// answering Yes on closing.
const CString kEmptyScore = "有得分项为空，请先填写全部得分项!";

/// In place of the standard template: one group with the items A, B and C, for a line's preliminary design only.
void InstallSmallTemplate()
{
    KNode file;
    KNode* stage = AddNode(*AddNode(file, 0, {}), 2, {{"GimRootType", 1}});
    KNode* group = AddNode(*stage, 11, {{"Level", 1}, {"评价项目", "组"}, {"分值", 25}});
    // Title, points, rule code and deduction. The points add up to the 25 of the group, and the
    // deductions differ so that a score shows which rule lowered it.
    const std::tuple<const char*, int, const char*, double> items[] = {
        {"A", 10, "CHECKMODEL", 1.5}, {"B", 10, "CHECKARRTI", 0.5}, {"C", 5, "CHECKCROSS", 1}};
    // Each item gets a single rule as its child. The rule's code doubles as its deduction text, so
    // the reason column of the exported sheet reads CHECKMODEL for A.
    for (const auto& [title, points, code, deduction] : items)
        AddNode(*AddNode(*group, 11, {{"Level", 1}, {"评价项目", title}, {"分值", points}}), 1,
                {{"Level", 2}, {"规则", code}, {"模型名称", "杆塔"}, {"扣分值", deduction}, {"扣分说明", code}});
    // A note without points: it makes no row in the dialog's score list, yet it is the last row of
    // the exported sheet.
    AddNode(*stage, 40, {{"Level", 1}, {"评价项目", "附注"}, {"说明", "不计分"}});

    toolkit::CXmlDocument document;
    file.SaveToXmlElm(*document.GetRoot());
    // Takes the file name of the standard template and so replaces it. This has to happen before
    // the dialog opens, because the tests expect a new template to show at the next opening.
    WriteTestFile(Store().GetFolder(ScoreLibrary::Templates) + "三维智能评分模板.xml", document.ToBytes());
}

// Drives the scoring dialog through the running application and reads its lists back as text. A
// test first opens a project, which sets the folder that the file paths build on, and then the
// dialog. Each message, question or picker is announced with an Expect call before the action that
// raises it, since it must be answered while that action is still running.
class ScoreDialog : public testing::Test
{
protected:
    // Accepts the package picker as it comes up, then looks the dialog up afresh. Tests call it
    // again after closing the dialog, to see what was saved.
    void OpenDialog()
    {
        app.ExpectDialog("gimSelect", [](QWidget& picker) {
            SaveScreenshot(picker, "gim_select");
            Press(picker, "ok");
        });
        app.RunCommand("CMD_ASSISTSCORE");
        dialog = &Find(app.Frame(), "assistScore");
    }

    // Leaves A and B with deductions and C without a score. The steps depend on each other: the
    // results are attached to the first package of the open project, and they must be in place
    // before the dialog computes its scores. The project is set to preliminary design because the
    // small template has a table for that stage alone.
    void OpenSmallExample()
    {
        InstallSmallTemplate();
        folder = app.OpenProject(AtStage(MakeSampleLine(), "初步设计"));
        Results results;
        for (int row = 0; row < 3; ++row)
            results.Add(300, {}, 2400);
        // These two results name a, b and c between them, with b in both. B loses 3 x 0.5, so the
        // repeated name is not deducted twice.
        results.Add(1700, {{"公共属性", "a;b"}});
        results.Add(1700, {{"公共属性", "b"}, {"工程值缺失", "c"}});
        CDataCheckManage::GetInstance().SetResults(GetCurSolutionGimList().front(), results.RemoveAllNode());
        CDataCheckManage::GetInstance().SetChecked(true);
        OpenDialog();
    }

    CTreeListCtrl& List(const CString& name) { return Find<CTreeListCtrl>(*dialog, name); }
    // One text per row, group rows included: in the small example row 0 is the group and rows 1 to
    // 3 are A, B and C.
    QStringList Scores() { return ColumnTexts(List("scores"), "得分"); }
    CString ScoreOf(const CString& item) { return Scores()[RowOf(List("scores"), item)]; }
    void SetScore(const CString& item, const CString& text)
    {
        EditCell(List("scores"), RowOf(List("scores"), item), "得分", text);
    }
    // The total stands in the last row of the project table, below the project, stage and
    // template.
    CString Total() { return ColumnTexts(List("projectInfo"), "内容2").last(); }
    // Closing may hide the dialog or destroy it, so both count as closed.
    bool IsClosed() { return !dialog || !dialog->isVisible(); }
    CString SheetPath() const { return folder + "评审记录/附件/模型三维设计评分表.xlsx"; }

    // Flips the tick of A's one rule in the picker and leaves it with the given button, so
    // "cancel" tests that the flip is dropped and "ok" that it is applied.
    void ToggleRuleOfA(const CString& button)
    {
        app.ExpectDialog("ruleReset", [button](QWidget& picker) {
            ClickCell(Find<CTreeListCtrl>(picker, "rules"), 0, "选择");
            Press(picker, button);
        });
        ClickCell(List("scores"), 1, "扣分原因");
    }

    // Returns the sheet as comma-separated lines. The text ends in a line break, so the last
    // element is an empty string.
    QStringList ExportSheet()
    {
        app.ExpectMessage("相应的结果请在评审记录的附件中查看!");
        Press(*dialog, "exportSheet");
        return TextByLibreOffice(SheetPath()).split(u'\n');
    }

    AppDriver app;
    CString folder;
    // Becomes null when the widget is destroyed, so a test can still ask about the dialog after
    // the project has closed.
    QPointer<QWidget> dialog;
};

TEST_F(ScoreDialog, DeductsTakesScoresByHandAndExportsThem)
{
    OpenSmallExample();
    // A has 10 - 3 x 1.5 = 5.5, B has 10 - 3 x 0.5 = 8.5, and the group shows their sum, 14. C
    // stays empty until someone types a score.
    EXPECT_THAT(Scores(), ElementsAre("14", "5.5", "8.5", ""));
    app.ExpectMessage(kEmptyScore);
    Press(*dialog, "ok");

    app.ExpectMessage("得分不能超过该项分值，请重新输入!");
    SetScore("C", "5.1");
    // A negative number, a number with text behind it, and "nan", which many number parsers accept
    // although it compares with no limit.
    for (const char* text : {"-1", "3分", "nan"}) {
        app.ExpectMessage("得分必须是不小于0的数字");
        SetScore("C", text);
    }
    SetScore("C", "5");
    // 5.5 + 8.5 + 5.
    EXPECT_EQ(Total(), "19");
    EditCell(List("scores"), 3, "扣分原因", "已核对");
    EditCell(List("projectInfo"), 1, "内容1", "业主");

    EXPECT_THAT(ExportSheet(),
                ElementsAre("线路工程三维设计评分表（初步设计）,,,,,", "输变电工程名称,,工程,,,",
                            "单项工程名称,,工程,,,", "业主单位名称,,业主,,,", "设计单位名称,,,,,", "评审单位名称,,,,,",
                            "设计单位自评分,,19,,,", "序号,评价项目,分值,评分标准,得分,扣分原因", ",组,25,,19,",
                            ",A,10,,5.5,CHECKMODEL", ",B,10,,8.5,CHECKARRTI", ",C,5,,5,已核对",
                            ",附注,不计分,,三维设计成效：,", ""));
    // Text cells come out in quotes here, so the bare 10 and 5.5 prove that points and scores are
    // written as numbers.
    EXPECT_THAT(CellsByLibreOffice(SheetPath()).split(u'\n'), testing::Contains(R"(,"A",10,,5.5,"CHECKMODEL")"));

    // A folder in place of the sheet makes writing fail, as a file held open by another program
    // would. The removal also proves that the export had created the file. Nothing may be opened
    // after the failure.
    ASSERT_TRUE(QFile::remove(SheetPath()) && QDir().mkdir(SheetPath()));
    app.ExpectMessage("模型三维设计评分表.xlsx已打开！请关闭后重试！");
    Press(*dialog, "viewSheet");
    EXPECT_THAT(app.OpenedDocuments(), IsEmpty());
}

// A typed score is kept, shown and written in its number form; the same number typed anew changes nothing.
TEST_F(ScoreDialog, KeepsATypedScoreInItsNumberForm)
{
    OpenSmallExample();
    // "-0" passes the check for negative numbers and must lose its sign.
    for (const auto& [typed, kept] : {std::pair{"004", "4"}, {" 2.50 ", "2.5"}, {"+3", "3"}, {"-0", "0"}}) {
        SetScore("C", typed);
        EXPECT_EQ(ScoreOf("C"), kept) << typed;
    }
    EditCell(List("scores"), 3, "扣分原因", "已核对");
    // The score is already 0 from the last pair above, so "0.0" is no change and the reason typed
    // in between must survive.
    SetScore("C", "0.0");
    EXPECT_EQ(ColumnTexts(List("scores"), "扣分原因")[3], "已核对");
    EXPECT_THAT(ExportSheet(), testing::Contains(",C,5,,0,已核对"));

    // A typed 0 counts as a filled item: the save goes through without the message about empty
    // scores.
    Press(*dialog, "ok");
    ASSERT_TRUE(IsClosed());
    OpenDialog();
    EXPECT_EQ(ScoreOf("C"), "0");
}

TEST_F(ScoreDialog, KeepsTheChoiceOfRulesUntilARefresh)
{
    OpenSmallExample();
    SetScore("C", "4");
    ToggleRuleOfA("cancel");
    EXPECT_EQ(ScoreOf("A"), "5.5");
    ToggleRuleOfA("ok");
    // With its one rule unticked A gets its full 10 points, so the group has 10 + 8.5 + 4 = 22.5.
    EXPECT_THAT(Scores(), ElementsAre("22.5", "10.0", "8.5", "4"));

    Press(*dialog, "ok");
    ASSERT_TRUE(IsClosed());
    OpenDialog();
    EXPECT_THAT(Scores(), ElementsAre("22.5", "10.0", "8.5", "4"));
    app.ExpectQuestion("即将刷新全部三维评分数据", Answer::Yes);
    Press(*dialog, "refreshScores");
    // The refresh ticks A's rule again and also clears the score typed for C.
    EXPECT_THAT(Scores(), ElementsAre("14", "5.5", "8.5", ""));

    // Yes starts a save, which the empty C refuses, so the dialog has to stay open instead of
    // closing with the changes lost.
    app.ExpectQuestion(kSaveQuestion, Answer::Yes);
    app.ExpectMessage(kEmptyScore);
    dialog->close();
    EXPECT_FALSE(IsClosed());
}

TEST_F(ScoreDialog, LosesNoScoreUnasked)
{
    WriteTestFile(Store().GetFolder(ScoreLibrary::Templates) + "空.xml", "<Document><Node/></Document>");
    OpenSmallExample();
    SetScore("C", "4");
    // Neither the template "空" nor the stage has a table: the switch is refused, and the dialog says why.
    const std::tuple<int, const char*, const char*> switches[] = {
        {1, "施工图设计", "评分模板“三维智能评分模板”中没有线路工程施工图设计阶段的评分表。"},
        {2, "空", "评分模板“空”中没有线路工程初步设计阶段的评分表。"},
    };
    // After each refusal the cell must show its former choice again, and the typed score must
    // still count: 5.5 + 8.5 + 4 = 18.
    for (const auto& [row, choice, message] : switches) {
        app.ExpectMessage(message);
        EditCell(List("projectInfo"), row, "内容2", choice);
        EXPECT_THAT(ColumnTexts(List("projectInfo"), "内容2").first(3),
                    ElementsAre("工程", "初步设计", "三维智能评分模板"));
        EXPECT_EQ(ScoreOf("C"), "4");
        EXPECT_EQ(Total(), "18");
    }

    Press(*dialog, "ok");
    ASSERT_TRUE(IsClosed());
    OpenDialog();
    EXPECT_THAT(Scores(), ElementsAre("18", "5.5", "8.5", "4"));
    EXPECT_EQ(ColumnTexts(List("projectInfo"), "内容2")[1], "初步设计");

    SetScore("C", "3");
    // A folder at the path of the saved scores makes the next save fail. The removal succeeds only
    // if the earlier ok wrote its file there.
    ASSERT_TRUE(QFile::remove(folder + "模型三维设计评分.xmdx") && QDir().mkdir(folder + "模型三维设计评分.xmdx"));
    app.ExpectMessage("无法写入");
    Press(*dialog, "ok");
    // The failed save leaves the change pending, so closing the project asks about it. Cancel must
    // keep both project and dialog, while No, further down, gives up the change and lets both go.
    app.ExpectQuestion(kSaveQuestion, Answer::Cancel);
    app.CloseProject();
    ASSERT_TRUE(GetCurProject() && !IsClosed());
    app.ExpectQuestion(kSaveQuestion, Answer::No);
    app.CloseProject();
    EXPECT_FALSE(GetCurProject() || dialog);
}

TEST_F(ScoreDialog, OpensWithAnEmptyTemplateLibrary)
{
    ASSERT_TRUE(QFile::remove(Store().GetFolder(ScoreLibrary::Templates) + "三维智能评分模板.xml"));
    folder = app.OpenProject(AtStage(MakeSampleLine(), "初步设计"));
    OpenDialog();
    EXPECT_THAT(Scores(), IsEmpty());
    EXPECT_EQ(ColumnTexts(List("projectInfo"), "内容2")[2], "");
    EXPECT_EQ(Find<QLabel>(*dialog, "scoreStatus").text(), "评分模板库中没有评分模板。");

    // What was saved names no template, so the dialog takes the first one once there is one.
    Press(*dialog, "ok");
    // Without a template there are no items, hence no empty ones, and ok can save and close.
    ASSERT_TRUE(IsClosed());
    InstallSmallTemplate();
    OpenDialog();
    EXPECT_EQ(ColumnTexts(List("projectInfo"), "内容2")[2], "三维智能评分模板");
    EXPECT_EQ(Find<QLabel>(*dialog, "scoreStatus").text(), "");
    EXPECT_THAT(Scores(), testing::SizeIs(4));
}

TEST_F(ScoreDialog, ScoresTheSampleLine)
{
    folder = app.OpenProject(MakeSampleLine({Defects::Some}));
    OpenDialog();
    EXPECT_EQ(ColumnTexts(List("projectInfo"), "内容1")[2], MakeSampleLine().Header().organisation);
    // Its project's family says 施工图.
    EXPECT_THAT(ColumnTexts(List("projectInfo"), "内容2"), ElementsAre("工程", "施工图设计", "三维智能评分模板", "59"));
    EXPECT_EQ(ScoreOf("杆塔属性"), "9.0");
    // Another stage means another table of points, so the switch asks first. The same defects then
    // leave 7.0 instead of 9.0 for the first item below.
    app.ExpectQuestion("切换工程设计阶段数据将被刷新", Answer::Yes);
    EditCell(List("projectInfo"), 1, "内容2", "初步设计");
    EXPECT_EQ(ScoreOf("杆塔属性"), "7.0");
    EXPECT_EQ(ScoreOf("杆塔基础"), "7.5");
    // "0.0" is a score that the rules produced, whereas the empty text marks an item still waiting
    // for one.
    EXPECT_EQ(ScoreOf("GIM文件质量"), "0.0");
    EXPECT_EQ(ScoreOf("交叉跨越校验"), "");
    EXPECT_TRUE(List("attributes").isVisible());
    SaveScreenshot(*dialog, "score_line");

    const int scoreWidth = List("scores").width();
    // Selecting this item hides the statistics and narrows the window. The score list itself must
    // keep its width, give or take a pixel, once the layout has settled.
    ClickCell(List("scores"), RowOf(List("scores"), "GIM文件质量"), "评价项目");
    EXPECT_FALSE(List("statistics").isVisible());
    EXPECT_TRUE(Eventually([&] { return std::abs(List("scores").width() - scoreWidth) <= 1; }));
    SaveScreenshot(*dialog, "score_line_narrow");

    // Widening it again must not push it over the screen's edge.
    const QRect screen = dialog->screen()->availableGeometry();
    // Puts the narrowed window against the right edge, so that it cannot grow in place when the
    // next click widens it.
    dialog->move(screen.right() - dialog->frameGeometry().width(), dialog->y());
    app.ExpectDialog("ruleReset", [](QWidget& picker) {
        SaveScreenshot(picker, "rule_reset");
        Press(picker, "cancel");
    });
    ClickCell(List("scores"), RowOf(List("scores"), "导线"), "规则");
    EXPECT_TRUE(Eventually([&] { return screen.contains(dialog->frameGeometry()); }));
    SaveScreenshot(*dialog, "score_line_wires");

    emit Find<QLabel>(*dialog, "scoreRules").linkActivated({});
    Press(*dialog, "viewSheet");
    // Stops here on a wrong count, because the next lines index both entries. The order is that of
    // the two actions: the rules document, then the sheet.
    ASSERT_EQ(app.OpenedDocuments().size(), 2);
    EXPECT_TRUE(app.OpenedDocuments()[0].endsWith("线路工程三维初步设计评分细则.pdf"));
    EXPECT_EQ(app.OpenedDocuments()[1], SheetPath());
}

// Picking the rules of an item anew must not drop the score that the reviewer typed, unless the rules now give one.
TEST_F(ScoreDialog, TheRulePickerChangesAScoreOnlyWithTheTicks)
{
    folder = app.OpenProject(MakeSampleLine());
    OpenDialog();
    SetScore("5.1", "7");
    // Fills whatever is still empty, since ok would otherwise refuse to save. The item numbers
    // serve as row names here.
    for (const CString& item : ColumnTexts(List("scores"), "序号"))
        if (ScoreOf(item).isEmpty())
            SetScore(item, "1");
    Press(*dialog, "ok");
    ASSERT_TRUE(IsClosed());
    OpenDialog();
    const CString total = Total();

    // Opens the picker of item 5.1 and confirms it, with or without flipping its first rule.
    const auto pickRules = [&](bool toggles) {
        app.ExpectDialog("ruleReset", [toggles](QWidget& picker) {
            if (toggles)
                ClickCell(Find<CTreeListCtrl>(picker, "rules"), 0, "选择");
            Press(picker, "ok");
        });
        ClickCell(List("scores"), RowOf(List("scores"), "5.1"), "规则");
    };
    pickRules(false);
    EXPECT_EQ(ScoreOf("5.1"), "7");
    EXPECT_EQ(Total(), total);
    // No question is expected here: confirming unchanged ticks must not count as a modification.
    dialog->close();
    ASSERT_TRUE(IsClosed());

    // Without its one rule, which lacked its data, the item has a score of its rules.
    OpenDialog();
    pickRules(true);
    EXPECT_EQ(ScoreOf("5.1"), "8.0");
}

// The first click selects a hand-scored item, which narrows the window; the list must not reflow or scroll under the
// second click, and the editor that the double-click opens is that of the row that the first one selected.
TEST_F(ScoreDialog, ADoubleClickOnAScrolledListScoresTheRowUnderThePointer)
{
    folder = app.OpenProject(MakeSampleLine());
    OpenDialog();
    CTreeListCtrl& scores = List("scores");
    ASSERT_TRUE(List("statistics").isVisible());
    scores.verticalScrollBar()->setValue(scores.verticalScrollBar()->maximum());
    // Without a real scroll offset the test would prove nothing about the list staying in place.
    ASSERT_GT(scores.verticalScrollBar()->value(), 0);

    const QStringList before = Scores();
    const int row = RowOf(scores, "5.3");
    const QModelIndex cell = scores.GetCellIndex(row, "得分");
    // Measured before the first click and used for both, as a pointer that does not move between
    // them.
    const QRect place = scores.visualRect(cell);
    ASSERT_TRUE(scores.viewport()->rect().contains(place));
    QTest::mouseClick(scores.viewport(), Qt::LeftButton, {}, place.center());
    // Gives the window time to narrow before the position of the row is compared.
    QTest::qWait(100);
    EXPECT_FALSE(List("statistics").isVisible());
    EXPECT_EQ(scores.visualRect(cell).topLeft(), place.topLeft());
    SaveScreenshot(*dialog, "score_line_scrolled");

    QTest::mouseDClick(scores.viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseRelease(scores.viewport(), Qt::LeftButton, {}, place.center());
    FinishEdit(scores, "6");
    const QStringList after = Scores();
    QList<int> changed;
    for (int index = 0; index < after.size(); ++index)
        if (after[index] != before[index])
            changed.append(index);
    // The typed score may alter two rows, its own and that of its group "五", which holds the sum.
    // Any further row means that the editor belonged to another item.
    EXPECT_THAT(changed, ElementsAre(RowOf(scores, "五"), row));
    EXPECT_EQ(after[row], "6");
}

TEST_F(ScoreDialog, ScoresTheSampleSubstation)
{
    folder = app.OpenProject(MakeSampleSubstation({Defects::Some}));
    // An unreadable file of saved scores must be reported by name, and the dialog must still open
    // with scores computed from the rules.
    WriteTestFile(folder + "模型三维设计评分.xmdx", "damaged");
    app.ExpectMessage("模型三维设计评分.xmdx");
    OpenDialog();
    EXPECT_EQ(ScoreOf("变压器"), "8.0");
    EXPECT_EQ(ScoreOf("导体及绝缘子"), "5.0");
    SaveScreenshot(*dialog, "score_substation");

    const QStringList sheet = ExportSheet();
    EXPECT_EQ(sheet[0], "变电站工程三维设计评分表（施工图设计）,,,,,");
    EXPECT_EQ(sheet[6], "设计单位自评分,," + Total() + ",,,");
    // Looks for the score 5 followed by its reason, where the texts of two deductions are joined
    // into one cell.
    EXPECT_THAT(sheet.filter(",5,导体及绝缘子模型文件缺失；导体及绝缘子属性不完整"), testing::SizeIs(1));

    // Lasts to the end of the test. Saving and opening are separate steps, so the message has to
    // say that the sheet exists although no program could show it.
    const ModalAnswers::NoProgramToOpen none(app);
    app.ExpectMessage("评分表已保存，但无法打开：\n" + SheetPath());
    Press(*dialog, "viewSheet");
}

} // namespace
