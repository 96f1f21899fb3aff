// The statistics of a package, and the deductions that the rules make.
#include "tests/scoring/score_fixture.h"

#include "check_engine/data_check_manage.h"
#include "check_engine/data_check_operate.h"
#include "host/toolkit/paths.h"
#include "scoring/engine/finding_index.h"
#include "scoring/engine/score_card.h"
#include "scoring/engine/score_rules.h"
#include "scoring/engine/score_statistics.h"
#include "scoring/engine/score_table.h"
#include "scoring/library/level_tree.h"
#include "shared/solution_getters.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"

using namespace test_support;

namespace {

// Builds small sample packages, takes their evidence and statistics, and compares what the scoring
// code derives from them with written-out expectations. Rule tests go through ExpectFindings,
// which pairs a rule code and argument with an expected count. Tests that need check results
// install them with SetResults before CollectEvidence, because the evidence is taken from the
// opened item at that moment. The later tests carry the counts on into scores: the design stage a
// card opens at, the saving of a card, the totals of the standard template and the rescoring of an
// item after its rules change.
struct RuleCase
{
    const char* code;
    // Alternatives are separated by a bar, as in "基础|杆塔"; the IFC rule instead takes two parts
    // separated by a semicolon, as in "IFCWALL;墙".
    const char* argument;
    // No value means that the rule has no data to judge by, which is a different answer from 0,
    // where it judged and found nothing.
    std::optional<int> findings;
};

// The statistics are collected here from the evidence as it stands, so a test may change fields of
// the evidence first and have the change counted. One set of statistics serves the whole list of
// cases.
void ExpectFindings(const ScoreEvidence& evidence, std::initializer_list<RuleCase> cases)
{
    const auto statistics = CollectScoreNodes(evidence);
    for (const auto& [code, argument, findings] : cases)
        EXPECT_EQ(CountRuleFindings(code, argument, evidence, *statistics), findings) << code << ' ' << argument;
}

// Runs the real checks on the package's own path and stores their modules under the opened item's
// address. CollectEvidence must come after this call: on an item with no stored results, rules
// such as CHECKUPLOAD have no data.
IGim& OpenChecked(const CPackageBuilder& package)
{
    IGim& item = OpenAndLoad(package);
    CDataCheckManage::GetInstance().SetResults(&item,
                                               CDataCheckOperate(package.Kind()).RunChecks(item.GetPath()).modules);
    return item;
}

TEST(FindingIndex, ComparesWholeNamesAndPrefersTheRowThatHasThemAll)
{
    KNode module;
    std::vector<const KNode*> rows;
    // The rows are chosen to catch loose matching: "11.fam" ends in "1.fam", "A.FAM" differs from
    // "a.fam" only in case, and the last location holds two paths on separate lines.
    for (const char* location : {"CBM\\11.fam", "DEV\\A.FAM", "DEV\\a.fam\r\nCBM\\2.fam"})
        rows.push_back(AddNode(module, 0, {{"文件位置", location}}));
    const auto index = CFindingIndex::OfAttributeRows(rows);

    // Neither a mere ending of a name nor a pair of empty names may find a row.
    EXPECT_EQ(index.FindFileRow({"1.fam", ""}), nullptr);
    EXPECT_EQ(index.FindFileRow({"", ""}), nullptr);
    // Rows 1 and 2 both hold a.fam, but only row 2 holds 2.fam as well, so it wins although it
    // comes later.
    EXPECT_EQ(index.FindFileRow({"2.fam", "a.fam"}), rows[2]);
    // No row names 3.fam, so the search settles for a row with the other name, and the earlier of
    // the two candidates is taken.
    EXPECT_EQ(index.FindFileRow({"3.fam", "a.fam"}), rows[1]);
}

TEST(ScoreStatistics, ListTheLinesObjectsWithTheirFindingsFirst)
{
    // Not const, because the counts of crossings and electrical gaps are put in by hand further
    // down.
    ScoreEvidence evidence = CollectEvidence(OpenChecked(MakeSampleLine({Defects::Some})));
    const auto statistics = CollectScoreNodes(evidence);

    const QStringList towers = TextsOf(*statistics->FindSubNode(11), {"杆塔编号", "建模", "缺失属性", "缺失模型"});
    EXPECT_THAT(towers.first(2), ElementsAre("N3 是 是 否", "N7 是 是 否"));
    // The filtered rest must be as long as the rest itself, so every tower after the first two is
    // modelled and without findings.
    EXPECT_THAT(towers.mid(2).filter("是 否 否"), testing::SizeIs(towers.size() - 2));
    // N2 stands before N10, which a plain text comparison would reverse. N6, which has no model,
    // follows the two that lack attributes.
    EXPECT_THAT(TextsOf(*statistics->FindSubNode(14), {"所属杆塔", "建模", "缺失属性", "缺失模型"}).first(3),
                ElementsAre("N2 是 是 否", "N10 是 是 否", "N6 否 否 是"));
    EXPECT_THAT(TextsOf(*statistics->FindSubNode(12), {"规则TYPE", "所属耐张段", "缺失属性"}).first(),
                "CONDUCTOR N1～N5 是");

    // The first row is N3, as checked above. Its detail is a tree: a group such as 工程属性 at the
    // top, and the single problems as children of the group.
    const auto detail = BuildAttributeDetail(*statistics->FindSubNode(11)->GetNode(0));
    ASSERT_THAT(TextsOf(*detail, {"缺失属性"}), ElementsAre("工程属性"));
    EXPECT_THAT(TextsOf(*detail->GetNode(0), {"缺失属性", "问题描述"}), ElementsAre("杆塔高(TOWERHEIGHT) 字段缺失"));

    // A count of 0 is still a count: CHECKELECGAP must answer 0 here, whereas a count that was not
    // set leaves its rule without data.
    evidence.crossings = 3;
    evidence.electricalGaps = 0;
    // Alternatives add up for CHECKATTRIMODEL: 基础 gives 3, and together with 杆塔 it gives 5. For
    // CHECKHASTHISMODEL one alternative that is present is enough, so ADSS alone gives 1 but
    // "ADSS|OPGW" gives 0. An empty or unknown argument finds nothing. Rule codes are matched by
    // case: "checkupload" gives 0 where CHECKUPLOAD gives 5.
    ExpectFindings(evidence, {{"CHECKATTRIMODEL", "基础", 3},
                              {"CHECKATTRIMODEL", "基础|杆塔", 5},
                              {"CHECKATTRIMODEL", "", 0},
                              {"CHECKARRTI", "地线", 1},
                              {"CHECKARRTI", "别的", 0},
                              {"CHECKMODEL", "基础", 1},
                              {"CHECKMODEL", "杆塔", 0},
                              {"CHECKHASTHISMODEL", "ADSS", 1},
                              {"CHECKHASTHISMODEL", "ADSS|OPGW", 0},
                              {"CHECKHASTHISMODEL", "", 0},
                              {"CHECKHASMODEL", "二次系统设备", 0},
                              {"CHECKIFCMODEL", "IFCWALL;墙", 0},
                              {"CHECKCROSS", "", 3},
                              {"CHECKELECGAP", "", 0},
                              {"CHECKUPLOAD", "", 5},
                              {"checkupload", "", 0}});
}

TEST(ScoreStatistics, ClassTheSubstationsDevices)
{
    const ScoreEvidence evidence = CollectEvidence(OpenChecked(MakeSampleSubstation({Defects::Some})));
    const auto statistics = CollectScoreNodes(evidence);

    // The leading space in the filter ties the match to the second column. The two conductors
    // share one row, their names joined, which is why CHECKMODEL counts 1 for them below.
    EXPECT_THAT(TextsOf(*statistics->FindSubNode(21), {"工程中名称", "缺失模型"}).filter(" 是"),
                ElementsAre("3号出线间隔软导线、1号主变间隔软导线 是"));
    EXPECT_THAT(TextsOf(*statistics->FindSubNode(22), {"规则TYPE", "设备名称"}), ElementsAre("接地网 主接地网"));
    EXPECT_THAT(TextsOf(*statistics->FindSubNode(23), {"设备名称", "必做项"}), ElementsAre("保护柜 是"));
    EXPECT_THAT(TextsOf(*statistics->FindSubNode(25), {"ifc文件名称"}), ElementsAre("主控楼", "构支架及基础"));

    // Device names in an argument are compared without regard to case, unlike the rule codes, and
    // the unknown "x" adds nothing. CHECKCROSS has no value because the evidence of this package
    // carries no count of crossings.
    ExpectFindings(evidence, {{"CHECKATTRIMODEL", "FlexibleCircuitConductor", 2},
                              {"CHECKATTRIMODEL", "DisconnectingSwitch", 1},
                              {"CHECKARRTI", "x|disconnectingswitch", 1},
                              {"CHECKARRTI", "TubularBus", 0},
                              {"CHECKMODEL", "FlexibleCircuitConductor", 1},
                              {"CHECKMODEL", "DisconnectingSwitch", 0},
                              {"CHECKIFCMODEL", "IfcColumn;避雷", 0},
                              {"CHECKIFCMODEL", "IFCWALL;避雷", 1},
                              {"CHECKIFCMODEL", "IFCPILE", 0},
                              {"CHECKHASIFCMODEL", "场地及周边设施", 0},
                              {"CHECKHASMODEL", "场地及周边设施", 1},
                              {"CHECKHASMODEL", "电气设备及材料", 0},
                              {"CHECKCROSS", "", std::nullopt}});
}

bool IsStringModel(const CString& path, const QByteArray& text)
{
    return path.endsWith(".dev") && text.contains("DEVICETYPE=STRING");
}

// Splitting at the line feed leaves a carriage return at the end of each line, so a predicate that
// compares whole lines has to trim them. Joining with the same character restores the remaining
// text exactly, a final line feed included.
void DropLines(QByteArray& text, const std::function<bool(const QByteArray&)>& drops)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf(drops);
    text = lines.join('\n');
}

/// The package without the families of its insulator strings.
CPackageBuilder WithoutStringFamilies(CPackageBuilder package)
{
    // Filled completely in the first pass and read in the second, since a .cbm entry may come
    // before the entry of the family it names.
    QList<QByteArray> stringFamilies;
    for (auto& [path, text] : package.Entries()) {
        if (text.contains("GPOINT="))
            stringFamilies.append("BASEFAMILY=" + toolkit::GetFileLogicName(path).toUtf8());
        if (IsStringModel(path, text))
            DropLines(text, [](const QByteArray& line) { return line.startsWith("BASEFAMILYPOINTER="); });
    }
    // Only a line that equals "BASEFAMILY=" plus one of the collected names is dropped; other
    // families of the same .cbm entry stay. The package was passed by value, so the caller's copy
    // keeps its families.
    for (auto& [path, text] : package.Entries())
        if (path.endsWith(".cbm"))
            DropLines(text, [&](const QByteArray& line) { return stringFamilies.contains(line.trimmed()); });
    return package;
}

TEST(ScoreStatistics, LookForAStringsFindingsOnlyWhenItNamesFamilies)
{
    CPackageBuilder line = MakeSampleLine();
    CString symbol;
    // Takes the text from the key to the end of its line, then what follows the first equals sign:
    // "SYMBOLNAME=AB" followed by a line break gives "AB". If several string models have the key,
    // the last one counts.
    for (const auto& [path, text] : line.Entries())
        if (const qsizetype start = text.indexOf("SYMBOLNAME="); IsStringModel(path, text) && start >= 0)
            symbol = CString::fromUtf8(text.mid(start)).section(u'\n', 0, 0).section(u'=', 1).trimmed();

    // Stores a single finding, placed at the string's symbol name, and counts the string rows that
    // are then marked as lacking a model.
    const auto stringsLackingModels = [&](const CPackageBuilder& package) {
        IGim& item = OpenAndLoad(package);
        Results results;
        results.Add(300, {{"文件cbm位置", symbol}}, 2500);
        CDataCheckManage::GetInstance().SetResults(&item, results.RemoveAllNode());
        const auto statistics = CollectScoreNodes(CollectEvidence(item));
        return TextsOf(*statistics->FindSubNode(13), {"缺失模型"}).filter("是").size();
    };
    // The first expectation shows that the finding does reach the strings. Without it, the 0 for
    // the package without families would prove nothing.
    EXPECT_GT(stringsLackingModels(line), 0);
    EXPECT_EQ(stringsLackingModels(WithoutStringFamilies(line)), 0);
}

TEST(ScoreStatistics, GiveEveryCategoryItsNodeAlsoWithoutAModel)
{
    EXPECT_THAT(TextsOf(*CollectScoreNodes({.kind = GimRootType::Line}), {}), testing::SizeIs(4));
    const auto station = CollectScoreNodes({.kind = GimRootType::Substation});
    // Stops the test before the node is dereferenced. The category has to be there with no rows,
    // not be absent.
    ASSERT_TRUE(station->FindSubNode(22));
    EXPECT_EQ(station->FindSubNode(22)->GetNodeCount(), 0);
}

TEST(ScoreRules, ReadOnlyTheStatisticsWhereTheyNeedNoModel)
{
    // With no results at all, CHECKHASTHISMODEL still answers from the empty statistics: no 杆塔
    // there is one finding. CHECKMODEL needs the check and has no value.
    ExpectFindings({.kind = GimRootType::Line}, {{"CHECKHASTHISMODEL", "杆塔", 1},
                                                 {"CHECKIFCMODEL", "IFCWALL;墙", 0},
                                                 {"CHECKHASIFCMODEL", "电气设备及材料", 0},
                                                 {"CHECKHASMODEL", "电气设备及材料", 0},
                                                 {"CHECKMODEL", "杆塔", std::nullopt}});
    // The same IFC argument that gives 0 for a line has no value for a substation, so the kind
    // decides whether missing data matters.
    ExpectFindings({.kind = GimRootType::Substation}, {{"CHECKHASTHISMODEL", "避雷针", 1},
                                                       {"CHECKHASIFCMODEL", "电气设备及材料", 1},
                                                       {"CHECKHASMODEL", "电气设备及材料", 1},
                                                       {"CHECKIFCMODEL", "IFCWALL;墙", std::nullopt}});
}

TEST(ScoreRules, CountOnlyFailedRowsAgainstASubstation)
{
    Results results;
    results.Add(100, {{"检测结果", false}});
    // A row without 检测结果 counts as failed, so the failed row and this one make 2, and the passed
    // row is left out.
    results.Add(300, {});
    results.Add(1000, {{"检测结果", true}});
    ExpectFindings({.kind = GimRootType::Substation, .results = &results}, {{"CHECKUPLOAD", "", 2}});
}

TEST(ScoreRules, HaveNoDataWithoutAFullAndValidVerdict)
{
    IGim& item = OpenAndLoad(MakeSampleLine());
    // Collects the evidence anew on each call, so the second call sees the results that were
    // stored in between.
    const auto expectNoData = [&] {
        ExpectFindings(CollectEvidence(item), {{"CHECKUPLOAD", "", std::nullopt},
                                               {"CHECKMODEL", "杆塔", std::nullopt},
                                               {"CHECKARRTI", "杆塔", std::nullopt},
                                               {"CHECKATTRIMODEL", "杆塔", std::nullopt},
                                               {"CHECKHASTHISMODEL", "杆塔", 0}});
    };
    expectNoData();
    // The model column then says that nothing was checked, in place of a yes or no.
    EXPECT_EQ(CollectScoreNodes(CollectEvidence(item))->GetNode(0)->GetNode(0)->GetText("缺失模型"), "未检测");

    Results withoutAttributes;
    // A fresh Results already holds module 1000. Taking it out makes the set incomplete, and an
    // incomplete set must count as no check at all.
    withoutAttributes.FindSubNode(1000)->RemoveFromParent();
    CDataCheckManage::GetInstance().SetResults(&item, withoutAttributes.RemoveAllNode());
    expectNoData();

    CPackageBuilder stationInLineProject = MakeSampleSubstation();
    // A substation's contents under a line project's header: even the full set of modules is not
    // accepted as evidence for it.
    stationInLineProject.Header() = MakeSampleLine().Header();
    IGim& misplaced = OpenAndLoad(stationInLineProject);
    CDataCheckManage::GetInstance().SetResults(&misplaced, Results().RemoveAllNode());
    EXPECT_EQ(CollectEvidence(misplaced).results, nullptr);
}

TEST(ScoreCard, OpensAtTheStageThatTheProjectOrItsStationNames)
{
    // 施工图 and 竣工图 both open the later stage. Another name, or none (a null stage), opens 初步设计.
    const std::tuple<GimRootType, const char*, const char*> cases[] = {
        {GimRootType::Line, "施工图", "施工图设计"},       {GimRootType::Line, "竣工图", "施工图设计"},
        {GimRootType::Line, "可研", "初步设计"},           {GimRootType::Line, nullptr, "初步设计"},
        {GimRootType::Substation, "竣工图", "施工图设计"}, {GimRootType::Substation, "初步设计", "初步设计"},
        {GimRootType::Substation, nullptr, "初步设计"}};
    for (const auto& [kind, stage, expected] : cases) {
        const CPackageBuilder sample = kind == GimRootType::Line ? MakeSampleLine() : MakeSampleSubstation();
        EXPECT_EQ(CScoreCard(OpenAndLoad(AtStage(sample, stage)), kind).GetDesignStage(), expected)
            << int(kind) << ' ' << (stage ? stage : "none");
    }
}

// A sheet scored afresh in place of one that could not be read would lose the reviewer's scores for good.
TEST(ScoreCard, AScoreFileThatCannotBeReadIsNotSavedOver)
{
    const IGim& item = OpenAndLoad(MakeSampleLine());
    CScoreCard card(item, GimRootType::Line);
    const CString file = GetGimItemDir(&item) + GetGimItemBaseName(&item) + "三维设计评分.xmdx";
    WriteTestFile(file, "damaged");
    EXPECT_FALSE(card.Load());
    const toolkit::Status saved = card.Save();
    EXPECT_THAT(saved.Reason().toStdString(), testing::HasSubstr("无法读取"));
    EXPECT_EQ(ReadTestFile(file), "damaged");

    // The refusal depends on the unreadable file being in place: once it is moved aside, the same
    // card saves without being loaded again.
    ASSERT_TRUE(QFile::rename(file, file + ".moved"));
    ASSERT_TRUE(Succeeds(card.Save()));
    CScoreCard reopened(item, GimRootType::Line);
    EXPECT_TRUE(Succeeds(reopened.Load()));
    EXPECT_TRUE(Succeeds(reopened.Save())) << "a file that was read may be replaced";
}

TEST(ShippedTemplates, AddUpTo100AndTakeNothingFromACleanSample)
{
    ASSERT_TRUE(Succeeds(Store().Reload(ScoreLibrary::Templates)));
    const KNode& standard = *Store().GetRoot(ScoreLibrary::Templates).GetNode(0);
    ASSERT_EQ(standard.GetNodeCount(), 4);
    for (const KNode* stage : standard.GetNodeList()) {
        // The stage itself says which kind it scores, and the matching sample without defects is
        // opened and checked for it.
        const bool isLine = stage->GetData("GimRootType").ToInt() == 1;
        const ScoreEvidence evidence = CollectEvidence(OpenChecked(isLine ? MakeSampleLine() : MakeSampleSubstation()));
        KNode& table = *GetSubRoot(stage);
        CAutoScorer(evidence, *CollectScoreNodes(evidence)).AutoScoreTree(table);

        for (const KNode* group : table.GetNodeList()) {
            // Items without rules get their full value by hand. Any shortfall in a sum then comes
            // from a deduction made by a rule, or from a score that could not be set, which is why
            // the returned status may be dropped.
            for (KNode* item : group->GetNodeList())
                if (!IsAutoScored(*item))
                    std::ignore = SetScoreByHand(*item, item->GetText("分值"));
            EXPECT_EQ(SumScores(*group), group->GetData("分值").ToDouble()) << group->GetText("评价项目");
        }
        EXPECT_EQ(SumScores(table), 100) << stage->GetText("CataLog");
    }
}

// After the reviewer chose other rules, what was typed by hand, a score or only a reason, gives way only to a score
// that the rules give.
TEST(ScoreTable, ANewChoiceOfRulesKeepsWhatWasTypedWhileTheRulesGiveNoScore)
{
    const ScoreEvidence evidence{.kind = GimRootType::Line};
    const KNode statistics;
    const CAutoScorer scorer(evidence, statistics);
    // Neither rule has its data: the check was not run, and no crossings were counted.
    const struct
    {
        // Ticks of the two rules in the order in which they are added below: CHECKUPLOAD, then
        // CHECKCROSS.
        std::array<bool, 2> before;
        const char* typedScore;
        const char* typedReason;
        std::array<bool, 2> after;
        // With nothing ticked the rules do give a score, the full 10.0 with the reason 详情, and it
        // replaces what was typed. With a ticked rule that lacks data they give none: a typed 7
        // stays, while an earlier automatic 10.0 is cleared to an empty text, as in the fourth
        // case.
        const char* score;
        const char* reason;
    } cases[] = {
        {{true, true}, "7", "已核对", {true, false}, "7", "已核对"},
        {{true, true}, "7", "已核对", {false, false}, "10.0", "详情"},
        {{false, false}, "7", "已核对", {false, true}, "7", "已核对"},
        {{false, false}, nullptr, nullptr, {false, true}, "", ""},
        {{true, true}, nullptr, "待核对", {false, true}, "", "待核对"},
        {{true, false}, nullptr, "待核对", {true, true}, "", "待核对"},
        {{true, true}, nullptr, "待核对", {false, false}, "10.0", "详情"},
    };
    for (const auto& [before, typedScore, typedReason, after, score, reason] : cases) {
        KNode source;
        source.SetData("分值", 10);
        CLevelNode item(source);
        for (const char* code : {"CHECKUPLOAD", "CHECKCROSS"})
            AddNode(item.EnsureSubRoot(), 1, {{"规则", code}, {"扣分值", 1}});
        const auto tick = [&](std::array<bool, 2> ticks) {
            for (int rule = 0; rule < 2; ++rule)
                item.GetSubRoot()->GetNode(rule)->SetData("选择", ticks[size_t(rule)]);
        };
        // The order matters: the first choice is scored, then the reviewer types, and only then
        // does the choice change. Typing before the first scoring would test a different path.
        tick(before);
        scorer.AutoScoreItem(item);
        if (typedScore) {
            ASSERT_TRUE(Succeeds(SetScoreByHand(item, typedScore)));
        }
        if (typedReason)
            item.SetData("扣分原因", typedReason);
        tick(after);
        scorer.RescoreItem(item);
        EXPECT_EQ(item.GetText("得分") + ' ' + item.GetText("扣分原因"), CString(score) + ' ' + reason)
            << before[0] << before[1] << (typedScore ? typedScore : "") << (typedReason ? typedReason : "") << after[0]
            << after[1];
    }
}

} // namespace
