/*
 * Drives the project manager, the project list, the document import and the opening of projects,
 * then compares the folders on disk with what the dialogs show. Message boxes, questions, menus
 * and pickers are answered by expectations that must be queued before the action that raises them,
 * so the order of the Expect calls matters. The manager and opening tests go through AppDriver and
 * the visible controls, while the Import fixture calls CDocumentImport directly on an entry of a
 * loaded list. Projects are mostly made by AddLocalProject below GetProjectsRoot(), and its return
 * value is the folder that later checks look into.
 */
#include "host/common_tools/singleton_tool.h"
#include "host/common_tools/windows/base_dialog.h"
#include "host/platform/ribbon_bar.h"
#include "host/toolkit/archive.h"
#include "host/toolkit/installation.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "plugin/projects/document_import.h"
#include "shared/solution_getters.h"

#include "records/document/question_document.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"

#include <QStandardPaths>

using namespace test_support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Cuts the folder out of each path by plain text replacement, so the folder has to be spelled with
// its trailing slash for "图纸/b.dwg" to come out without a leading one.
QStringList FilesIn(const CString& folder)
{
    return FilesBelow(folder).replaceInStrings(folder, "");
}

CTreeListCtrl& Entries(QWidget& manager)
{
    return Find<CTreeListCtrl>(manager, "projects");
}

// The handler is registered before the command because it is what works on the dialog and then
// closes it. The reference passed to the callback is for use inside the callback only; a test that
// wants to see the reopened state calls this again.
void InManager(AppDriver& app, const std::function<void(QWidget&)>& use)
{
    app.ExpectDialog("solutionManager", [&](QWidget& manager) {
        use(manager);
        manager.close();
    });
    app.RunCommand("CMD_PROGRAMMEMANAGER");
}

// The menu choice is queued first, the right click then opens the menu, and the chosen item starts
// the cell edit that FinishEdit completes. If the new name is to be refused, the caller queues
// that message before calling this.
void Rename(AppDriver& app, QWidget& manager, const CString& from, const CString& to)
{
    app.ExpectMenu("修改名称");
    RightClickCell(Entries(manager), RowOf(Entries(manager), from), "名称");
    FinishEdit(Entries(manager), to);
}

// Clicks the entry first because the buttons follow the selection. The result keeps the order of
// the list below, not that of the layout, so callers can compare it with ElementsAre.
QStringList EnabledButtons(QWidget& manager, const CString& entry)
{
    ClickCell(Entries(manager), RowOf(Entries(manager), entry), "名称");
    QStringList names{"newSolution", "newProject", "import", "open", "delete"};
    names.removeIf([&](const CString& name) { return !Find(manager, name).isEnabled(); });
    return names;
}

} // namespace

TEST(ProjectManager, CreatesRenamesAndDeletesEntriesWithTheirFolders)
{
    AppDriver app;
    InManager(app, [&](QWidget& manager) {
        // The two solutions become 新建项目1 and 新建项目2. The project added afterwards is numbered 2.1,
        // so it goes to the solution made last.
        Press(manager, "newSolution");
        Press(manager, "newSolution");
        app.ExpectDialog("createProject", [&](QWidget& dialog) {
            // A name of dots and blanks already disables the button, whereas "../x" gets past it
            // and fails when the folder is to be made. The dialog stays open after that failure,
            // which lets the third name be typed. Its trailing dots and blank are dropped, giving
            // the folder 工程A.
            Type(dialog, "name", " .. ");
            EXPECT_FALSE(Find(dialog, "ok").isEnabled());
            Type(dialog, "name", "../x");
            app.ExpectMessage("创建工程文件夹失败");
            Press(dialog, "ok");
            Type(dialog, "name", "工程A.. ");
            SaveScreenshot(dialog, "create_project");
            Press(dialog, "ok");
        });
        Press(manager, "newProject");
        EXPECT_THAT(ColumnTexts(Entries(manager), "序号"), ElementsAre("1", "2", "2.1"));
        EXPECT_TRUE(QFileInfo(GetProjectsRoot() + "新建项目2/工程A").isDir());

        // The first two renames are refused and leave the old name in place, so the third can
        // still find 新建项目2. It succeeds with the blanks and the final dot removed from " 乙. ".
        app.ExpectMessage("项目名称已存在");
        Rename(app, manager, "新建项目2", "新建项目1");
        app.ExpectMessage("名称不能");
        Rename(app, manager, "新建项目2", "a/b");
        Rename(app, manager, "新建项目2", " 乙. ");
        EXPECT_THAT(ColumnTexts(Find<CTreeListCtrl>(manager, "documents"), "名称"), ElementsAre("乙", "工程A"));

        ClickCell(Entries(manager), 0, "名称");
        app.ExpectQuestion("是否删除选中的\"新建项目1\"项目？", Answer::Yes);
        Press(manager, "delete");
    });
    // A second visit shows that the changes outlast the dialog, and that the remaining solution
    // moves up from number 2 to 1.
    InManager(app, [](QWidget& manager) {
        EXPECT_THAT(ColumnTexts(Entries(manager), "名称"), ElementsAre("乙", "工程A"));
        EXPECT_THAT(ColumnTexts(Entries(manager), "序号"), ElementsAre("1", "1.1"));
    });
    EXPECT_THAT(TrashedNames(), ElementsAre("新建项目1"));
}

// Whatever holds a name is somebody's: a listed solution, the work that a server entry left behind for its return, the
// reviewer's own folder that the list no longer names, or a file. None of it is moved.
TEST(ProjectManager, ANewSolutionPassesOverEveryFolderOrFileOfItsName)
{
    AppDriver app;
    AddLocalProject("新建项目1", "工程", GimRootType::Line);
    // The list holds number 1, folders hold 2 and 3, and a plain file holds 4, so the first free
    // name is 新建项目5. The first two rows share one folder.
    const std::pair<const char*, const char*> taken[] = {{"新建项目2/记录.docx", "records"},
                                                         {"新建项目2/.server-id", "7"},
                                                         {"新建项目3/旧.txt", "nobody's"},
                                                         {"新建项目4", "a file"}};
    for (const auto& [name, content] : taken)
        WriteTestFile(GetProjectsRoot() + name, content);
    InManager(app, [](QWidget& manager) {
        Press(manager, "newSolution");
        EXPECT_THAT(ColumnTexts(Entries(manager), "名称"), ElementsAre("新建项目1", "工程", "新建项目5"));
    });
    for (const auto& [name, content] : taken)
        EXPECT_EQ(ReadTestFile(GetProjectsRoot() + name), content) << name;
    EXPECT_TRUE(QFileInfo(GetProjectsRoot() + "新建项目1/工程").isDir());
    EXPECT_THAT(TrashedNames(), IsEmpty());
}

TEST(ProjectManager, ARenamedProjectKeepsItsQuestionRecords)
{
    WriteTestFile(QuestionDocumentPath(AddLocalProject("项目", "甲站", GimRootType::Line)), "records");
    AppDriver app;
    InManager(app, [&](QWidget& manager) { Rename(app, manager, "甲站", "乙站"); });
    // The path of the records is derived from the project's folder, so they are found under the
    // new name only if the rename took them along.
    EXPECT_EQ(ReadTestFile(QuestionDocumentPath(GetProjectsRoot() + "项目/乙站/")), "records");
}

TEST(ProjectManager, ListsAndDeletesTheRightDocuments)
{
    // 乙 is added before 甲 and is listed first, so its folder is row 1 both in the entries and in
    // the documents.
    const CString second = AddLocalProject("项目", "乙", GimRootType::Line);
    AddLocalProject("项目", "甲", GimRootType::Line);
    for (const char* name : {"a.pdf", "Document/a.pdf", "x.xmdx", "工况设置/y"})
        WriteTestFile(second + name, "");
    AppDriver app;
    InManager(app, [&](QWidget& manager) {
        auto& documents = Find<CTreeListCtrl>(manager, "documents");
        // x.xmdx and 工况设置 lie in the folder but are not listed. The final check on the files shows
        // that they are still there.
        EXPECT_THAT(ColumnTexts(documents, "名称"), ElementsAre("项目", "乙", "Document", "a.pdf", "a.pdf", "甲"));
        SaveScreenshot(manager, "project_manager");
        app.ExpectMenu([](QMenu& menu) {
            EXPECT_FALSE(menu.actions().first()->isEnabled()) << "a project's folder";
            menu.close();
        });
        RightClickCell(documents, 1, "名称");
        app.ExpectMenu("删除");
        app.ExpectQuestion("是否删除a.pdf", Answer::Yes);
        // Two rows read a.pdf. Row 3 is the one below Document, and the a.pdf directly in the
        // project's folder has to survive.
        RightClickCell(documents, 3, "名称");

        // The picker is given the folder 图纸 and not the drawing, so the import brings the folder
        // along and the file arrives as 图纸/b.dwg.
        app.ExpectFilePicker(toolkit::GetFileDirectory(WriteTestFile(NewTestFolder() + "图纸/b.dwg", "")));
        ClickCell(Entries(manager), 1, "名称");
        Press(manager, "import");
    });
    EXPECT_THAT(FilesIn(second), UnorderedElementsAre("a.pdf", "x.xmdx", "工况设置/y", "图纸/b.dwg"));
}

TEST(ProjectList, ADamagedFileIsSetAsideAndUnsafeEntriesAreDropped)
{
    ModalAnswers user;
    WriteTestFile(GetProjectsRoot() + "项目工程列表配置.xml", "<SolutionListConfig><Solu");
    user.ExpectMessage("项目列表文件无法读取");
    // Loading moves the unreadable file to a name containing 已损坏 before anything is written. The
    // Save that follows therefore cannot overwrite the only copy of the old content.
    const CProjectList list = CProjectList::Load();
    list.Save();
    EXPECT_EQ(ReadTestFile(toolkit::ReadDirectory(GetProjectsRoot(), toolkit::Depth::Children, "*已损坏*").value(0)),
              "<SolutionListConfig><Solu");

    // ".." names a folder that does exist, above the projects root, so a test for existence alone
    // would keep it; "absent" has no folder at all.
    for (const char* name : {"", "..", "absent"})
        AddListEntry(list.Root(), name);
    PruneMissingProjects(list.Root());
    EXPECT_EQ(list.Root().GetChildCount(), 0);
}

namespace {

// Members are initialised in the order of their declaration: the project has to be added before
// the list is loaded, or Run would find no entry to import into. The project is of type Line, so
// the bytes in line fit it and those in station do not.
class Import : public testing::Test
{
protected:
    void Run(const CString& name) { CDocumentImport(*list.Root().GetChild(0)->GetChild(0)).Import(name); }

    ModalAnswers user;
    const CString target = AddLocalProject("项目", "线路", GimRootType::Line);
    const CProjectList list = CProjectList::Load();
    const CString source = NewTestFolder();
    const QByteArray line = CPackageBuilder(GimRootType::Line).ToBytes();
    const QByteArray station = MakeSampleDevice().ToBytes();
};

} // namespace

TEST_F(Import, NumbersOrReplacesAsTheUserSays)
{
    Run(WriteTestFile(source + "report.pdf", "1"));
    WriteTestFile(source + "report.pdf", "2");
    // Each No keeps both files and takes the next number, giving report-1.pdf and report-2.pdf.
    // Cancel imports nothing, so there is no report-3.pdf.
    for (const Answer answer : {Answer::No, Answer::No, Answer::Cancel}) {
        user.ExpectQuestion("已导入\"report.pdf\"文件资料，是否替换该资料？", answer);
        Run(source + "report.pdf");
    }
    // Source and target are the same file here. Clearing the target away before copying would lose
    // the content, so "1" must still be there and the trash must stay empty.
    user.ExpectQuestion("是否替换", Answer::Yes);
    Run(target + "report.pdf");
    EXPECT_EQ(ReadTestFile(target + "report.pdf"), "1") << "replaced by itself";

    user.ExpectMessage("导入文件夹失败！");
    // The projects root contains the target itself, so copying it in would put a folder inside its
    // own copy.
    Run(GetProjectsRoot());
    EXPECT_THAT(FilesIn(target), UnorderedElementsAre("report.pdf", "report-1.pdf", "report-2.pdf"));
    EXPECT_THAT(TrashedNames(), IsEmpty());
}

TEST_F(Import, WhatCannotBeReplacedStays)
{
    const CString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QDir(trash).removeRecursively();
    // A plain file in the place of the trash folder makes every move to the trash fail. The old
    // document then cannot be set aside, and the import has to give up instead of overwriting it.
    WriteTestFile(trash, "not a folder");
    for (const CString name : {"a.pdf", "图/a.pdf"}) {
        WriteTestFile(target + name, "old");
        WriteTestFile(source + name, "new");
        user.ExpectQuestion("是否替换", Answer::Yes);
        user.ExpectMessage("文件资料被占用，请关闭文件后进行替换！");
        // Takes the first part of the path: "a.pdf" is imported as a file, while "图/a.pdf" becomes
        // "图" and is imported as a folder.
        Run(source + name.section('/', 0, 0));
        EXPECT_EQ(ReadTestFile(target + name), "old");
    }
    // Frees the path again, so that a test that runs later can have a trash folder.
    QFile::remove(trash);
}

TEST_F(Import, ARefusedPackageNeverReplacesAGoodOne)
{
    WriteTestFile(target + "a.gim", line);
    WriteTestFile(target + "包/a.gim", line);
    // No question about replacing is queued, although a.gim exists: the mismatch of type is
    // reported instead.
    user.ExpectMessage("导入的\"a.gim\"数据与工程类型不一致, 无法导入!");
    Run(WriteTestFile(source + "a.gim", station));

    WriteTestFile(source + "包/a.gim", station);
    WriteTestFile(source + "包/b.GIM", "junk");
    WriteTestFile(source + "包/c.txt", "");
    // Yes allows the replacement but does not override the check of each package. The wrong a.gim
    // and the unreadable b.GIM, whose extension is in capitals, are named in one message, and
    // c.txt is still imported.
    user.ExpectQuestion("是否替换", Answer::Yes);
    user.ExpectMessage("无法导入!\n无法识别\"b.GIM\"工程类型，且文件压缩格式不为7Z");
    Run(source + "包");

    EXPECT_THAT(FilesIn(target), UnorderedElementsAre("a.gim", "包/a.gim", "包/c.txt"));
    EXPECT_EQ(ReadTestFile(target + "a.gim"), line);
    EXPECT_EQ(ReadTestFile(target + "包/a.gim"), line);
}

// A download cut off in its archive's start header reads as one cut off later, which is taken and then fails to open.
TEST_F(Import, APackageCutOrDamagedInItsStartHeaderIsCalledDamaged)
{
    // The 7z start header is 32 bytes long and protects its fields with a checksum. Inverting byte
    // 12 changes a protected field whatever its value was, and a cut after 31 bytes stops one byte
    // short of the full header.
    QByteArray damagedStart = line;
    damagedStart[776 + 12] = char(~damagedStart[776 + 12]);
    // Two bytes of the archive are enough to call it damaged, while a cut at 776 leaves none and
    // reads as another format. For the station package the mismatch of type is reported in the
    // same message.
    const std::pair<QByteArray, CString> packages[] = {
        {line.left(776 + 2), "导入的\"a.gim\"无法导入：GIM包中的7z压缩数据已损坏或不完整。"},
        {line.left(776 + 31), "导入的\"a.gim\"无法导入：GIM包中的7z压缩数据已损坏或不完整。"},
        {damagedStart, "导入的\"a.gim\"无法导入：GIM包中的7z压缩数据已损坏或不完整。"},
        {line.left(776), "导入的\"a.gim\"文件压缩格式不为7Z, 无法导入!"},
        {station.left(776 + 20), "导入的\"a.gim\"数据与工程类型不一致，且文件压缩格式不为7Z, 无法导入!"},
    };
    // Every refused package leaves the folder empty, so the next a.gim meets no file of its name
    // and raises no question.
    for (const auto& [file, refusal] : packages) {
        user.ExpectMessage(refusal);
        Run(WriteTestFile(source + "a.gim", file));
        EXPECT_THAT(FilesIn(target), IsEmpty()) << refusal;
    }
}

TEST_F(Import, AnArchiveIsUnpackedWithTheSameCare)
{
    using toolkit::ArchiveFormat;
    WriteTestFile(target + "mine.txt", "mine");
    // Clashes inside an archive are put as one question with their number. No keeps the existing
    // mine.txt and adds no numbered copy, unlike the import of a single file.
    user.ExpectQuestion("1个文件与已有资料重名", Answer::No);
    user.ExpectMessage("\"站.gim\"数据与工程类型不一致");
    Run(WriteTestFile(source + "data.zip",
                      *toolkit::WriteArchive(ArchiveFormat::Zip, {{"mine.txt", "theirs"},
                                                                  {"图/站.gim", station},
                                                                  {"图/线.gim", MakeSampleTower().ToBytes()}})));
    user.ExpectMessage("未能解压");
    // The entry points above the target folder. Nothing of the archive is unpacked, but the
    // archive itself is stored as a document, and the last check looks outside the folder, where
    // FilesIn would not see a stray file.
    Run(WriteTestFile(source + "evil.7z", *toolkit::WriteArchive(ArchiveFormat::SevenZip, {{"../x", "x"}})));

    EXPECT_THAT(FilesIn(target), UnorderedElementsAre("data.zip", "evil.7z", "mine.txt", "图/线.gim"));
    EXPECT_EQ(ReadTestFile(target + "mine.txt"), "mine");
    EXPECT_FALSE(QFile::exists(target + "../x"));
}

TEST_F(Import, AnArchiveForASolutionHasItsPackagesCheckedByTheProjectsThatTheyReach)
{
    const CString solution = GetProjectsRoot() + "项目/";
    user.ExpectMessage("导入的\"站.gim\"数据与工程类型不一致, 无法导入!");
    // The target is the solution, so the path in the archive decides which project a package
    // reaches. 线路/站.gim reaches a Line project and is refused, ./线路/塔.gim reaches the same one and
    // fits, and 站.gim stays beside the projects, where no type applies.
    CDocumentImport(*list.Root().GetChild(0))
        .Import(WriteTestFile(
            source + "更多.zip",
            *toolkit::WriteArchive(toolkit::ArchiveFormat::Zip,
                                   {{"线路/站.gim", station}, {"./线路/塔.gim", line}, {"站.gim", station}})));
    EXPECT_THAT(FilesIn(solution), UnorderedElementsAre("更多.zip", "站.gim", "线路/塔.gim"));
}

TEST(Opening, ABadPackageIsNamedAndTheOthersAreLoaded)
{
    const CString folder = AddLocalProject("项目", "站", GimRootType::Substation);
    AddLocalProject("项目", "另一个", GimRootType::Line);
    WriteTestFile(folder + "a.gim", "junk");
    WriteTestFile(folder + "b.gim", MakeSampleSubstation().ToBytes());
    WriteTestFile(folder + "c.gim", "junk");
    WriteTestFile(folder + "d.gim", MakeSampleDevice().ToBytes());
    AppDriver app;
    app.ExpectMessage("无法打开“a.gim”");
    app.ExpectMessage("无法打开“c.gim”");
    app.OpenEntry("站");
    // Both messages must have been answered before the states are read; the flags below are in the
    // order a, b, c, d.
    app.WaitUntilAnswered();

    QList<bool> loaded;
    for (const IGim* item : GetCurSolutionGimList())
        loaded << item->IsLoaded();
    EXPECT_THAT(loaded, ElementsAre(false, true, false, true));
    EXPECT_THAT(app.Frame().GetRibbonBar().GetShownCategories(), ElementsAre("项目管理", "变电评审", "视图"));

    InManager(app, [&](QWidget& manager) {
        // The manager opens with the current project selected, which is row 1 below its solution.
        // The open project can be neither deleted nor opened again, and its solution can be
        // neither deleted nor renamed.
        EXPECT_EQ(Entries(manager).GetSelectedIndex(), 1);
        EXPECT_THAT(EnabledButtons(manager, "站"), ElementsAre("newProject"));
        EXPECT_THAT(EnabledButtons(manager, "项目"), ElementsAre("newSolution", "newProject", "import", "open"));
        app.ExpectMessage("当前项目已打开或存在工程打开");
        Rename(app, manager, "项目", "改");
    });

    // Asserted first because the check after the switch would prove nothing if the object had
    // never existed.
    ASSERT_TRUE(CSingletonTool::Has("CTaskManager"));
    app.OpenEntry("另一个");
    EXPECT_FALSE(CSingletonTool::Has("CTaskManager")) << "what was kept about the first project is gone";
    EXPECT_THAT(app.Frame().GetRibbonBar().GetShownCategories(), ElementsAre("项目管理", "线路评审"));
}

TEST(Opening, CancellingLeavesNothingOpen)
{
    WriteTestFile(AddLocalProject("项目", "线", GimRootType::Line) + "a.gim",
                  MakeSampleLine({.size = SampleSize::Quarter}).ToBytes(0));
    AppDriver app;
    // Cancelling during loading must leave no half-loaded solution behind, so the current solution
    // is null and only the basic ribbon category remains.
    app.ExpectDialog("modalProgress", [](QWidget& progress) { Press(progress, "cancel"); });
    app.OpenEntry("线");
    EXPECT_EQ(GetCurSolution(), nullptr);
    EXPECT_THAT(app.Frame().GetRibbonBar().GetShownCategories(), ElementsAre("项目管理"));
}

TEST(Opening, TheSampleProjectsOpenAndADialogMayRefuseTheClose)
{
    ASSERT_TRUE(Succeeds(toolkit::FillStartPath(toolkit::ShippedSamplesPath(), CPathConfig::GetAppStartPath())));
    AppDriver app;
    for (const char* name : {"示例线路工程", "示例变电工程", "示例项目"}) {
        app.OpenEntry(name);
        EXPECT_TRUE(std::ranges::all_of(GetCurSolution()->GetGims(), &IGim::IsLoaded));
        SaveScreenshot(app.Frame(), name);
    }
    EXPECT_EQ(GetCurSolution()->GetGims().size(), 2);

    // Stands for a dialog with unsaved input. It refuses to close by staying visible: No keeps it
    // shown, and Yes hides it.
    struct Unsaved : CBaseDialog
    {
        using CBaseDialog::CBaseDialog;
        void OnCloseRequest() override { setVisible(!AskYesNo("放弃修改？")); }
    };
    (new Unsaved("unsaved", ""))->ShowModeless();
    // After No the frame's close() returns false and the solution stays open, so the second round
    // can ask again and really close.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        app.ExpectQuestion("放弃修改？", answer);
        EXPECT_EQ(app.Frame().close(), answer == Answer::Yes);
        EXPECT_EQ(GetCurSolution() == nullptr, answer == Answer::Yes);
    }
}
