// Saves of a process that is killed at each of their steps: whatever the instant, the next opening finds every file
// whole, the old version or the new.
#include "host/data_model/k_node.h"
#include "host/office/docx/word_op.h"
#include "host/toolkit/files.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "records/document/file_open_thread.h"
#include "records/document/file_save_thread.h"
#include "records/document/question_document.h"
#include "records/document/record_node.h"
#include "records/faq/faq_library.h"
#include "tests/support/office_files.h"
#include "tests/support/testing.h"

#include <csignal>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The calls at which a save changes what the disk holds: names are given and taken, data are made durable.
const std::map<unsigned long long, CString>& StepNames()
{
    // Built on first use and shared after that. The guards keep the table compiling on platforms
    // that have only the newer *at forms of a call.
    static const std::map<unsigned long long, CString> names = {
#ifdef SYS_rename
        {SYS_rename, "rename"},
#endif
#ifdef SYS_link
        {SYS_link, "link"},
#endif
        {SYS_renameat, "renameat"}, {SYS_renameat2, "renameat2"}, {SYS_linkat, "linkat"},
        {SYS_fsync, "fsync"},       {SYS_fdatasync, "fdatasync"},
    };
    return names;
}

struct KilledRun
{
    // Stays false when the work ended before it came to the wanted step; `step` is then empty.
    bool killed = false;
    CString step; ///< the call that the process was killed at
};

// Runs `work` in a child process, which is killed by SIGKILL on entering its `step`-th step.
KilledRun RunKilledAtStep(int step, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        // The child stops itself before the work begins, so that the parent can set its tracing
        // options before the first call that counts.
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // TRACESYSGOOD adds 0x80 to the signal of a system call stop, which sets it apart from a real
    // SIGTRAP. EXITKILL ends the child if the test itself dies.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int steps = 0;
    long signal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        // A signal is handed on once only; without the reset the child would get it again at each
        // later stop.
        signal = 0;
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return {};
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // Any other stop is a signal meant for the child, which gets it with the next
            // PTRACE_SYSCALL.
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info call{};
        // A call stops the child on entry and again on exit, and only entries count. The increment
        // stands last, so that it is reached only for calls in StepNames(). With `step` 3, the
        // counts 1 and 2 continue and the third matching entry falls through to the kill.
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0 || call.op != PTRACE_SYSCALL_INFO_ENTRY ||
            !StepNames().contains(call.entry.nr) || ++steps < step)
            continue;
        kill(child, SIGKILL);
        // Reaps the child, so that it is gone before the caller looks at the files.
        waitpid(child, &status, 0);
        return {true, StepNames().at(call.entry.nr)};
    }
}

void AddRecords(KNode& root, int count)
{
    for (int number = 1; number <= count; ++number)
        AppendNewRecord(root)->SetData(record_key::kTitle, u"问题%1"_s.arg(number));
}

/// A project's records, its score file and check report, the FAQ library and a folder replaced whole, each written
/// as the program writes it.
class Saves
{
public:
    // The project folder is new for each object, but the library file and the trash have fixed
    // places, so what an earlier step left there has to go.
    Saves()
    {
        QDir().mkpath(m_folder);
        QFile::remove(CFAQLibrary::GetFilePath());
        QDir(QDir::homePath() + "/data/Trash").removeRecursively();
    }

    // The old and the new version go through the same code and differ only in marks that Open()
    // reads back: two or three records, the number 1 or 2, and the title of a category.
    void Write(bool isNew) const
    {
        const int version = isNew ? 2 : 1;
        KNode root;
        AddRecords(root, isNew ? 3 : 2);
        CFileSaveThread records({root, m_project});
        // Calling run() directly keeps its body on the calling thread, the one that
        // RunKilledAtStep traces.
        records.run();
        Check(records.GetStatus());

        KNode scores;
        scores.SetData("版本", version);
        // The score is tied to the version, 10 or 20, so that a file with parts of both versions
        // shows as mixed.
        scores.InsertNode(std::make_unique<KNode>())->SetData("得分", version * 10);
        Check(scores.SaveToLargeXmdx(ScoreFile()));

        // The category is added to what was loaded, so the new version can hold both titles.
        CFAQLibrary library;
        Check(library.Load());
        library.GetRoot().AddSubCategory(isNew ? "新类别" : "旧类别");
        Check(library.Save());

        toolkit::Result<CWordOp> report = CWordOp::Open(CPathConfig::GetSystemPath() + u"文档模板/问题记录模板.docx"_s);
        Check(report);
        report->ReplaceParagraph(u"XXX工程评审问题记录"_s, u"报告%1"_s.arg(version));
        Check(report->Save(ReportFile()));

        // Both files get the same number, so two different contents betray a folder that was
        // replaced only in part.
        Check(toolkit::ReplaceFolderWith(m_folder, [&](const CString& fresh) -> toolkit::Status {
            for (const CString name : {"一", "二"})
                if (toolkit::Status written = toolkit::ReplaceFile(fresh + name, QByteArray::number(version)); !written)
                    return written;
            return {};
        }));
    }

    /// What the next opening finds of each: "old", "new" or what is wrong.
    std::map<CString, CString> Open() const
    {
        // As opening the project does, and the next save into the library's folder.
        toolkit::RemoveLeftOverTemporaries(m_project, toolkit::Depth::Recursive);
        toolkit::RemoveLeftOverTemporaries(toolkit::GetFileDirectory(CFAQLibrary::GetFilePath()),
                                           toolkit::Depth::Children);
        std::map<CString, CString> found;

        const CString work = NewTestFolder();
        const CString document = work + toolkit::GetFileLogicName(QuestionDocumentPath(m_project));
        QFile::copy(QuestionDocumentPath(m_project), document);
        CFileOpenThread records({document, work});
        records.run();
        // Two records give Version(1), "old", and three give Version(2), "new". Any other count
        // gives "none", which the test rejects.
        found["records"] = records.GetStatus() ? Version(records.GetRecords().GetNodeCount() - 1)
                                               : "unreadable: " + records.GetStatus().Reason();

        KNode scores;
        const toolkit::Status loaded = scores.LoadFromLargeXmdx(ScoreFile());
        const int scoreVersion = scores.GetData("版本").ToInt();
        // The load is judged first, and GetNode(0) is reached only if there is exactly one node.
        // Version 2 beside a score of 10 is "mixed", because 20 was due.
        found["scores"] =
            !loaded ? "unreadable"
            : scores.GetNodeCount() == 1 && scores.GetNode(0)->GetData("得分").ToInt() == scoreVersion * 10
                ? Version(scoreVersion)
                : "mixed";

        CFAQLibrary library;
        if (!library.Load()) {
            found["library"] = "unreadable";
        } else {
            QStringList titles;
            for (const FAQCategory* category : library.GetRoot().GetSubCategories())
                titles.append(category->GetTitle());
            // The new title is looked for first, since a library with the new category may hold
            // the old one as well.
            found["library"] = titles.contains("新类别") ? "new" : titles.contains("旧类别") ? "old" : "empty";
        }

        // A missing report gives an empty list and so counts as unreadable.
        const QStringList paragraphs = QFileInfo::exists(ReportFile()) ? ParagraphTexts(ReportFile()) : QStringList();
        found["report"] = paragraphs.contains("报告2") ? "new" : paragraphs.contains("报告1") ? "old" : "unreadable";

        const QStringList files = toolkit::ReadDirectory(m_folder, toolkit::Depth::Children);
        const auto read = [&](const char* name) {
            const toolkit::Result<QByteArray> content = toolkit::ReadFile(m_folder + name);
            return content ? QString::fromLatin1(*content) : CString();
        };
        const CString first = read("一");
        const CString second = read("二");
        // An extra or missing file is as wrong as two contents that differ. If neither file can be
        // read, both are empty, toInt() gives 0 and the result is "none".
        found["folder"] = files.size() == 2 && first == second ? Version(first.toInt()) : "mixed";
        return found;
    }

private:
    static void Check(const toolkit::Status& status)
    {
        // qFatal aborts. In the child this counts as a run that was not killed, for which the test
        // demands the new version of everything.
        if (!status)
            qFatal("%s", qUtf8Printable(status.Reason()));
    }
    static CString Version(qsizetype number) { return number == 1 ? "old" : number == 2 ? "new" : "none"; }
    CString ScoreFile() const { return m_project + "站三维设计评分.xmdx"; }
    CString ReportFile() const
    {
        return toolkit::GetFileDirectory(QuestionDocumentPath(m_project)) + "站检测报告.docx";
    }

    // Must be declared before m_folder, whose initial value is built from it.
    const CString m_project = NewTestFolder() + "站/";
    const CString m_folder = m_project + "库/";
};

TEST(KilledSaves, EveryFileIsWholeOldOrNewAtEveryStep)
{
    // Each round kills the save one step later, until a run gets through all its steps. The limit
    // stops the test if that never happens.
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 400) << "a save without end";
        // Each round starts from a complete old version, so the outcome does not depend on the
        // round before.
        const Saves saves;
        saves.Write(false);
        const KilledRun run = RunKilledAtStep(step, [&] { saves.Write(true); });
        const std::map<CString, CString> found = saves.Open();
        QStringList described;
        for (const auto& [what, state] : found) {
            described.append(what + ' ' + state);
            EXPECT_TRUE(state == "old" || state == "new")
                << step << ' ' << run.step.toStdString() << ' ' << what.toStdString() << ' ' << state.toStdString();
        }
        std::printf("%s\n", qUtf8Printable(u"step %1 (%2): %3"_s.arg(step).arg(run.killed ? run.step : u"not killed"_s,
                                                                               described.join(u", "_s))));
        if (!run.killed) {
            for (const auto& [what, state] : found)
                EXPECT_EQ(state, "new") << what.toStdString();
            // With five kinds of files and at least one step for each, the first run that is not
            // killed has step 6 or more.
            EXPECT_GT(step, int(found.size())) << "each save has steps of its own";
            break;
        }
    }
}

} // namespace
