/*
 * Checks the plugin library at its outer edge: the one exported function, the started program as a
 * separate process, and the command listeners inside this process. The process tests start
 * AppStarter from the folder of the test binary with a fresh home, then judge it by its windows,
 * exit code, output and files. Windows are matched by process id where several programs run at
 * once.
 */
#include "host/business/update_services.h"
#include "plugin/brindlex_plugin.h"
#include "plugin/entry.h"

#include "tests/support/testing.h"
#include "tests/support/user_input.h"
#include "tests/support/window_manager.h"

#include <QProcess>

namespace {

// Waits without a time limit. A program that cannot be started gives an empty text, which the
// callers' comparisons then reject.
CString OutputOf(const CString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return process.readAllStandardOutput();
}

CString BesideTests(const CString& name)
{
    return QApplication::applicationDirPath() + '/' + name;
}

/// The real program on a home, until the test ends.
struct RunningProgram : QProcess
{
    explicit RunningProgram(const CString& home) { start(BesideTests("AppStarter"), {"--home", home}); }
    // The process is killed and waited for, so when the destructor returns it has ended and
    // another program can take over its home.
    ~RunningProgram() override
    {
        kill();
        waitForFinished(-1);
    }
    Q_DISABLE_COPY_MOVE(RunningProgram)

    /// Waits until the program shows a window of that title, or has ended.
    std::optional<ShownWindow> Shows(const CString& title)
    {
        std::optional<ShownWindow> found;
        Eventually([&] {
            // The title alone would not do, since two programs on one display can show the same
            // one; the process id tells them apart.
            for (const ShownWindow& window : ShownWindows())
                if (window.pid == processId() && window.title == title)
                    found = window;
            // A program that ends early also ends the wait, and the result is then empty unless
            // its window was seen before.
            return found || state() == NotRunning;
        });
        return found;
    }
};

} // namespace

TEST(Entry, OnlyTheActivatorKeyGivesAnObject)
{
    EXPECT_EQ(createObject(L"tarvex::rcp::app::Other"), nullptr);
    // The pointer owns the plugin's single instance: the object that createObject hands out is the
    // one that GetInstance returns.
    const std::unique_ptr<sof::framework::IObject> activator(createObject(L"tarvex::rcp::app::BrindlexPlugin"));
    ASSERT_TRUE(activator);
    EXPECT_EQ(activator.get(), CBrindlexPlugin::GetInstance());
}

TEST(Entry, TheLibraryExportsNothingElse)
{
    // nm prints just the names of the defined dynamic symbols, so one more exported symbol would
    // add a line and break the equality.
    EXPECT_EQ(OutputOf("nm", {"-D", "--defined-only", "-j", BesideTests("libBrindlex.so")}), "createObject\n");
}

TEST(Entry, TheRealProgramLoadsTheRealLibraryAndShowsItsFrame)
{
    const CString home = NewTestFolder();
    // A leftover in the cache folder; the whole folder has to be gone once the frame shows.
    WriteTestFile(home + "System/cache_dir/stale", "");
    QProcess program;
    program.start(BesideTests("AppStarter"), {"--home", home});
    EXPECT_TRUE(Eventually([&] {
        // The wait also stops when the program ends, so a failed start is reported below with its
        // error output.
        return program.state() == QProcess::NotRunning || OutputOf("xwininfo", {"-root", "-tree"}).contains("Marvindo");
    }));
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().constData();
    EXPECT_FALSE(QFile::exists(home + "System/cache_dir"));
    program.kill();
    program.waitForFinished(-1);
}

// Two programs on one home would each save over what the other saved, without a word.
TEST(Entry, TheRealProgramKeepsAHomeToItselfUntilItEnds)
{
    const CString home = NewTestFolder();
    // Held by pointer so that the first program can be ended in the middle of the test.
    auto first = std::make_unique<RunningProgram>(home);
    ASSERT_TRUE(first->Shows("Marvindo")) << first->readAllStandardError().constData();

    RunningProgram second(home);
    const std::optional<ShownWindow> refusal = second.Shows("提示");
    ASSERT_TRUE(refusal) << second.readAllStandardError().constData();
    // Beside the refusal the second program may show no window, in particular no frame behind the
    // message.
    EXPECT_FALSE(std::ranges::any_of(ShownWindows(), [&](const ShownWindow& window) {
        return window.pid == second.processId() && window.title != "提示";
    }));
    RequestClose(refusal->id);
    ASSERT_TRUE(second.waitForFinished(-1));
    // The refused start ends with a failure code once its message is closed, while the first
    // program goes on undisturbed.
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(first->state(), QProcess::Running);

    // A program that was killed leaves no hold on its home; and each home has a program of its own.
    first.reset();
    RunningProgram third(home);
    RunningProgram beside(NewTestFolder());
    for (RunningProgram* program : {&third, &beside})
        EXPECT_TRUE(program->Shows("Marvindo")) << program->readAllStandardError().constData();
}

TEST(Entry, TheRealProgramGivesHelpWithoutADisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these gone Qt has no display to connect to, so help must be answered before any window
    // system is set up.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    for (const char* option : {"--help", "--help-all"}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(BesideTests("AppStarter"), {option});
        ASSERT_TRUE(program.waitForFinished(-1)) << option;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(program.exitCode(), 0) << option << program.readAllStandardError().constData();
        const CString help = program.readAllStandardOutput();
        EXPECT_TRUE(help.contains("--home <DIR>") && help.contains("--samples")) << help;
        // It promises no help of the windows' options, which it could not give here.
        EXPECT_FALSE(help.contains("Qt") || help.contains("--help-all")) << help;
    }
}

// Two listeners share one log, and the first removes itself while it is being notified. The first
// round logs "ab", the second "b", and after clearing nothing is added, which makes "abb".
TEST(CommandListeners, AreNotifiedInOrderAndMayRemoveThemselves)
{
    auto* manager = GetObjectFactory().Find<ICommandListenerManager>("CommandListenerManager");
    ASSERT_TRUE(manager && manager->IsCreated());
    struct Listener : ICommandListener
    {
        Listener(CString& log, QChar name, ICommandListenerManager* leaves) : log(log), name(name), leaves(leaves) {}
        void Notify() override
        {
            // The name is logged after the removal, so the manager has to keep a removed listener
            // alive until its Notify returns, and still reach the next listener in that round.
            if (leaves)
                leaves->RemoveListener(this);
            log += name;
        }
        CString& log;
        QChar name;
        ICommandListenerManager* leaves;
    };
    CString log;
    manager->AddListener(std::make_unique<Listener>(log, u'a', manager));
    manager->AddListener(std::make_unique<Listener>(log, u'b', nullptr));
    manager->NotifyListeners();
    manager->NotifyListeners();
    manager->ClearListeners();
    manager->NotifyListeners();
    EXPECT_EQ(log, "abb");
}
