/*
 * Runs the program against a local test server and checks what login, sync and opening leave in
 * the project list and on disk. A test picks an edition, prepares list, folders and replies, then
 * constructs AppDriver, whose start-up works through the expected dialogs in order. Login yields a
 * token, the token fetches the projects, and catalogues and files follow by id. The web launch
 * tests go another way: they put a request into a shared memory block and expect no login.
 * Projects' folder and configuration outlast a single program run, so leaving a block that holds
 * an AppDriver stands for ending the program.
 */
#include "host/business/online/gis_server.h"
#include "host/platform/ribbon_bar.h"
#include "host/toolkit/files.h"
#include "host/toolkit/path_config.h"
#include "plugin/entry.h"
#include "plugin/online/review_server.h"
#include "plugin/projects/project_list.h"
#include "plugin/server_set_dlg.h"
#include "plugin/start/login_dlg.h"
#include "shared/solution_getters.h"

#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/test_server.h"
#include "tests/support/window_manager.h"

#include <QLockFile>
#include <QStringEncoder>
#include <QTimer>

#include <unistd.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using Fault = TestServer::Fault;

namespace {

// The ampersand in the token is there to be encoded: later requests must carry it as t%261, which
// AnswerProjects waits for.
constexpr char kLoginReply[] = R"({"success":true,"content":{"token":"t&1","userId":"u1"}})";

// Writes the configuration that selects an edition by the suffix of its service name. It is called
// before the program starts; the tests use _XR, _KQ, _YM, _GQ and the empty suffix, whose replies,
// dialogs and flow differ. The base address "api?" is why requests begin with /api?.
void UseEdition(const CString& suffix)
{
    WriteTestFile(CPathConfig::GetAppStartPath() + "cfgs/PluginsConfig.xml",
                  uR"(<Config><Setting name="AppStartService" value="APPSTARTSERVICE%1"/>
                      <Setting name="AppStartBaseUrl" value="api?"/>
                      <Setting name="ServerTimeoutSeconds" value="60"/></Config>)"_s.arg(suffix)
                      .toUtf8());
}

// Replaces the whole list file, so what an earlier run stored there is gone.
void WriteList(const QByteArray& entries)
{
    WriteTestFile(GetProjectsRoot() + "项目工程列表配置.xml",
                  "<SolutionListConfig>" + entries + "</SolutionListConfig>");
}

/// "number folder version" of every entry in the file.
QStringList Listed(const CXmlElement& parent = CProjectList::Load().Root())
{
    QStringList lines;
    // Depth first: an entry's line is followed by those of its children. An absent version leaves
    // a blank at the end, which simplified removes, so a solution whose version was not stored
    // reads "1 N" instead of "1 N v1". Tests use this to see whether a version was taken over.
    for (const CXmlElement* entry : parent.GetChildren())
        lines << QStringList{entry->GetAttribute("ProNum"), entry->GetAttribute("ProFileName"),
                             entry->GetAttribute("version")}
                     .join(' ')
                     .simplified()
              << Listed(*entry);
    return lines;
}

/// Without the notes that say which server entry a folder was made for.
QStringList ProjectFiles()
{
    // Paths are made relative to the projects' folder; those without a slash, such as the list
    // file itself, are dropped. Empty folders do not show up, so tests look for them separately.
    QStringList files = FilesBelow(GetProjectsRoot()).replaceInStrings(GetProjectsRoot(), "").filter("/");
    files.removeIf([](const CString& file) { return file.endsWith("/.server-id"); });
    return files;
}

void FillIn(QWidget& login, const CString& address, const CString& user, const CString& password)
{
    Type(login, "server", address);
    Type(login, "user", user);
    Type(login, "password", password);
}

// Base of the tests that log in. It starts each one with an empty projects' folder, a server that
// accepts user password "p", and the expectations for the two dialogs that every ordinary login
// passes.
class Online : public testing::Test
{
protected:
    Online()
    {
        // Folders left on disk by an earlier test would take names away from new online entries.
        QDir(GetProjectsRoot()).removeRecursively();
        // A success with null content lets projects whose files a test does not care about pass
        // the sync without files and without a failure message.
        server.Answer("", {R"({"success":true,"content":null})"});
        server.Answer("pass=p", {kLoginReply});
    }

    void AnswerProjects(const QByteArray& reply, Fault fault = Fault::None)
    {
        // Matching on the encoded token means that the projects arrive only if the client took the
        // token from the login reply and escaped it.
        server.Answer("method=getprj&token=t%261", {reply, fault});
    }

    /// Solution N (id 7) at the version, with one file a.pdf (id 1) of the content.
    void AnswerOneFileOfN(const QByteArray& version, const QByteArray& content)
    {
        // The version is spliced into the reply; the content is what the single file will hold on
        // disk.
        AnswerProjects(R"({"content":[{"name":"N","id":"7","version":")" + version + R"("}]})");
        server.Answer("mainids=7", {R"({"success":true,"content":[{"files":[{"name":"a.pdf","id":"1"}]}]})"});
        server.Answer("fileid=1", {content});
    }

    /// Logs in, and stops at the project manager.
    std::function<void(ModalAnswers&)> LoggingIn(std::function<void(ModalAnswers&)> more = [](ModalAnswers&) {})
    {
        // The extra expectations are captured by copy, because the returned function runs later,
        // when AppDriver starts and the argument of this call is gone.
        return [=, this](ModalAnswers& user) {
            user.ExpectDialog("login", [this](QWidget& login) {
                FillIn(login, server.Address(), "u", "p");
                Press(login, "logIn");
            });
            // Dialogs and messages are expected in order, and whatever the sync shows comes after
            // the login and before the project manager.
            more(user);
            user.ExpectDialog("solutionManager", [this](QWidget& manager) {
                // Taken while the manager is open, thus after the sync and before anything that
                // follows can change the list.
                listedBeforeManager = Listed();
                shownNames = ColumnTexts(Find<CTreeListCtrl>(manager, "projects"), "名称");
                // After an online login the user may not add solutions by hand.
                EXPECT_FALSE(Find(manager, "newSolution").isEnabled());
                manager.close();
            });
        };
    }

    TestServer server;
    // Both lists are overwritten by each login, so a test with several runs reads them before the
    // next one starts.
    QStringList listedBeforeManager;
    QStringList shownNames;
};

} // namespace

TEST_F(Online, LoginEncodesItsQueryAndRemembersAProtectedPassword)
{
    UseEdition("");
    // The key holds the encoded plus sign; a raw "+" would not match, as servers read it as a
    // blank.
    server.Answer("pass=p%2B1", {kLoginReply});
    server.Answer("pass=wrong", {R"({"success":false,"error":"用户不存在或密码有误"})"});
    // Claims success but lacks the user id, so it has to count as unreadable and not as a login.
    server.Answer("pass=half", {R"({"success":true,"content":{"token":"t"}})"});
    AppDriver app([&](ModalAnswers& user) {
        user.ExpectDialog("login", [&](QWidget& login) {
            SaveScreenshot(login, "login");
            // Each refusal leaves the dialog open and the user logged out, so the next can be
            // tried in the same dialog: a blank address, a port without a server, a wrong password
            // and an incomplete reply.
            const std::array<CString, 3> refusals[] = {{" ", "p", "请输入服务器地址！"},
                                                       {"127.0.0.1:1", "p", "连接服务器失败！"},
                                                       {server.Address(), "wrong", "用户名“a&b”不存在或密码错误。"},
                                                       {server.Address(), "half", "数据解析错误！"}};
            for (const auto& [address, password, message] : refusals) {
                FillIn(login, address, "a&b", password);
                // The expected message is named before the button is pressed, since the message
                // box blocks inside that press.
                user.ExpectMessage(message);
                Press(login, "logIn");
                EXPECT_FALSE(CAppStartDataTool::Instance().IsOnLineLogin());
            }
            // Blanks around address and password are not sent: " p+1 " goes out as p%2B1. The
            // password is still remembered as typed, as the new dialog at the end shows.
            FillIn(login, ' ' + server.Address() + ' ', "a&b", " p+1 ");
            Press(login, "remember");
            // The Return key in the password field has to log in just as the button does.
            QTest::keyClick(&Find(login, "password"), Qt::Key_Return);
        });
        user.ExpectDialog("solutionManager", &QWidget::close);
    });

    EXPECT_EQ(server.Requests().last(), "/api?method=login&user=a%26b&pass=p%2B1");
    EXPECT_EQ(app.Frame().windowTitle(), "Quorivan");
    EXPECT_EQ(CAppStartDataTool::Instance().GetSession().userId, "u1");
    // The remembered password may not stand in the file as plain text, and the key file beside it
    // may be read by its owner alone.
    EXPECT_FALSE(ReadTestFile(CPathConfig::GetSystemPath() + "AppConfig/Login.xml").contains("p+1"));
    EXPECT_FALSE(QFile::permissions(QDir::homePath() + "/config/brindlex/user.key") &
                 (QFile::ReadGroup | QFile::ReadOther));
    // A newly made dialog reads the stored password back, which proves that the protected form can
    // be undone with the key.
    EXPECT_EQ(Find<QLineEdit>(CLoginDlg(), "password").text(), " p+1 ");
    // An address that already names its scheme keeps it and gains just the closing slash.
    EXPECT_EQ(review_server::CompleteAddress("https://h"), "https://h/");
}

TEST_F(Online, XrMergesTheReplyIntoTheListAndDownloadsOnlyPlainNames)
{
    UseEdition("_XR");
    // Entry 1 is local and owns the folder N; entry 2 is online with id 9, which the reply no
    // longer holds, so it leaves the list.
    WriteList(R"(<SolutionConfig ProNum="1" ProName="N" ProFileName="N" OnLine="0"/>
                 <SolutionConfig ProNum="2" ProName="旧" ProFileName="旧" OnLine="1" Id="9"/>)");
    WriteTestFile(GetProjectsRoot() + "N/mine.txt", "");
    // The reply mixes good and bad entries. P has no type and is passed over, yet Q and R keep the
    // numbers 1.2 and 1.3. The solution named ".." is passed over too, and the next one is
    // numbered 3. The project "a/b" is no plain name and is left out, and S becomes 3.1.
    AnswerProjects(R"({"content":[
        {"name":"N","id":"7","version":"v1","spec":"电气:一次,二次;坏","projects":[{"name":"P","id":"p"},
            {"name":"Q","id":"q","prjType":"变电"},{"name":"R","id":"r","prjType":"变电扩建工程"}]},
        {"name":"..","id":"5"}, {"name":"N","id":"8","version":"v2","projects":[{"name":"a/b","id":"z","prjType":""},
            {"name":"S","id":"s","prjType":""}]}]})");
    // Of these four just m.GIM and d.pdf may arrive: "../x" would leave the folder and the last
    // has no id to ask for.
    server.Answer("mainids=q", {R"({"success":true,"content":[{"files":[{"name":"m.GIM","id":"1"},
        {"name":"d.pdf","id":"2"},{"name":"../x","id":"1"},{"name":"no id"}]}]})"});
    server.Answer("mainids=8", {R"({"success":true,"content":[{"files":[{"name":"cut.pdf","id":"3"}]}]})"});
    // The connection breaks in the middle of the content; the half that came must not appear under
    // the file's name.
    server.Answer("fileid=3", {"0123456789", Fault::ClosesHalfWay});

    // The message names the solution as listed, N, and adds its folder N-1-2, since two listed
    // solutions are called N.
    const AppDriver app(
        LoggingIn([](ModalAnswers& user) { user.ExpectMessage("“N/cut.pdf”（文件夹“N-1-2”）：服务器中断了连接"); }));
    // N is taken by the local entry, so id 7 gets N-1 and id 8 gets N-1-2. Online entries come
    // before the local one, which keeps its number 1, and the solution whose download broke shows
    // no version.
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N-1 v1", "1.2 Q", "1.3 R", "3 N-1-2", "3.1 S", "1 N"));
    EXPECT_THAT(shownNames, ElementsAre("N", "Q", "R", "N", "S"));
    // A model lies directly in the project's folder, the ending compared without regard to case,
    // and other files go into 设计资料. The local file is untouched.
    EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("N/mine.txt", "N-1/Q/m.GIM", "N-1/Q/设计资料/d.pdf"));
    EXPECT_EQ(CProjectList::Load().Root().GetChild(0)->GetChild(1)->GetAttribute("ProjectType"), "架空线路工程");
    // In the spec a semicolon separates professions, a colon the name from its list, and commas
    // the items. The part 坏 has no colon and does not spoil the profession before it.
    EXPECT_THAT(CAppStartDataTool::Instance().GetReviewSpecias("7", "电气"), ElementsAre("一次", "二次"));
    EXPECT_THAT(TrashedNames(), IsEmpty());
}

TEST_F(Online, XrPassesOverOnlyTheProjectWhoseNameIsNoText)
{
    UseEdition("_XR");
    WriteList(R"(<SolutionConfig ProNum="1" ProName="旧" ProFileName="旧" OnLine="1" Id="9"/>)");
    // Null, a number and an object stand where a name should be. These three projects are dropped
    // one by one; P behind them is still read and keeps its place as 1.4, and solution M follows
    // as 2.
    AnswerProjects(R"({"content":[{"name":"N","id":"7","projects":[{"name":null,"id":"a","prjType":""},
        {"name":5,"id":"b","prjType":""},{"name":{"x":"y"},"id":"c","prjType":""},{"name":"P","id":"p","prjType":""}]},
        {"name":"M","id":"8"}]})");
    const AppDriver app(LoggingIn());
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N", "1.4 P", "2 M"));
}

TEST_F(Online, ANewSolutionNeverStartsInTheFolderOfAnotherEntry)
{
    UseEdition("_XR");
    // The folder N belongs to a local entry and N-1 to an online one with id 9, which the reply
    // drops. Neither may be given to the new solution with id 7.
    WriteList(R"(<SolutionConfig ProNum="1" ProName="N" ProFileName="N" OnLine="0"/>
                 <SolutionConfig ProNum="2" ProName="N" ProFileName="N-1" OnLine="1" Id="9"/>)");
    WriteTestFile(GetProjectsRoot() + "N/mine.txt", "");
    WriteTestFile(GetProjectsRoot() + "N-1/records.txt", "");
    AnswerProjects(R"({"content":[{"name":"N","id":"7","version":"v1"}]})");
    server.Answer("mainids=7", {R"({"success":true,"content":[{"files":[{"name":"a.pdf","id":"1"}]}]})"});
    server.Answer("fileid=1", {"new"});

    const AppDriver app(LoggingIn());
    // The new solution gets N-1-2. The entry for id 9 has left the list, but its folder N-1 with
    // its record stays where it was.
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N-1-2 v1", "1 N"));
    EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("N/mine.txt", "N-1/records.txt", "N-1-2/a.pdf"));
    EXPECT_THAT(TrashedNames(), IsEmpty());
}

TEST_F(Online, AServerSolutionThatComesBackFindsItsFolderAndTheReviewersWork)
{
    UseEdition("_XR");
    // Kept apart from the rest of the reply because the later runs send it again with "v1" turned
    // into "v2".
    const QByteArray solutionN =
        R"({"name":"N","id":"7","version":"v1","projects":[{"name":"P","id":"p","prjType":"变电"}]})";
    server.Answer("mainids=p", {R"({"success":true,"content":[{"files":[{"name":"m.gim","id":"1"}]}]})"});
    server.Answer("fileid=1", {"first"});
    AnswerProjects("{\"content\":[" + solutionN + R"(,{"name":"X","id":"9"}]})");
    {
        // The block ends the program before the test touches the folders, as if the user had
        // closed it and worked on the files.
        const AppDriver app(LoggingIn());
    }
    WriteTestFile(GetProjectsRoot() + "N/P/记录.docx", "mine");
    WriteTestFile(GetProjectsRoot() + "N/意见.docx", "mine");
    {
        // Without expected dialogs this is an offline start, which takes the online entries off
        // the list and leaves their folders.
        const AppDriver app;
    }
    EXPECT_THAT(Listed(), IsEmpty());

    server.Answer("fileid=1", {"second"});
    AnswerProjects("{\"content\":[" + QByteArray(solutionN).replace("v1", "v2") + R"(,{"name":"X","id":"9"}]})");
    {
        const AppDriver app(LoggingIn());
    }
    // Back online, N finds its old folder again and no N-1 is made; the model is replaced by the
    // second one.
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N v2", "1.1 P", "2 X"));
    EXPECT_EQ(ReadTestFile(GetProjectsRoot() + "N/P/m.gim"), "second");

    // This time the server itself no longer lists the solutions, a second way for them to leave.
    AnswerProjects(R"({"content":[]})");
    {
        const AppDriver app(LoggingIn());
    }
    EXPECT_THAT(listedBeforeManager, IsEmpty());

    // X is now another server project of the same name, which must not enter the folder of the one that left.
    AnswerProjects("{\"content\":[" + QByteArray(solutionN).replace("v1", "v2") + R"(,{"name":"X","id":"5"}]})");
    {
        const AppDriver app(LoggingIn());
    }
    // N returns to its folder by its id 7. X comes with id 5 while the folder X was made for id 9,
    // so it gets X-1.
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N v2", "1.1 P", "2 X-1"));
    EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("N/意见.docx", "N/P/记录.docx", "N/P/m.gim"));
    // The folder of the first X is empty and so does not show in the file list; it has to be there
    // all the same.
    EXPECT_TRUE(QFileInfo(GetProjectsRoot() + "X").isDir());
    EXPECT_THAT(TrashedNames(), ElementsAre("m.gim")); // the first version, replaced by the second
}

// The first catalogue is held until a file of the second solution has come, which only a download that runs beside it
// can ask for. The message at the end lists the failures in the order of the list, as one download at a time would.
TEST_F(Online, DownloadsRunSeveralAtOnceAndReportInTheOrderOfTheList)
{
    UseEdition("_XR");
    AnswerProjects(R"({"content":[{"name":"A","id":"1","version":"v1"},
        {"name":"B","id":"2","version":"v1","projects":[{"name":"P","id":"3","prjType":"变电"}]}]})");
    // With one download at a time this reply would wait for fileid=5, which would be asked for
    // only after it, and the run could not go on.
    server.Answer("mainids=1", {.fault = Fault::Hangs, .heldUntil = "fileid=5"});
    server.Answer("mainids=2", {R"({"success":true,"content":[{"files":[{"name":"b.pdf","id":"5"}]}]})"});
    server.Answer("mainids=3", {R"({"success":true,"content":[{"files":[{"name":"p.gim","id":"6"}]}]})"});
    server.Answer("fileid=5", {"b"});
    // B's own file arrives, but that of its project P is refused. B therefore counts as incomplete
    // and shows no version below, just like A.
    server.Answer("fileid=6", {"", Fault::Refuses});

    const AppDriver app(LoggingIn([](ModalAnswers& user) {
        user.ExpectMessage("“A”的文件目录：服务器中断了连接\n“B/P/p.gim”：服务器返回错误500");
    }));
    EXPECT_THAT(ProjectFiles(), ElementsAre("B/b.pdf"));
    EXPECT_THAT(Listed(), ElementsAre("1 A", "2 B", "2.1 P"));
}

// Listed before owners were noted, and with no new version, so that the sync fetches nothing new for it. A project may
// have the id of a solution: the server numbers them apart.
TEST_F(Online, AListedSolutionThatLeavesAndComesBackKeepsItsFolder)
{
    UseEdition("_XR");
    // Solution N and its project P share the id 7, so a note or lookup that went by the bare id
    // without its level could mix up their folders.
    const QByteArray withN = R"({"content":[{"name":"N","id":"7","version":"v1",
        "projects":[{"name":"P","id":"7","prjType":"变电"}]},{"name":"M","id":"8"}]})";
    // Two ways to leave the list: starting offline, and a reply that no longer names the solution.
    // Each must note the owner of the folder before the entry is lost.
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"offline", [] { const AppDriver app; }},
        {"a reply without it",
         [&] {
             AnswerProjects(R"({"content":[{"name":"M","id":"8"}]})");
             const AppDriver app(LoggingIn());
         }},
    };
    for (const auto& [leaving, leave] : leavings) {
        SCOPED_TRACE(leaving);
        QDir(GetProjectsRoot()).removeRecursively();
        // Written straight into the list, without any note in the folders, so the Id attributes
        // are the sole link between the folders and the server's entries.
        WriteList(R"(<SolutionConfig ProNum="1" ProName="N" ProFileName="N" OnLine="1" Id="7" version="v1">
                       <ProjectConfig ProNum="1.1" ProName="P" ProFileName="P" ProjectType="变电" Id="7"/>
                     </SolutionConfig>)");
        WriteTestFile(GetProjectsRoot() + "N/意见.docx", "mine");
        WriteTestFile(GetProjectsRoot() + "N/P/记录.docx", "mine");
        leave();
        // Makes sure that the entry really left; otherwise its return would prove nothing.
        EXPECT_THAT(Listed(), Not(Contains("1 N v1")));

        AnswerProjects(withN);
        {
            const AppDriver app(LoggingIn());
        }
        // The version is still v1 and nothing new is fetched, so the folder has to be recognised
        // from what was noted when the entry left.
        EXPECT_THAT(listedBeforeManager, ElementsAre("1 N v1", "1.1 P", "2 M"));
        EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("N/意见.docx", "N/P/记录.docx"));
        EXPECT_THAT(TrashedNames(), IsEmpty());
    }
}

TEST_F(Online, ASolutionWhoseFolderTakesNoNoteStillGetsItsVersion)
{
    UseEdition("_XR");
    WriteList(R"(<SolutionConfig ProNum="1" ProName="M" ProFileName="M" OnLine="1" Id="8" version="v1"/>)");
    // A folder lies at the path of the note, so the note cannot be written there.
    ASSERT_TRUE(QDir().mkpath(GetProjectsRoot() + "M/.server-id"));
    AnswerProjects(R"({"content":[{"name":"M","id":"8","version":"v2"}]})");
    server.Answer("mainids=8", {R"({"success":true,"content":[{"files":[{"name":"a.pdf","id":"1"}]}]})"});
    server.Answer("fileid=1", {"new"});

    const AppDriver app(LoggingIn());
    // The failed note holds up neither the download nor the version: the list moves from v1 to v2
    // and the new file is in place.
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 M v2"));
    EXPECT_EQ(ReadTestFile(GetProjectsRoot() + "M/a.pdf"), "new");
}

// It took "N-1" beside a local "N"; once that one has been deleted, "N" is free, but the reviewer's work is in "N-1".
TEST_F(Online, ASolutionThatComesBackPrefersTheFolderMadeForItToAFreeName)
{
    UseEdition("_XR");
    WriteList(R"(<SolutionConfig ProNum="1" ProName="N" ProFileName="N" OnLine="0"/>)");
    // The local folder is what forces the server's solution to N-1 in the first login.
    WriteTestFile(GetProjectsRoot() + "N/mine.txt", "");
    AnswerProjects(R"({"content":[{"name":"N","id":"7","version":"v1",
        "projects":[{"name":"P","id":"7","prjType":"变电"}]}]})");
    {
        const AppDriver app(LoggingIn());
    }
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N-1 v1", "1.1 P", "1 N"));
    WriteTestFile(GetProjectsRoot() + "N-1/P/记录.docx", "mine");
    QDir(GetProjectsRoot() + "N").removeRecursively();
    {
        const CProjectList list = CProjectList::Load();
        // Takes the deleted local solution off the list, so that neither a folder nor an entry
        // holds the name N any longer.
        PruneMissingProjects(list.Root());
        list.Save();
    }
    {
        // The offline start removes the online entry as well; from here on just the note in the
        // folder N-1 ties it to id 7.
        const AppDriver app;
    }

    {
        const AppDriver app(LoggingIn());
    }
    // Although N is free, the solution comes back to N-1, and no folder N is made beside it.
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N-1 v1", "1.1 P"));
    EXPECT_THAT(ProjectFiles(), ElementsAre("N-1/P/记录.docx"));
    EXPECT_FALSE(QFileInfo::exists(GetProjectsRoot() + "N"));
}

// The server may re-issue a project under a new id, at once or after it has dropped it for a while. The folder of the
// one that left holds the reviewer's work: it stays where it is, with its note, and the newcomer gets one of its own.
TEST_F(Online, AProjectReissuedUnderANewIdLeavesTheFolderOfTheOneThatLeft)
{
    // Builds a reply in the form of either edition: _KQ wraps its solutions in result with a total
    // and calls the projects singleProjects, _XR lists them directly. A null id gives a reply
    // without solutions.
    const auto reply = [](const char* edition, const char* id) -> QByteArray {
        const bool isKQ = std::string_view(edition) == "_KQ";
        if (!id)
            return isKQ ? R"({"content":{"total":0,"result":[]}})" : R"({"content":[]})";
        const QByteArray solution = isKQ ? R"({"content":{"total":1,"result":[{"name":"丁","id":"ID",
                                                "singleProjects":[{"name":"P","type":"变电新建工程","id":"pID"}]}]}})"
                                         : R"({"content":[{"name":"丁","id":"ID",
                                                "projects":[{"name":"P","id":"pID","prjType":"变电"}]}]})";
        // Replaces both places at once: with "600" the solution gets id 600 and its project p600,
        // so both change when 700 follows.
        return QByteArray(solution).replace("ID", id);
    };
    for (const char* edition : {"_XR", "_KQ"}) {
        // Without the drop one reply carries the old entry out and the new one in; with it an
        // empty reply lies between, and the old entry is already off the list when the new one
        // comes.
        for (const bool dropsFirst : {false, true}) {
            SCOPED_TRACE(std::string(edition) + (dropsFirst ? " in two replies" : " in one reply"));
            QDir(GetProjectsRoot()).removeRecursively();
            UseEdition(edition);
            const auto loggingIn = [&](const QByteArray& projects) {
                AnswerProjects(projects);
                return LoggingIn([=](ModalAnswers& user) {
                    // _KQ asks which solutions to take, but this test expects the question only
                    // when the reply holds one; the empty reply goes straight on to the manager.
                    if (std::string_view(edition) == "_KQ" && projects.contains("丁"))
                        user.ExpectDialog("solutionSelect", [](QWidget& dialog) { Press(dialog, "ok"); });
                });
            };
            {
                const AppDriver app(loggingIn(reply(edition, "600")));
            }
            // The user's files are written after the first run has made the folders, and must stay
            // there through the runs that follow.
            WriteTestFile(GetProjectsRoot() + "丁/意见.docx", "mine");
            WriteTestFile(GetProjectsRoot() + "丁/P/记录.docx", "mine");
            if (dropsFirst) {
                const AppDriver app(loggingIn(reply(edition, nullptr)));
            }
            {
                const AppDriver app(loggingIn(reply(edition, "700")));
            }
            // The newcomer takes 丁-1 although the name is the same. Its project can still be
            // called P, since it lies in a new parent folder.
            EXPECT_THAT(listedBeforeManager, ElementsAre("1 丁-1", "1.1 P"));
            EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("丁/意见.docx", "丁/P/记录.docx"));
            // The note of the old folder still names id 600, so the solution would find it again
            // if that id returned.
            EXPECT_TRUE(IsFolderOf(GetProjectsRoot() + "丁/", "600"));
            EXPECT_THAT(TrashedNames(), IsEmpty());
        }
    }
}

// The server's id names the project: under a new name it keeps its folder, also when another folder has that name, and
// also when it was renamed while the reviewer worked offline.
TEST_F(Online, ASolutionOrProjectThatTheServerRenamesKeepsItsFolder)
{
    UseEdition("_XR");
    // The new names that the server gives to solution 600 and to its project p, and whether an
    // offline run comes between.
    struct Rename
    {
        const char* solution;
        const char* project;
        bool offlineBetween;
    };
    // The first case uses names that are free. In the others the solution takes the name of the
    // local folder 乙 and the project that of its sibling Q, so going by name would lead into the
    // wrong folder.
    for (const auto& [solution, project, offlineBetween] :
         {Rename{"丁项目修订", "P2", false}, Rename{"乙", "Q", false}, Rename{"乙", "Q", true}}) {
        SCOPED_TRACE(std::string(solution) + (offlineBetween ? " while offline" : ""));
        QDir(GetProjectsRoot()).removeRecursively();
        WriteList(R"(<SolutionConfig ProNum="1" ProName="乙" ProFileName="乙" OnLine="0"/>)");
        WriteTestFile(GetProjectsRoot() + "乙/mine.txt", "");
        const QByteArray before = R"({"content":[{"name":"丁项目","id":"600","projects":[
            {"name":"P","id":"p","prjType":"变电"},{"name":"Q","id":"q","prjType":"变电"}]}]})";
        AnswerProjects(before);
        {
            const AppDriver app(LoggingIn());
        }
        WriteTestFile(GetProjectsRoot() + "丁项目/意见.docx", "mine");
        WriteTestFile(GetProjectsRoot() + "丁项目/P/记录.docx", "mine");
        WriteTestFile(GetProjectsRoot() + "丁项目/Q/记录.docx", "mine");
        // The offline run drops the entry, so the renamed solution can be matched just by the ids
        // noted in the folders and not by the list.
        if (offlineBetween) {
            const AppDriver app;
        }

        // The project's name is replaced together with its quotation marks, so that no other P in
        // the reply is touched; the ids stay the same.
        AnswerProjects(
            QByteArray(before).replace("丁项目", solution).replace(R"("P")", '"' + QByteArray(project) + '"'));
        {
            const AppDriver app(LoggingIn());
        }
        // The list shows folder names, which stay the old ones, while the manager shows the new
        // names. The number of the local entry is left open, as it may be 1 or 2.
        EXPECT_THAT(listedBeforeManager, ElementsAre("1 丁项目", "1.1 P", "1.2 Q", testing::AnyOf("1 乙", "2 乙")));
        EXPECT_THAT(shownNames, ElementsAre(solution, project, "Q"));
        EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("乙/mine.txt", "丁项目/意见.docx", "丁项目/P/记录.docx",
                                                         "丁项目/Q/记录.docx"));
        EXPECT_THAT(TrashedNames(), IsEmpty());
    }
}

// Such a folder would be hidden from every listing, and one shaped like a temporary would be swept away. A list
// written before such names were changed may still hold the server's name as the folder's: the entry does not keep it.
TEST_F(Online, AServerNameThatBeginsWithAPointGivesAVisibleFolder)
{
    UseEdition("_XR");
    // The shape of the program's own temporary names: a point, a tilde and an identifier.
    const CString hidden = ".~0f1e2d3c-4b5a-4697-8877-665544332211";
    AnswerProjects(QByteArray(R"({"content":[{"name":"HIDDEN","id":"7",
                                  "projects":[{"name":"..P","id":"p","prjType":"变电"}]}]})")
                       .replace("HIDDEN", hidden.toUtf8()));
    server.Answer("mainids=p", {R"({"success":true,"content":[{"files":[{"name":"m.gim","id":"1"}]}]})"});
    server.Answer("fileid=1", {"model"});
    // The second pass starts from a list whose entry already has the hidden name as its folder;
    // this too must end under the visible name.
    for (const bool earlierList : {false, true}) {
        if (earlierList)
            WriteList(uR"(<SolutionConfig ProNum="1" ProName="%1" ProFileName="%1" OnLine="1" Id="7"/>)"_s.arg(hidden)
                          .toUtf8());
        {
            const AppDriver app(LoggingIn());
        }
        // The leading point is replaced by its full-width form, which does not hide a file. In
        // "..P" both points are replaced.
        const CString visible = "．~0f1e2d3c-4b5a-4697-8877-665544332211";
        EXPECT_THAT(listedBeforeManager, ElementsAre("1 " + visible, "1.1 ．．P")) << earlierList;
        EXPECT_THAT(shownNames, ElementsAre(hidden, "..P"));
        // Runs the sweep for temporaries over the whole tree. The model must still be there
        // afterwards, so the changed name no longer looks like a temporary.
        toolkit::RemoveLeftOverTemporaries(GetProjectsRoot(), toolkit::Depth::Recursive);
        EXPECT_THAT(toolkit::ReadDirectory(GetProjectsRoot(), toolkit::Depth::Recursive),
                    Contains(GetProjectsRoot() + visible + "/．．P/m.gim"));
    }
}

// Such a file would be hidden from the document list, or be swept away as a temporary when the project opens and come
// again at each sync, or take the place of the note that names the folder's owner.
TEST_F(Online, AServerFileNameThatBeginsWithAPointGivesAVisibleFile)
{
    UseEdition("_XR");
    AnswerProjects(R"({"content":[{"name":"N","id":"7","version":"v1"}]})");
    // Three kinds of trouble: an ordinary hidden file, one shaped like a temporary, and one with
    // the name of the note that the program itself keeps in the folder.
    server.Answer("mainids=7", {R"({"success":true,"content":[{"files":[{"name":".说明.txt","id":"1"},
        {"name":".~0f1e2d3c-4b5a-4697-8877-665544332211","id":"2"},{"name":".server-id","id":"3"}]}]})"});
    for (const char* id : {"1", "2", "3"})
        server.Answer(QByteArray("fileid=") + id, {"from the server"});
    {
        const AppDriver app(LoggingIn());
    }
    toolkit::RemoveLeftOverTemporaries(GetProjectsRoot(), toolkit::Depth::Recursive);
    // The file from the server appears under a full-width point, so ProjectFiles does not filter
    // it out as a note.
    EXPECT_THAT(ProjectFiles(),
                UnorderedElementsAre("N/．说明.txt", "N/．~0f1e2d3c-4b5a-4697-8877-665544332211", "N/．server-id"));
    // The real note still names id 7 and was not overwritten with the text from the server.
    EXPECT_TRUE(IsFolderOf(GetProjectsRoot() + "N/", "7"));
}

// A build before server names were made visible gave such an entry the server's name as its folder, also one shaped
// like an unpack's staging, and the reviewer's work lies in it. The first write into the projects' folder, by the sync
// or by the offline login, must not sweep it away: an online entry's folder takes its visible name with its work, and
// a local entry's folder stays as it is. Where the folder has gone, the entry does not keep its hidden name.
TEST_F(Online, AListedFolderShapedLikeAnEarlierStagingKeepsTheReviewersWork)
{
    UseEdition("_XR");
    const QByteArray reply = R"({"content":[{"name":".~Ab3dE9","id":"7","version":"v1",
        "projects":[{"name":".~Cd4eF5","id":"p","prjType":"变电"}]}]})";
    // The two logins to compare. Either may be the first to write into the projects' folder and so
    // set off the sweep.
    const auto online = [&] {
        AnswerProjects(reply);
        const AppDriver app(LoggingIn());
    };
    const auto offline = [] { const AppDriver app; };
    // What is on disk before the login, how the user logs in, and which files and list lines have
    // to be there afterwards.
    struct Case
    {
        const char* name;
        bool hasFolders;
        std::function<void()> login;
        std::vector<CString> files;
        std::vector<CString> listed;
    };
    // Where the folders exist, the online ones take the visible name and the folder below L keeps
    // its hidden one, whichever login comes first. Offline the online entry leaves the list and L
    // moves up from 2 to 1. Without folders there are no files to keep, and the entry simply takes
    // the visible name.
    const Case cases[] = {
        {"online",
         true,
         online,
         {"．~Ab3dE9/意见.docx", "．~Ab3dE9/．~Cd4eF5/记录.docx", "L/.~9zY8xW/mine.txt"},
         {"1 ．~Ab3dE9 v1", "1.1 ．~Cd4eF5"}},
        {"offline",
         true,
         offline,
         {"．~Ab3dE9/意见.docx", "．~Ab3dE9/．~Cd4eF5/记录.docx", "L/.~9zY8xW/mine.txt"},
         {"1 L", "1.1 .~9zY8xW"}},
        {"online, its folders gone", false, online, {}, {"1 ．~Ab3dE9 v1", "1.1 ．~Cd4eF5"}},
    };
    for (const auto& [name, hasFolders, login, files, listed] : cases) {
        SCOPED_TRACE(name);
        QDir(GetProjectsRoot()).removeRecursively();
        // The hidden names are both name and folder in the list, for an online solution with a
        // project and for a project of the local solution L.
        WriteList(
            R"(<SolutionConfig ProNum="1" ProName=".~Ab3dE9" ProFileName=".~Ab3dE9" OnLine="1" Id="7" version="v1">
                       <ProjectConfig ProNum="1.1" ProName=".~Cd4eF5" ProFileName=".~Cd4eF5" ProjectType="变电" Id="p"/>
                     </SolutionConfig>
                     <SolutionConfig ProNum="2" ProName="L" ProFileName="L" OnLine="0">
                       <ProjectConfig ProNum="2.1" ProName=".~9zY8xW" ProFileName=".~9zY8xW" ProjectType="变电"/>
                     </SolutionConfig>)");
        if (hasFolders) {
            WriteTestFile(GetProjectsRoot() + ".~Ab3dE9/意见.docx", "mine");
            WriteTestFile(GetProjectsRoot() + ".~Ab3dE9/.~Cd4eF5/记录.docx", "mine");
            WriteTestFile(GetProjectsRoot() + "L/.~9zY8xW/mine.txt", "mine");
        }
        login();
        // A run sweeps a folder before its first write there; this run's first write came before the folders.
        toolkit::RemoveLeftOverTemporaries(GetProjectsRoot(), toolkit::Depth::Recursive);
        EXPECT_THAT(ProjectFiles(), testing::UnorderedElementsAreArray(files));
        // Checked as a part of the list, since the online cases may list the local solution as
        // well.
        EXPECT_THAT(Listed(), testing::IsSupersetOf(listed));
        EXPECT_THAT(TrashedNames(), IsEmpty());
    }
}

// A link that leads nowhere holds its name too: a listed folder of the earlier staging form passes over it to the next
// visible name, rather than staying hidden and leaving the list.
TEST_F(Online, AListedFolderShapedLikeAnEarlierStagingPassesOverALinkThatHoldsItsVisibleName)
{
    UseEdition("_XR");
    WriteList(
        R"(<SolutionConfig ProNum="1" ProName=".~Ab3dE9" ProFileName=".~Ab3dE9" OnLine="1" Id="7" version="v1"/>)");
    WriteTestFile(GetProjectsRoot() + ".~Ab3dE9/意见.docx", "mine");
    // The link's target does not exist, so a plain test for existence would call the name free,
    // yet a folder cannot be renamed onto it.
    ASSERT_TRUE(QFile::link(GetProjectsRoot() + "nowhere", GetProjectsRoot() + "．~Ab3dE9"));
    AnswerProjects(R"({"content":[{"name":".~Ab3dE9","id":"7","version":"v1","projects":[]}]})");
    {
        const AppDriver app(LoggingIn());
    }
    // The folder moves on to the next name of the series, with the user's file in it, and the list
    // follows it.
    EXPECT_THAT(ProjectFiles(), Contains("．~Ab3dE9-1/意见.docx"));
    EXPECT_THAT(Listed(), ElementsAre("1 ．~Ab3dE9-1 v1"));
}

// The downloads go on past what does not arrive, and then one message names it all: the package that is open is not
// the server's latest.
TEST_F(Online, DownloadsThatFailAreNamedInOneMessageOnceAllHaveEnded)
{
    UseEdition("_XR");
    AnswerProjects(R"({"content":[{"name":"N","id":"7","version":"v1",
        "projects":[{"name":"P","id":"p","prjType":"变电"}]}]})");
    // The solution's catalogue is refused, and of the project's three files one is refused, one
    // gets no reply and one arrives. No failure may stop what comes after it.
    server.Answer("mainids=7", {"", Fault::Refuses});
    server.Answer("mainids=p", {R"({"success":true,"content":[{"files":[{"name":"a.gim","id":"1"},
        {"name":"b.pdf","id":"2"},{"name":"c.pdf","id":"3"}]}]})"});
    server.Answer("fileid=1", {"", Fault::Refuses});
    server.Answer("fileid=2", {"", Fault::Hangs});
    server.Answer("fileid=3", {"arrived"});

    const AppDriver app(LoggingIn([](ModalAnswers& user) {
        // The whole text, the caption, the warning icon and the single Ok button are compared, so
        // a second message or another order would fail the test. A refusal reads as error 500, a
        // hanging reply as no response.
        user.ExpectQuestion("以下文件未能从服务器下载，本机的这些文件不是服务器上的最新版本：\n"
                            "“N”的文件目录：服务器返回错误500\n"
                            "“N/P/a.gim”：服务器返回错误500\n"
                            "“N/P/设计资料/b.pdf”：服务器无响应",
                            Answer::Yes, {kPromptCaption, QMessageBox::Warning, QMessageBox::Ok});
    }));
    // Without a stored version the next sync sees the solution as out of date and can fetch the
    // files again; c.pdf, which came, stays.
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 N", "1.1 P"));
    EXPECT_THAT(ProjectFiles(), ElementsAre("N/P/设计资料/c.pdf"));
}

// The message names what failed as the project manager lists it, and with it the folder where that is named otherwise.
TEST_F(Online, AFailedDownloadIsNamedAsListedWithItsFolderWhereTheyDiffer)
{
    UseEdition("_XR");
    // This folder is on disk without an entry in the list. It is enough to move the server's
    // solution of that name to 乙项目-1.
    WriteTestFile(GetProjectsRoot() + "乙项目/mine.txt", "");
    AnswerProjects(R"({"content":[{"name":"乙项目","id":"7","version":"v1","projects":[
        {"name":".评审","id":"p","prjType":"变电"},{"name":"丙","id":"q","prjType":"变电"}]},
        {"name":"丁","id":"8","version":"v1","projects":[{"name":".评审","id":"r","prjType":"变电"}]}]})");
    server.Answer("mainids=7", {"", Fault::Refuses});
    server.Answer("mainids=p", {R"({"success":true,"content":[{"files":[{"name":"a.pdf","id":"1"}]}]})"});
    server.Answer("mainids=q", {"", Fault::Refuses});
    server.Answer("mainids=r", {R"({"success":true,"content":[{"files":[{"name":"b.gim","id":"1"}]}]})"});
    server.Answer("fileid=1", {"", Fault::Refuses});

    const AppDriver app(LoggingIn([](ModalAnswers& user) {
        // Paths are given with the names of the manager, here with the leading point of .评审, and
        // the folder in brackets with the names on disk. 丙 is named alike in both, but its parent
        // is not, so it gets the brackets too.
        user.ExpectMessage("以下文件未能从服务器下载，本机的这些文件不是服务器上的最新版本：\n"
                           "“乙项目”的文件目录（文件夹“乙项目-1”）：服务器返回错误500\n"
                           "“乙项目/.评审/设计资料/a.pdf”（文件夹“乙项目-1/．评审/设计资料”）：服务器返回错误500\n"
                           "“乙项目/丙”的文件目录（文件夹“乙项目-1/丙”）：服务器返回错误500\n"
                           "“丁/.评审/b.gim”（文件夹“丁/．评审”）：服务器返回错误500");
    }));
    EXPECT_THAT(shownNames, ElementsAre("乙项目", ".评审", "丙", "丁", ".评审"));
}

// Qt would drop a request to close the frame that the progress window blocks; the user would then wait minutes for
// nothing.
TEST_F(Online, AClosingAskedForDuringTheSyncIsCarriedOutWhenItEnds)
{
    UseEdition("_XR");
    AnswerProjects(R"({"content":[{"name":"N","id":"7","version":"v1"}]})");
    server.Answer("mainids=7", {R"({"success":true,"content":[{"files":[{"name":"a.pdf","id":"1"}]}]})"});
    server.Answer("fileid=1", {"", Fault::Hangs});
    // Keeps the hanging reply open until it is released, so the progress window is surely still
    // there when the closing is asked for.
    server.HoldHanging(true);
    const AppDriver app([this](ModalAnswers& user) {
        user.ExpectDialog("login", [this](QWidget& login) {
            FillIn(login, server.Address(), "u", "p");
            Press(login, "logIn");
        });
        user.ExpectDialog("modalProgress", [this](QWidget&) {
            // The request goes to the frame and not to the progress window on top of it; only then
            // is the server released, so the closing has to be remembered until the sync ends.
            RequestClose(*CFrameManager::GetMainFrame());
            server.HoldHanging(false);
        });
        user.ExpectMessage("“N/a.pdf”：服务器无响应");
    });
    EXPECT_TRUE(Eventually([&] { return !app.Frame().isVisible(); }));
    // The failed file keeps the version from being stored, also when the program closes right
    // after.
    EXPECT_THAT(Listed(), ElementsAre("1 N"));
}

// The same holds while an opening downloads a new version: the entry is then not opened.
TEST_F(Online, AClosingAskedForWhileAnOpeningDownloadsIsCarriedOutWhenItEnds)
{
    UseEdition("_YM");
    AnswerOneFileOfN("v1", "first");
    // The first version arrives in the ordinary way; the trouble starts with v2, which is fetched
    // when the entry is opened.
    AppDriver app(LoggingIn());

    AnswerProjects(R"({"content":[{"name":"N","id":"7","version":"v2"}]})");
    server.Answer("fileid=1", {"", Fault::Hangs});
    server.HoldHanging(true);
    // Expected on the running program, because this progress window comes up during the opening
    // and not during start-up.
    app.ExpectDialog("modalProgress", [this](QWidget&) {
        RequestClose(*CFrameManager::GetMainFrame());
        server.HoldHanging(false);
    });
    app.ExpectMessage("“N/a.pdf”：服务器无响应");
    app.OpenEntry("N");
    EXPECT_TRUE(Eventually([&] { return !app.Frame().isVisible(); }));
    // No project is open and the list keeps v1, so the next opening asks for the new version
    // again.
    EXPECT_FALSE(GetCurProject());
    EXPECT_THAT(Listed(), ElementsAre("1 N v1"));
}

TEST_F(Online, OpeningStoresANewVersionOnlyOnceItsFilesHaveArrived)
{
    UseEdition("_YM");
    AnswerOneFileOfN("v1", "first");
    AppDriver app(LoggingIn());

    AnswerProjects(R"({"content":[{"name":"N","id":"7","version":"v2"}]})");
    // The failing try comes first: it has to leave v1 in the list, or the second opening would see
    // nothing to fetch and the new file would not come.
    for (const Fault fault : {Fault::ClosesHalfWay, Fault::None}) {
        server.Answer("fileid=1", {"second", fault});
        if (fault != Fault::None)
            app.ExpectMessage("“N/a.pdf”：服务器中断了连接");
        app.OpenEntry("N");
        EXPECT_THAT(Listed(), ElementsAre(fault == Fault::None ? "1 N v2" : "1 N v1"));
        // A broken download leaves the earlier file complete and in place; it is replaced by
        // "second" only when the whole content has come.
        EXPECT_EQ(ReadTestFile(GetProjectsRoot() + "N/a.pdf"), fault == Fault::None ? "second" : "first");
        app.CloseProject();
    }
}

TEST_F(Online, ANewVersionReachesEveryProjectAndNamesakesAreToldApart)
{
    UseEdition("_XR");
    // Two projects with the same name and different ids: p keeps the folder P and q gets P-1.
    const QByteArray projects = R"({"content":[{"name":"N","id":"7","version":"v1","projects":[
        {"name":"P","id":"p","prjType":"变电"},{"name":"P","id":"q","prjType":"变电"}]}]})";
    AnswerProjects(projects);
    server.Answer("mainids=q", {R"({"success":true,"content":[{"files":[{"name":"a.pdf","id":"1"}]}]})"});
    server.Answer("fileid=1", {"first"});
    AppDriver app(LoggingIn());
    AnswerProjects(QByteArray(projects).replace("v1", "v2"));
    server.Answer("fileid=1", {"second"});

    // Opening the first project already brings the solution up to v2. The second must still get
    // its new file, although it was not the one that set off the download.
    app.OpenEntry("1.1");
    app.OpenEntry("1.2");
    EXPECT_EQ(GetCurProject()->GetFolder(), GetProjectsRoot() + "N/P-1/");
    EXPECT_EQ(ReadTestFile(GetProjectsRoot() + "N/P-1/设计资料/a.pdf"), "second");
}

TEST_F(Online, KqTakesWhatTheUserChose)
{
    UseEdition("_KQ");
    // The local entry has no folder and does not appear after the sync; the online entry 甲 has one
    // with an old file, which must remain.
    WriteList(R"(<SolutionConfig ProNum="1" ProName="本地" ProFileName="本地" OnLine="0"/>
                 <SolutionConfig ProNum="2" ProName="甲" ProFileName="甲" OnLine="1" Id="1"/>)");
    WriteTestFile(GetProjectsRoot() + "甲/旧.doc", "");
    // The total says 9 while two solutions come; no message is expected, and each row appears once
    // in the choice.
    AnswerProjects(R"({"content":{"total":9,"result":[
        {"name":"甲","id":"1","singleProjects":[{"name":"P","type":"变电新建工程","id":"p"},{"name":"Q","type":"","id":"q"}]},
        {"name":"乙","id":"2","singleProjects":[{"name":"R","type":"","id":"r"}]}]}})");
    // This edition groups its files by the id that was asked for and calls the name of a file
    // filename.
    server.Answer("mainids=1", {R"({"success":true,"content":{"1":[{"files":[{"filename":"s.doc","id":"1"}]}]}})"});
    server.Answer("mainids=p", {R"({"success":true,"content":{"p":[
        {"professions":"电气","files":[{"filename":"a.dwg","id":"1"}]}, {"files":[{"filename":"b.dwg","id":"1"}]},
        {"professions":"..","files":[{"filename":"c.dwg","id":"1"}]}]}})"});

    AppDriver app(LoggingIn([](ModalAnswers& user) {
        user.ExpectDialog("solutionSelect", [](QWidget& dialog) {
            auto& list = Find<CTreeListCtrl>(dialog, "projects");
            // The rows are 甲, P, Q, 乙 and R, all ticked at first; the click takes away P alone.
            ClickCell(list, RowOf(list, "P"), "选择");
            EXPECT_THAT(ColumnTexts(list, "选择"), ElementsAre("1", "0", "1", "1", "1"));
            Press(dialog, "invert");
            // A plain inversion of 1 0 1 1 1 would give 0 1 0 0 0. The solution 甲 is ticked
            // nevertheless, because its project P is, and a project cannot be taken without its
            // solution.
            EXPECT_THAT(ColumnTexts(list, "选择"), ElementsAre("1", "1", "0", "0", "0"));
            SaveScreenshot(dialog, "solution_select");
            Press(dialog, "ok");
        });
    }));
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 甲", "1.1 P"));
    // The solution's own file goes to 项目资料, a profession gives its name to a folder, and files
    // without one go to 设计资料. The profession ".." would lead out of the folder, so c.dwg is left
    // out.
    EXPECT_THAT(ProjectFiles(),
                UnorderedElementsAre("甲/旧.doc", "甲/项目资料/s.doc", "甲/P/电气/a.dwg", "甲/P/设计资料/b.dwg"));

    app.OpenEntry("P");
    // The project holds drawings and no model, and the ribbon offers the category for
    // two-dimensional work alone.
    EXPECT_THAT(app.Frame().GetRibbonBar().GetShownCategories(), ElementsAre("变电二维评审"));
}

// A profession names a folder too; one shaped like a temporary would be hidden and swept away when the project opens.
TEST_F(Online, AKqProfessionThatBeginsWithAPointGivesAVisibleFolder)
{
    UseEdition("_KQ");
    AnswerProjects(R"({"content":{"total":1,"result":[
        {"name":"甲","id":"1","singleProjects":[{"name":"P","type":"变电新建工程","id":"p"}]}]}})");
    // One profession has the short form of an unpacking folder, the other the long form of a
    // temporary.
    server.Answer("mainids=p", {R"({"success":true,"content":{"p":[
        {"professions":".~Ab3dE9","files":[{"filename":"a.dwg","id":"1"}]},
        {"professions":".~0f1e2d3c-4b5a-4697-8877-665544332211","files":[{"filename":"b.dwg","id":"1"}]}]}})"});
    server.Answer("fileid=1", {"drawing"});
    {
        const AppDriver app(LoggingIn([](ModalAnswers& user) {
            user.ExpectDialog("solutionSelect", [](QWidget& dialog) { Press(dialog, "ok"); });
        }));
    }
    const CString project = GetProjectsRoot() + "甲/P/";
    toolkit::RemoveLeftOverTemporaries(project, toolkit::Depth::Recursive);
    // Both drawings have to outlast the sweep, each in a folder that begins with a full-width
    // point. Other paths may be in the listing as well.
    EXPECT_THAT(toolkit::ReadDirectory(project, toolkit::Depth::Recursive),
                testing::IsSupersetOf(
                    {project + "．~Ab3dE9/a.dwg", project + "．~0f1e2d3c-4b5a-4697-8877-665544332211/b.dwg"}));
}

TEST_F(Online, KqGivesAnUntickedSolutionItsFolderBackWhenItIsTickedAgain)
{
    UseEdition("_KQ");
    AnswerProjects(R"({"content":{"total":1,"result":[
        {"name":"甲","id":"1","singleProjects":[{"name":"P","type":"变电新建工程","id":"p"}]}]}})");
    server.Answer("mainids=p", {R"({"success":true,"content":{"p":[{"files":[{"filename":"m.gim","id":"1"}]}]}})"});
    server.Answer("fileid=1", {"model"});
    // Logs in and, when the solution is not to be taken, clears its tick first; rows start out
    // ticked.
    const auto choosing = [this](bool takes) {
        return LoggingIn([takes](ModalAnswers& user) {
            user.ExpectDialog("solutionSelect", [takes](QWidget& dialog) {
                if (!takes)
                    ClickCell(Find<CTreeListCtrl>(dialog, "projects"), 0, "选择");
                Press(dialog, "ok");
            });
        });
    };
    {
        const AppDriver app(choosing(true));
    }
    WriteTestFile(GetProjectsRoot() + "甲/P/记录.docx", "mine");
    // First unticked, then ticked again. In between the list is empty, and the folder has to be
    // found again by what was noted in it.
    for (const bool takes : {false, true}) {
        const AppDriver app(choosing(takes));
        EXPECT_EQ(listedBeforeManager, takes ? QStringList({"1 甲", "1.1 P"}) : QStringList());
    }
    // The user's record and the model lie in the old folder 甲; no second folder was made for the
    // same solution.
    EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("甲/P/记录.docx", "甲/P/m.gim"));
}

TEST_F(Online, KqChoosesOnlyAmongWhatAReadInPartHeld)
{
    UseEdition("_KQ");
    WriteList(R"(<SolutionConfig ProNum="1" ProName="本地" ProFileName="本地" OnLine="0"/>
                 <SolutionConfig ProNum="2" ProName="在线" ProFileName="在线" OnLine="1" Id="9"/>
                 <SolutionConfig ProNum="3" ProName="旧" ProFileName="旧" OnLine="1" Id="8"/>)");
    WriteTestFile(GetProjectsRoot() + "在线/mine.txt", "");
    // The third solution has a number as its id and cannot be read. What came before it is still
    // offered, after a message.
    AnswerProjects(R"({"content":{"total":3,"result":[{"name":"甲","id":"1"},{"name":"在线","id":"9"},
        {"name":"坏","id":5}]}})");

    AppDriver app(LoggingIn([](ModalAnswers& user) {
        user.ExpectMessage("数据解析错误！");
        user.ExpectDialog("solutionSelect", [](QWidget& dialog) {
            EXPECT_THAT(ColumnTexts(Find<CTreeListCtrl>(dialog, "projects"), "名称"), ElementsAre("甲", "在线"));
            // Unticks 甲, the first row, so that just 在线 is taken.
            ClickCell(Find<CTreeListCtrl>(dialog, "projects"), 0, "选择");
            Press(dialog, "ok");
        });
    }));
    // The entry 旧 is not in the readable part, but with a broken reply that does not show that it
    // left the server, so it stays. The local entry stays too, though it has no folder.
    EXPECT_THAT(listedBeforeManager, ElementsAre("2 在线", "1 本地", "3 旧"));
    EXPECT_THAT(ProjectFiles(), ElementsAre("在线/mine.txt"));
}

// One case of the suite below: the edition, the reply to the request for projects, how the server
// misbehaves and the message that the user gets.
struct BadServer
{
    const char* edition;
    const char* reply;
    Fault fault;
    const char* message;
};

// Found by GoogleTest through the argument's type. Without it a failing case would be printed as
// raw bytes.
void PrintTo(const BadServer& server, std::ostream* stream)
{
    *stream << server.edition << ' ' << server.message;
}

class OnlineWithBadServer : public Online, public testing::WithParamInterface<BadServer>
{
};

TEST_P(OnlineWithBadServer, NoEntryIsLost)
{
    UseEdition(GetParam().edition);
    // One local and one online entry without folders. A reply that cannot be used says nothing
    // about what the server holds, so both must stay, with their numbers.
    WriteList(R"(<SolutionConfig ProNum="1" ProFileName="本地" OnLine="0"/>
                 <SolutionConfig ProNum="2" ProFileName="在线" OnLine="1" Id="9"/>)");
    AnswerProjects(GetParam().reply, GetParam().fault);
    const AppDriver app(LoggingIn([](ModalAnswers& user) { user.ExpectMessage(GetParam().message); }));
    EXPECT_THAT(listedBeforeManager, ElementsAre("1 本地", "2 在线"));
}

// The four cases are no reply at all, a reply that is not JSON, a well-formed one that reports
// failure, and one whose total is text instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Replies, OnlineWithBadServer,
    testing::Values(BadServer{"_XR", "", Fault::Hangs, "服务器无响应,获取数据失败！"},
                    BadServer{"_XR", "<html>", Fault::None, ",获取数据失败！"},
                    BadServer{"_XR", R"({"success":false,"content":[]})", Fault::None, "数据解析错误！"},
                    BadServer{"_KQ", R"({"content":{"total":"2"}})", Fault::None, "数据解析错误！"}));

namespace {

// The block's name is the same for the whole machine, so tests that launch take turns.
const char kLaunchTurn[] = "/dev/shm/brindlex-launch-test.lock";
const char kLaunchBlock[] = "/dev/shm/****QTRZ_INSTANCE_2018****";

// Prepares a web launch: the edition, the download address that points to the test server, and the
// block with the text "id&name&type".
void WriteLaunch(QFile& block, const TestServer& server, const CString& text)
{
    UseEdition("_GQ");
    WriteTestFile(CPathConfig::GetSystemPath() + "AppConfig/Service.xml",
                  "<Service download='http://" + server.Address().toUtf8() + "/get?id='/>");
    // The permissions given to open count just for a file that it creates, so a block from an
    // earlier launch is removed first.
    block.remove();
    ASSERT_TRUE(block.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray encoded = QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    // Four zero bytes, then the text as UTF-16, then zeros up to 1052 bytes. "42&站A" has 5
    // characters and fills bytes 4 to 13.
    block.write((QByteArray(4, '\0') + encoded).leftJustified(1052, '\0'));
    block.close();
}

class WebLaunch : public testing::Test
{
protected:
    // Waits until no other test uses the block. The lock is taken before any block is written.
    WebLaunch() { turn.lock(); }
    // The block is removed while the lock is still held. The members go in reverse order
    // afterwards, so the lock, declared first, is released last.
    ~WebLaunch() override { block.remove(); }

    void Launch(const CString& text) { WriteLaunch(block, server, text); }

    QLockFile turn{kLaunchTurn};
    QFile block{kLaunchBlock};
    TestServer server;
};

} // namespace

// Closing the last window ends the program only while its event loop runs, and the web launch downloads before the
// loop has started. The program is started as its main starts it.
TEST(WebLaunchClosing, AClosingAskedForDuringTheDownloadEndsTheProgram)
{
    // In this style the child process runs the test binary anew up to this statement, instead of
    // going on in a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // All of this runs in the child, which therefore needs its own lock, block and server.
    const auto launchAndClose = [] {
        QLockFile turn(kLaunchTurn);
        turn.lock();
        QFile block(kLaunchBlock);
        TestServer server;
        WriteLaunch(block, server, "42&站A&变电新建工程");
        server.Answer("id=42", {"", Fault::Hangs});
        server.HoldHanging(true);
        ModalAnswers user;
        user.ExpectDialog("modalProgress", [&](QWidget&) {
            // The frame is asked to close while the download hangs, before exec is reached; the
            // program has to remember this and end once the loop starts.
            RequestClose(*CFrameManager::GetMainFrame());
            server.HoldHanging(false);
        });
        user.ExpectMessage("“Doveraravud/站A”的文件：服务器无响应");
        CApplication application;
        // Separate exit codes tell the failures apart: 4 for a start that did not succeed, 3 for a
        // program that did not end within two minutes.
        if (!application.Start(createObject))
            std::_Exit(4);
        // Done by hand, because _Exit runs no destructors and the block and the lock would stay
        // behind for the next test.
        block.remove();
        turn.unlock();
        QTimer::singleShot(std::chrono::minutes(2), [] { std::_Exit(3); });
        std::_Exit(QApplication::exec());
    };
    // Code 0 comes only from the event loop having ended by itself.
    EXPECT_EXIT(launchAndClose(), testing::ExitedWithCode(0), "");
}

TEST_F(WebLaunch, DownloadsAndOpensTheNamedProject)
{
    Launch("42&站A&变电新建工程");
    WriteTestFile(GetProjectsRoot() + "旧/记录.docx", "");
    // The name in the header is percent-encoded UTF-8: the bytes E7 AB 99 are 站, so the file has
    // to be stored as 站.gim.
    server.Answer("id=42", {.body = test_support::MakeSampleDevice().ToBytes(),
                            .headers = "Content-Disposition: attachment; filename*=UTF-8''%E7%AB%99.gim\r\n"});
    // No dialog is expected at all: a valid launch leads past the login.
    const AppDriver app([](ModalAnswers&) {});

    EXPECT_EQ(app.Frame().windowTitle(), "Selvaro");
    // The project lies in the solution folder of web launches under the launched name; an
    // unrelated folder is left alone.
    EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("旧/记录.docx", "Doveraravud/站A/站.gim"));
    ASSERT_EQ(GetCurSolutionGimList().size(), 1);
    EXPECT_TRUE(GetCurSolutionGimList()[0]->IsLoaded());
    EXPECT_THAT(TrashedNames(), Not(Contains("用户工程")));
    // WriteLaunch fills this byte with zero, so the 1 is put there by the program after it has
    // taken the launch.
    EXPECT_EQ(ReadTestFile(block.fileName()).at(1048), 1);
}

TEST_F(WebLaunch, AFileNameThatBeginsWithAPointGivesAVisibleFile)
{
    Launch("42&站A&变电新建工程");
    // The server offers a file with the name of the program's own note. It must land under a
    // visible name and leave the note to say 42.
    server.Answer("id=42", {.body = "from the server",
                            .headers = "Content-Disposition: attachment; filename=\".server-id\"\r\n"});
    const AppDriver app([](ModalAnswers&) {});
    EXPECT_THAT(ProjectFiles(), ElementsAre("Doveraravud/站A/．server-id"));
    EXPECT_TRUE(IsFolderOf(GetProjectsRoot() + "Doveraravud/站A/", "42"));
}

TEST_F(WebLaunch, ANameThatLeavesTheFolderQueuesNothing)
{
    // The name is the parent folder. The launch is dropped before anything is asked of the server,
    // and no solution is opened.
    Launch("42&..&x");
    const AppDriver app([](ModalAnswers&) {});
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(GetCurSolution(), nullptr);
}

// A launcher under the usual umask makes the block readable by all. The list starts afresh at each launch; the folders
// of earlier launches stay, and another project of the same name gets a folder of its own.
TEST_F(WebLaunch, ALaunchedProjectKeepsTheReviewersWorkAcrossLaunches)
{
    const TestServer::Reply package{.body = test_support::MakeSampleDevice().ToBytes(),
                                    .headers = "Content-Disposition: attachment; filename=m.gim\r\n"};
    // The same package under three ids, so that the folders differ by the launch alone.
    for (const char* id : {"id=42", "id=43", "id=44"})
        server.Answer(id, package);
    const auto launch = [&](const CString& text) {
        Launch(text);
        // WriteLaunch leaves the block to its owner. Reading is opened to all here, and this must
        // not count as a block that others can change.
        ASSERT_TRUE(QFile::setPermissions(block.fileName(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        const AppDriver app([](ModalAnswers&) {});
        EXPECT_EQ(GetCurSolutionGimList().size(), 1);
    };
    // The user's files lie in several folders of the project, each at a different depth or of a
    // different kind, and all are to survive.
    const QStringList work{"Doveraravud/站A/评审记录/附件/站A问题记录.docx", "Doveraravud/站A/评审记录/评分.xml",
                           "Doveraravud/站A/检查/结果.cache"};

    launch("42&站A&变电新建工程");
    for (const CString& file : work)
        WriteTestFile(GetProjectsRoot() + file, "mine");
    // Taken after the first launch, so that the comparison at the end covers every later one.
    const QStringList trashed = TrashedNames();
    launch("42&站A&变电新建工程");
    EXPECT_THAT(ProjectFiles(), testing::IsSupersetOf(work));
    // Another project in between pushes 站A off the list, so the next launch of id 42 has to find
    // its folder without an entry.
    launch("43&站B&变电新建工程");
    launch("42&站A&变电新建工程");
    // The list names just the latest launch, while the folders of both projects are on disk.
    EXPECT_THAT(Listed(), ElementsAre("1 Doveraravud 0", "1.1 站A"));
    EXPECT_THAT(ProjectFiles(),
                UnorderedElementsAre(work[0], work[1], work[2], "Doveraravud/站A/m.gim", "Doveraravud/站B/m.gim"));

    // The name is the same but the id is new. The folder 站A belongs to id 42, so this project gets
    // 站A-1.
    launch("44&站A&变电新建工程");
    EXPECT_THAT(Listed(), ElementsAre("1 Doveraravud 0", "1.1 站A-1"));
    EXPECT_THAT(ProjectFiles(), Contains("Doveraravud/站A-1/m.gim"));
    EXPECT_THAT(ProjectFiles(), testing::IsSupersetOf(work));
    EXPECT_EQ(TrashedNames(), trashed);
}

// The folder made for the launched id is the project's wherever it lies in the series of its name, also after the
// web page renamed the project; one that the earlier list gives for the id counts as made for it, notes or none.
TEST_F(WebLaunch, ALaunchFindsTheFolderOfItsIdAmongTheFoldersOfEarlierLaunches)
{
    // One launch against a prepared disk: the text in the block, an earlier list entry if any,
    // what lies below the solution's folder, and the folder that the project must end up in.
    struct Case
    {
        const char* what;
        const char* launch;
        const char* listed; ///< the earlier list's project entry, or null
        /// Below "Doveraravud": a folder with the reviewer's work and the id noted for it, "" for none, or a file
        /// (null).
        std::map<CString, const char*> found;
        const char* folder;
    };
    // The first three must find the folder made for their id: through the list, past a gap in the
    // series, and under an old name. The last two must pass over a name that is taken, by another
    // id's folder or by a plain file.
    const Case cases[] = {
        {"listed before folders were noted",
         "42&站A&变电新建工程",
         R"(<ProjectConfig ProNum="1.1" ProName="站A" ProFileName="站A" Id="42"/>)",
         {{"站A", ""}},
         "站A"},
        {"the first of the series gone", "44&站A&变电新建工程", nullptr, {{"站A-1", "44"}}, "站A-1"},
        {"renamed by the web page", "42&站A改&变电新建工程", nullptr, {{"站A", "42"}}, "站A"},
        {"another id's folder is passed over", "43&站A&变电新建工程", nullptr, {{"站A", "42"}}, "站A-1"},
        {"a file of the name is passed over", "42&站A&变电新建工程", nullptr, {{"站A", nullptr}}, "站A-1"},
    };
    const TestServer::Reply package{.body = test_support::MakeSampleDevice().ToBytes(),
                                    .headers = "Content-Disposition: attachment; filename=m.gim\r\n"};
    for (const char* id : {"id=42", "id=43", "id=44"})
        server.Answer(id, package);
    for (const auto& [what, text, listed, found, folder] : cases) {
        SCOPED_TRACE(what);
        QDir(GetProjectsRoot()).removeRecursively();
        // Without an entry no list is written, so the launch has just the notes in the folders to
        // go by.
        if (listed)
            WriteList(
                R"(<SolutionConfig ProNum="1" ProName="Doveraravud" ProFileName="Doveraravud" OnLine="1" Id="项目id">)" +
                QByteArray(listed) + "</SolutionConfig>");
        QStringList work;
        for (const auto& [name, id] : found) {
            // A null id makes the name itself a file; otherwise the name is a folder with a score
            // file in it.
            const CString file = id ? name + "/评审记录/评分.xml" : name;
            WriteTestFile(GetProjectsRoot() + "Doveraravud/" + file, "mine");
            work << "Doveraravud/" + file;
            // The order of the test matters: null stands for a file and an empty text for a folder
            // without a note, and neither gets one.
            if (id && *id)
                MarkFolderOwner(GetProjectsRoot() + "Doveraravud/" + name + "/", id);
        }
        Launch(text);
        {
            const AppDriver app([](ModalAnswers&) {});
        }
        EXPECT_THAT(Listed(), ElementsAre("1 Doveraravud 0", u"1.1 %1"_s.arg(folder)));
        // Everything that was there is still there, and the one new file is the model in the
        // expected folder.
        EXPECT_THAT(ProjectFiles(),
                    testing::UnorderedElementsAreArray(work + QStringList{u"Doveraravud/%1/m.gim"_s.arg(folder)}));
    }
}

// A build before server names were made visible gave a launched project a folder of the launch's name, also one
// shaped like an unpack's staging, and noted the launch's id in it. Opening the launched project sweeps the solution's
// folder: each such folder of an earlier launch takes its visible name with the reviewer's work, and the launched
// project opens with its own.
TEST_F(WebLaunch, ALaunchedFolderShapedLikeAnEarlierStagingKeepsTheReviewersWork)
{
    server.Answer("id=42", {.body = test_support::MakeSampleDevice().ToBytes(),
                            .headers = "Content-Disposition: attachment; filename=m.gim\r\n"});
    WriteTestFile(GetProjectsRoot() + "Doveraravud/.~Ab3dE9/评审记录/评分.xml", "mine");
    // The note ties the hidden folder to id 42, the project about to be launched; the other folder
    // carries 43 and is not launched.
    WriteTestFile(GetProjectsRoot() + "Doveraravud/.~Ab3dE9/.server-id", "42");
    WriteTestFile(GetProjectsRoot() + "Doveraravud/.~Zz9yX8/评分.xml", "another project's");
    WriteTestFile(GetProjectsRoot() + "Doveraravud/.~Zz9yX8/.server-id", "43");
    Launch("42&.~Ab3dE9&变电新建工程");
    const AppDriver app([](ModalAnswers&) {});

    // The list holds the launched project alone, but both folders take their visible names and
    // keep their files. The model joins the files of id 42.
    EXPECT_THAT(Listed(), ElementsAre("1 Doveraravud 0", "1.1 ．~Ab3dE9"));
    EXPECT_THAT(ProjectFiles(), UnorderedElementsAre("Doveraravud/．~Ab3dE9/评审记录/评分.xml",
                                                     "Doveraravud/．~Ab3dE9/m.gim", "Doveraravud/．~Zz9yX8/评分.xml"));
    EXPECT_EQ(GetCurSolutionGimList().size(), 1);
    EXPECT_THAT(TrashedNames(), IsEmpty());
}

// A block that exists and is refused is named to the user, and is itself left as it is.
TEST_F(WebLaunch, AStartWithoutAValidLaunchChangesNothingOnDisk)
{
    // One way to start without a usable launch: the text, what is done to the block after it is
    // written, and the message, or null where the start stays silent.
    struct Start
    {
        const char* what;
        const char* launch;
        std::function<void(QFile& block)> spoil;
        const char* message;
    };
    // Keeps the owner's rights and adds the given ones, so just the rights of the others differ
    // between cases.
    const auto allowing = [](QFile::Permissions others) {
        return [=](QFile& block) { ASSERT_TRUE(block.setPermissions(QFile::ReadOwner | QFile::WriteOwner | others)); };
    };
    const char* const valid = "42&站A&变电新建工程";
    // An absent block and a text with too few fields pass without a message. A block that others
    // could write, that belongs to someone else or that is cut to 1000 of its 1052 bytes is
    // refused with a reason. Giving the file to another owner needs the right to do so.
    const Start starts[] = {
        {"no block", valid, [](QFile& block) { block.remove(); }, nullptr},
        {"too few fields", "42&站A", [](QFile&) {}, nullptr},
        {"writable by the group", valid, allowing(QFile::ReadGroup | QFile::WriteGroup), "启动信息可被其他用户改写"},
        {"writable by others", valid, allowing(QFile::WriteOther), "启动信息可被其他用户改写"},
        {"another owner", valid, [](QFile& block) { ASSERT_EQ(chown(qPrintable(block.fileName()), 65534, -1), 0); },
         "启动信息属于其他用户"},
        {"too short", valid, [](QFile& block) { ASSERT_TRUE(block.resize(1000)); }, "启动信息不完整"},
    };
    // Paths with their contents, so a file that is rewritten, added or removed makes the
    // comparison fail.
    const auto filesOnDisk = [] {
        QMap<CString, QByteArray> files;
        for (const CString& file : FilesBelow(GetProjectsRoot()))
            files.insert(file, ReadTestFile(file));
        return files;
    };
    for (const auto& [what, text, spoil, message] : starts) {
        SCOPED_TRACE(what);
        QDir(GetProjectsRoot()).removeRecursively();
        WriteList(R"(<SolutionConfig ProNum="1" ProName="Doveraravud" ProFileName="Doveraravud" OnLine="1">
                       <ProjectConfig ProNum="1.1" ProName="站A" ProFileName="站A" Id="42"/></SolutionConfig>)");
        WriteTestFile(GetProjectsRoot() + "Doveraravud/站A/评审记录/评分.xml", "mine");
        Launch(text);
        // Comes after the launch is written, since writing makes a new block with proper rights.
        spoil(block);
        // Taken after the block is spoiled and before the program starts, so that all differences
        // come from the program.
        const auto before = filesOnDisk();
        const QByteArray blockBefore = block.exists() ? ReadTestFile(block.fileName()) : QByteArray();
        const QStringList trashed = TrashedNames();
        {
            const AppDriver app([&](ModalAnswers& user) {
                if (message)
                    user.ExpectMessage(message);
            });
            EXPECT_EQ(GetCurSolution(), nullptr);
        }
        EXPECT_EQ(filesOnDisk(), before);
        EXPECT_EQ(TrashedNames(), trashed);
        EXPECT_THAT(server.Requests(), IsEmpty());
        // Where the start is silent the block may be gone or simply unused; only a refused one is
        // compared.
        if (message) {
            EXPECT_EQ(ReadTestFile(block.fileName()), blockBefore);
        }
    }
}

TEST(Login, CancellingEndsTheProcessWithCode1)
{
    // The driver's constructor ends the process, so it has to run in a child, which this style
    // starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto cancel = [](ModalAnswers& user) {
        user.ExpectDialog("login", [](QWidget& login) { Press(login, "cancel"); });
    };
    EXPECT_EXIT(AppDriver{cancel}, testing::ExitedWithCode(1), "");
}

TEST(ServerSet, StoresOnlyAnAddressThatAnswers)
{
    const TestServer server;
    const CString folder = CPathConfig::GetSystemPath() + "ProjectTemplate/地形场景/";
    // The part after the colon of the test server's address, needed below to build a port number
    // that is out of range.
    const CString port = server.Address().section(':', 1);
    AppDriver app;
    app.ExpectDialog("serverSet", [&](QWidget& dialog) {
        SaveScreenshot(dialog, "server_set");
        // A folder stands where the settings file should be written, so even an address that
        // answers fails at the last step.
        QDir().mkpath(folder + "服务器设置.ini");
        // The checks go from the form of the address to the connection and then to the writing.
        // The fourth adds 65536 to the port: cut to 16 bits, 40000 + 65536 would be 40000 again
        // and reach the server, so it must be refused as it stands.
        const std::pair<CString, CString> refusals[] = {{"", "地址为空"},
                                                        {"主机:80", "存在中文字符"},
                                                        {" ", "未输入地址端口号"},
                                                        {u"127.0.0.1:%1"_s.arg(port.toInt() + 65536), "无法连接服务器"},
                                                        {server.Address(), "无法写入"}};
        for (const auto& [address, message] : refusals) {
            Type(dialog, "address", address);
            // Named before the button is pressed, as the message blocks within the press;
            // afterwards the dialog is still open for the next address.
            app.ExpectMessage(message);
            Press(dialog, "ok");
        }
        // With the folder out of the way the settings can be written, and the same dialog
        // succeeds.
        QDir().rmdir(folder + "服务器设置.ini");
        // The "<" would break an XML file if it were written unescaped; the address must come back
        // whole from both files.
        Type(dialog, "address", "http://" + server.Address() + "/<");
        Press(dialog, "ok");
    });
    app.RunCommand("CMD_SERVERSET");

    EXPECT_TRUE(ReadTestFile(folder + "服务器设置.ini").startsWith(toolkit::ToAnsi(u"GIS服务器:http://127")));
    // Takes the address out of the scene file and connects to it, which shows that this file was
    // written and can be read.
    EXPECT_TRUE(CCheckIpPort::CheckIpPortConnect(folder + "gis_temp.earth"));
    // A new dialog starts with the stored address, scheme and last character included.
    EXPECT_EQ(Find<QLineEdit>(CServerSetDlg(), "address").text(), "http://" + server.Address() + "/<");
}
