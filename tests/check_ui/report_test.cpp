/*
 * Writes check reports through the command or the dialog and reads the resulting DOCX back as
 * paragraphs. Most tests open a package, plant modules and rows or leave the checks to the
 * command, run it with the message it should end in, and compare the report's texts. Others cover
 * where the report goes, what happens to an older one, and which message a locked, blocked,
 * cancelled or failed export gives. The expected path is shared state: it must be set before a
 * report is read, and it follows the project or the package depending on the test.
 */
#include "tests/check_ui/check_ui_fixture.h"

#include "check_engine/check_rule_files.h"
#include "check_ui/report/create_report_thread2.h"
#include "host/office/docx/reader.h"
#include "host/office/libre_office.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

using namespace row_key;
using testing::IsSupersetOf;

const CString kDone = "相应的结果请在评审记录的附件中查看!";

class Report : public CheckUiFixture
{
protected:
    void Open(const CPackageBuilder& package)
    {
        // With a project opened by OpenProject the report is named after the project, here 站A.
        path = app.OpenProject(package, "站A") + "评审记录/附件/站A数据检查报告.docx";
    }

    void RunCommand(const CString& message)
    {
        // The expected message is registered before the command runs, and waiting for its answer
        // means the export has ended when this returns.
        app.ExpectMessage(message);
        app.RunCommand("CMD_CHECKREPORT");
        app.WaitUntilAnswered();
    }

    /// Table cells are paragraphs too.
    QStringList Paragraphs() const
    {
        QStringList texts;
        const auto paragraphs = DOCXLIB::ReadParagraphs(path);
        // A report that cannot be read fails the test with the reader's own reason instead of
        // looking empty.
        if (!paragraphs)
            throw std::runtime_error(paragraphs.Reason().toStdString());
        for (const DOCXLIB::Paragraph& paragraph : *paragraphs)
            texts += paragraph.text;
        return texts;
    }
    // In a table this is the next cell, so After("1") gives the cell beside row number 1. Only the
    // first occurrence counts.
    CString After(const CString& paragraph) const { return Paragraphs().value(Paragraphs().indexOf(paragraph) + 1); }

    void KeepForLookingAt(const CString& name) const
    {
        // Does nothing unless the variable names a folder, so ordinary runs leave no copies
        // behind.
        if (const CString folder = qEnvironmentVariable("BRINDLEX_SCREENSHOTS"); !folder.isEmpty())
            WriteTestFile(folder + '/' + name + ".docx", ReadTestFile(path));
    }

    // Set by Open, or by the test itself where the file is named after a package.
    CString path;
};

TEST_F(Report, CountsKindsAndFindingsOfASubstation)
{
    Open(MakeSampleSubstation());
    // Completeness and the system attributes are left out on purpose: their sections must say that
    // they were not checked, while the empty unit module must count 0.
    SetModules(Item(), {Header, Compliance, StationColor, UnitAttributes, DeviceAttributes});
    // The text holds a control character, which XML does not allow, and angle brackets, which it
    // needs escaped. The report must drop the first and keep the others, giving 甲<乙>. The next row
    // passes its check, so the section counts 1.
    AddRow(Module(Header), {{kFieldName, "设计者"}, {kFieldText, "甲\x01<乙>"}, {kResult, false}});
    AddRow(Module(Header), {{kFieldName, "文件名称"}, {kResult, true}});
    // Twelve findings of one problem, file 0 under Dev and files 1 to 11 under CBM. The report
    // replaces their locations with one sentence giving the number and both folders. With the
    // single finding of the other problem that makes 2 kinds and 13 in total.
    for (int file = 0; file < 12; ++file)
        AddRow(Module(Compliance), {{kProblem, "一"}, {kLocation, (file ? u"CBM\\%1.cbm"_s : u"Dev\\%1"_s).arg(file)}});
    AddRow(Module(Compliance), {{kProblem, "二"}, {kLocation, "PHM\\a.phm"}});
    // Two models with the same wrong colour form one kind and share a cell, 甲、乙. The unchecked row
    // is a second kind, so the summary reads 2 kinds and 3 items, 2 of them wrong and 1 not
    // checked.
    AddRow(Module(StationColor), {{kModelName, "甲"}, {kColor, "1"}});
    AddRow(Module(StationColor), {{kModelName, "乙"}, {kColor, "1"}});
    AddRow(Module(StationColor), {{kColor, "2"}, {kErrorType, kErrorNotChecked}});
    // Counts as 2 + 1 + 1 + 1 = 5 missing items across the four columns, though the cell lists the
    // repeated "a" once, as a;b;c;d. The unchecked row below counts as 1 in spite of its
    // semicolon, which makes 6.
    AddRow(Module(DeviceAttributes),
           {{kCommonMissing, "a;b"}, {kCommonMissingValues, "c"}, {kCommonNonConforming, "d"}, {kProjectMissing, "a"}});
    AddRow(Module(DeviceAttributes), {{kMissing, "未;检"}, {kErrorType, kErrorNotChecked}});

    RunCommand(kDone);
    const QStringList expected{"2.《QGDW 11810.1—2018输变电工程三维设计建模规范 第1部分：变电站》",
                               "(1)文件头信息：共1项",
                               "(2)模型合规性：共2类问题，总计13项",
                               "(4)模型配色：共2种模型配色错误，总计3项，其中：不符合规范2项，未进行检测1项",
                               "(5)模型属性缺失：共6项",
                               "(3)模型完整性：该项未进行检测！",
                               "\t2.单元级属性缺失：共0项",
                               "\t3.系统级属性缺失：该项未进行检测！",
                               "\t4.设备属性缺失：共2种设备缺失属性，总计6项，其中：不符合规范5项，未进行检测1项",
                               "现对 站A 工程三维模型数据校验结果如下：",
                               "甲<乙>",
                               "当前类型错误共有12个，请统一排查CBM、DEV文件",
                               "PHM\\a.phm",
                               "甲、乙",
                               "a;b;c;d"};
    // Only the presence of each text is compared, not its order.
    EXPECT_THAT(Paragraphs(), IsSupersetOf(expected));
    EXPECT_EQ(After("3.3 模型完整性"), "该项未进行检测！");
    EXPECT_EQ(After("3.5.2 单元级属性"), "工程中各单元不存在属性缺失！");

    // A second program has to open the file too, which shows more than reading it with the library
    // of this code base.
    const auto text = office::ConvertWithLibreOffice(path, "txt:Text (encoded):UTF8");
    ASSERT_TRUE(Succeeds(text));
    EXPECT_TRUE(text->contains("当前类型错误共有12个"));
}

TEST_F(Report, LaysOutEachSectionAsTheModuleTypesSay)
{
    Open(MakeSampleSubstation());
    SetModules(Item(), {StationColor, UnitAttributes, PartAttributes});
    // One row conforms, one has no result and one is false. Only the first is left out, so the
    // other two take numbers 1 and 2.
    AddRow(Module(StationColor), {{kModelName, "甲"}, {kColor, "红"}, {kResult, true}});
    AddRow(Module(StationColor), {{kModelName, "乙"}, {kColor, "绿"}});
    AddRow(Module(StationColor), {{kModelName, "丙"}, {kColor, "蓝"}, {kResult, false}});
    // The divided columns are joined in a fixed order: common, project, then missing values. The
    // second row also fills the undivided column, and then its common column is not read.
    AddRow(Module(UnitAttributes),
           {{kUnit, "单元一"}, {kCommonMissing, "公"}, {kProjectMissing, "工"}, {kCommonMissingValues, "值"}});
    AddRow(Module(UnitAttributes), {{kUnit, "单元二"}, {kMissingValues, "缺"}, {kCommonMissing, "不读"}});
    // An annotation on a module without rows takes the place of the usual sentence that nothing is
    // missing.
    Module(PartAttributes).SetData(module_key::kAnnotation, "无部件");

    RunCommand(kDone);
    const auto paragraphs = DOCXLIB::ReadParagraphs(path);
    ASSERT_TRUE(Succeeds(paragraphs));
    // Gives -1 for a text that is not in the report, which matches none of the heading levels
    // expected below.
    const auto levelOf = [&](const CString& text) {
        const auto found = std::ranges::find(*paragraphs, text, &DOCXLIB::Paragraph::text);
        return found == paragraphs->end() ? -1 : found->headingLevel;
    };
    EXPECT_EQ(levelOf("3. 检测详情"), 1);
    EXPECT_EQ(levelOf("3.4 模型配色"), 2);
    EXPECT_EQ(levelOf("3.5 模型属性"), 2);
    EXPECT_EQ(levelOf("3.5.2 单元级属性"), 3);

    // A colour that conforms is left out of the table, and takes no number.
    EXPECT_THAT(Paragraphs(), Not(Contains("甲")));
    EXPECT_EQ(After("1"), "乙");
    EXPECT_EQ(After("2"), "丙");
    EXPECT_EQ(After("单元一"), "公;工;值");
    EXPECT_EQ(After("单元二"), "缺");
    EXPECT_EQ(After("3.5.5 部件属性"), "工程中无部件！");
}

TEST_F(Report, TheCommandChecksALineThatHasNoResults)
{
    Open(MakeSampleLine({Defects::Some}));
    // The flag alone must not be taken for results: it is set while the item has none, and the
    // command still has to run the checks.
    CDataCheckManage::GetInstance().SetChecked(true);
    RunCommand(kDone);
    const QStringList expected{"2.《QGDW 11810.2—2018输变电工程三维设计建模规范 第2部分：架空输电线路》",
                               "(3)模型完整性：共2项",
                               "\t3.基础完整性错误：共1项",
                               "\t5.导地线完整性错误：共1项",
                               "(4)模型配色：共7项",
                               "\t5.导线配色错误：共0项",
                               "\t6.地线配色错误：共1种地线型号配色错误，总计3项",
                               "(5)模型属性缺失：共24项",
                               "\t4.杆塔模型属性缺失：共2项",
                               "\t8.绝缘子串模型属性缺失：共1种绝缘子串型号缺失属性，总计4项",
                               "N1~N5、N5~N9、N9~N12",
                               "工程中无ADSS！"};
    EXPECT_THAT(Paragraphs(), IsSupersetOf(expected));
    // Each section was really checked, so the phrase for a skipped one may not appear anywhere.
    EXPECT_THAT(Paragraphs(), Not(Contains("该项未进行检测！")));
    KeepForLookingAt("line-report");
}

TEST_F(Report, APackageOfTheOtherKindDoesNotReadAsClean)
{
    // The project is declared a substation while the package written into it holds a line.
    const CString folder = AddLocalProject("项目", "工程", GimRootType::Substation);
    ASSERT_TRUE(Succeeds(MakeSampleLine({Defects::Some}).Write(folder + "a.gim")));
    app.OpenEntry("工程");
    // Comes before the closing message, so it is registered ahead of RunCommand.
    app.ExpectMessage("“a.gim”的工程类型与本次检测不符");
    RunCommand(kDone);

    path = folder + "评审记录/附件/a数据检查报告.docx";
    // A section that could not be checked must say so; a count of 0 would read as a package
    // without findings.
    const QStringList expected{"(2)模型合规性：该项未进行检测！", "(3)模型完整性：该项未进行检测！",
                               "(4)模型配色：该项未进行检测！", "(5)模型属性缺失：该项未进行检测！"};
    EXPECT_THAT(Paragraphs(), IsSupersetOf(expected));
}

TEST_F(Report, TheDialogReportsOnItsCurrentPackage)
{
    OpenTwo(MakeSampleSubstation(), MakeSampleSubstation({Defects::Some}));
    OpenDialog();
    // Only the second package has defects, so finding its two completeness errors shows that the
    // report followed the choice.
    Choose(*dialog, "gim", "b.gim");
    app.ExpectMessage(kDone);
    Press(*dialog, "report");
    path = GetGimItemDir(&Item()) + "评审记录/附件/b数据检查报告.docx";
    EXPECT_THAT(Paragraphs(), Contains("(3)模型完整性：共2项"));
    KeepForLookingAt("station-report");
}

TEST_F(Report, AnOldReportThatCannotBeReplacedIsToldBeforeTheWork)
{
    Open(MakeSampleSubstation());
    SetModules(Item(), {Header});
    // The command reports on the solution's first package.
    path = GetGimItemDir(&Item()) + "评审记录/附件/" + GetGimItemBaseName(&Item()) + "数据检查报告.docx";
    WriteTestFile(path, "old");
    const QFileInfo report(path);
    // LibreOffice keeps a file of this name beside a document it has open, with the user and the
    // machine among its fields.
    const CString libreOfficeLock = report.dir().filePath(".~lock." + report.fileName() + "#");
    // Open on another machine, whose programs cannot be seen from here.
    WriteTestFile(libreOfficeLock, "张三,zhang,另一台机器,01.02.2024 09:30,file:///home/zhang/.config/libreoffice/4;");
    // The message names the report without its extension, and the old file must be untouched
    // afterwards.
    RunCommand(report.completeBaseName() + "已打开！请关闭后重试！");
    EXPECT_EQ(ReadTestFile(path), "old");

    // Left behind here by a program that has ended, and by Word.
    WriteTestFile(libreOfficeLock, ",nobody," + QSysInfo::machineHostName().toUtf8() + ",01.02.2024 09:30,x;");
    WriteTestFile(report.dir().filePath("~$" + report.fileName()), "\x05zhang");
    RunCommand(kDone);
    EXPECT_NE(ReadTestFile(path), "old");

    // The work would fail on its template, but what would refuse the new file is told first.
    ASSERT_TRUE(QFile::remove(GetCheckConfigPath() + "检查报告导出模拟.docx"));
    // An old report is moved to the trash before the new one takes its place. A plain file where
    // the trash folder belongs makes that move fail.
    const CString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QDir(trash).removeRecursively();
    WriteTestFile(trash, "not a folder");
    RunCommand("无法将“" + path + "”移入回收站！");
    // Removed again so that the last case fails for its own reason.
    ASSERT_TRUE(QFile::remove(trash));

    // With a file where the report's folder should be, there is no old report to move and the new
    // one cannot be written.
    ASSERT_TRUE(report.dir().removeRecursively());
    WriteTestFile(report.path(), "in the way");
    RunCommand("无法写入“" + path + "”");
}

TEST_F(Report, AFailureOrACancelLeavesTheOldReport)
{
    Open(MakeSampleSubstation());
    SetModules(Item(), {Header});
    WriteTestFile(path, "old");

    // Calling run directly does the work on this thread, and cancelling beforehand makes the
    // outcome independent of timing.
    CCreateReportThread2 cancelled({path, GimRootType::Substation}, Item());
    cancelled.Cancel();
    cancelled.run();
    EXPECT_FALSE(cancelled.IsWritten());

    // Without its template the export fails after it has started; the check at the end covers this
    // and the cancelled run together.
    ASSERT_TRUE(QFile::remove(GetCheckConfigPath() + "检查报告导出模拟.docx"));
    RunCommand("无法读取检查报告的模板");
    EXPECT_EQ(ReadTestFile(path), "old");
}

} // namespace
