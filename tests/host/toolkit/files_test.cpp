/*
 * Checks how paths are split and joined, how files and folders are replaced, trashed, listed and
 * copied, and how shipped files reach a home folder. The replacement tests share one promise:
 * after a success the path holds the new content and the old one can be found in a trash, and
 * after a failure the path still holds the old one. Several tests change what the whole process
 * shares, such as the file size limit, XDG_DATA_HOME or the trash itself, so the order in which
 * they set and restore it matters.
 */
#include "host/toolkit/files.h"
#include "host/toolkit/installation.h"
#include "host/toolkit/paths.h"

#include "tests/support/testing.h"

#include <QScopeGuard>
#include <QUrl>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace toolkit;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The directory keeps its closing separator as it was written. Only the last dot of the last piece
// starts an extension, so the dot in "a.b/c" starts none, and a closing separator does not make
// the logic name empty.
TEST(Paths, TakesEitherSeparatorApart)
{
    EXPECT_EQ(GetFileDirectory("a/b\\c.tar.gim"), "a/b\\");
    EXPECT_EQ(GetFileBaseName("a/b\\c.tar.gim"), "c.tar");
    EXPECT_EQ(GetFileExtendName("a.b/c"), "");
    EXPECT_EQ(GetFileLogicName("a/b/"), "b");
}

// Backslashes count as separators and "." pieces vanish. Dots matter only where they make up a
// whole piece, which is why "a..b.pdf" passes.
TEST(Paths, AnOutsideNameCannotLeaveItsFolder)
{
    EXPECT_EQ(JoinInside("/p", "图纸\\.\\a..b.pdf"), "/p/图纸/a..b.pdf");
    // "a\..\x" would end up inside the folder again and is refused all the same: no ".." piece is
    // accepted, wherever it leads. The empty name and "." would name the folder itself.
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "a\\..\\x", "/etc/x", "\\x", "C:\\x", "a\nb"})
        EXPECT_FALSE(JoinInside("/p", name)) << name;
}

TEST(Files, ReplacingTrashesTheOldFile)
{
    const CString folder = NewTestFolder();
    WriteTestFile(folder + "报告.docx", "old");
    ASSERT_TRUE(Succeeds(ReplaceFile(folder + "报告.docx", "new")));
    EXPECT_EQ(ReadTestFile(folder + "报告.docx"), "new");
    EXPECT_THAT(TrashedNames(), Contains("报告.docx"));
    EXPECT_THAT(FilesBelow(folder), ElementsAre(folder + "报告.docx"));
}

TEST(Files, TheSameContentCanLeaveTheOldFileInPlace)
{
    const CString folder = NewTestFolder();
    const CString file = WriteTestFile(folder + "同名.pdf", "same");
    ASSERT_TRUE(Succeeds(ReplaceFile(file, "same", OldFile::TrashUnlessSame)));
    EXPECT_THAT(TrashedNames(), Not(Contains("同名.pdf")));
    // The new content is as long as the old, so a comparison of sizes alone would take the two for
    // the same and trash nothing.
    ASSERT_TRUE(Succeeds(ReplaceFile(file, "samE", OldFile::TrashUnlessSame)));
    EXPECT_THAT(TrashedNames(), Contains("同名.pdf"));
    EXPECT_EQ(ReadTestFile(file), "samE");
    EXPECT_THAT(FilesBelow(folder), ElementsAre(file));
}

// Each entry of the trash has a whole description that names where it was, so that it can be put back. Where none can
// be written, as on a full disk, nothing goes there and the old file stays.
TEST(Files, WhatGoesToTheTrashIsDescribedWholeOrNotTrashed)
{
    const CString folder = NewTestFolder();
    // The entry itself lies in files/, and its description in info/ under the same name with
    // ".trashinfo" added.
    const CString trash = QDir::homePath() + "/data/Trash/";
    const CString file = WriteTestFile(folder + "评分.xmdx", "old");
    WriteTestFile(folder + "库/a.txt", "old");
    ASSERT_TRUE(Succeeds(ReplaceFile(file, "new")));
    ASSERT_TRUE(Succeeds(
        ReplaceFolderWith(folder + "库", [](const CString& fresh) { return ReplaceFile(fresh + "a.txt", "new"); })));
    EXPECT_EQ(ReadTestFile(trash + "files/评分.xmdx"), "old");
    EXPECT_EQ(ReadTestFile(trash + "files/库/a.txt"), "old");
    EXPECT_EQ(ReadTestFile(folder + "库/a.txt"), "new");
    for (const CString name : {"评分.xmdx", "库"}) {
        const QByteArray description = ReadTestFile(trash + "info/" + name + ".trashinfo");
        // The path is percent-encoded except for its slashes, so the Chinese names appear here as
        // escaped UTF-8 bytes.
        EXPECT_TRUE(description.startsWith("[Trash Info]\nPath=" + QUrl::toPercentEncoding(folder + name, "/") +
                                           "\nDeletionDate="))
            << description.toStdString();
    }

    // Descriptions and entries are compared as one list, hidden ones of info/ included, so that a
    // half-written description would show.
    const QStringList trashed = QDir(trash + "info").entryList(QDir::Files | QDir::Hidden) + TrashedNames();
    // Writing past the size limit raises this signal, which by default ends the process. Ignored,
    // it lets the write fail with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // "[Trash Info]", "Path=" and "DeletionDate=" with their two line breaks fill 32 bytes before
    // any path or date, so no description fits. The new content "newer" has 5 bytes and does, so
    // it is the trash that fails. The hard limit stays, or the soft one could not be raised again.
    const rlimit smallerThanADescription{32, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &smallerThanADescription);
    const Status replaced = ReplaceFile(file, "newer");
    const Status deleted = DeleteToRecycle(file);
    // The limit is lifted before the checks, since it would also cut off a test log that goes to a
    // file.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(replaced.Reason().toStdString(), testing::HasSubstr("无法写入"));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(ReadTestFile(file), "new");
    EXPECT_EQ(QDir(trash + "info").entryList(QDir::Files | QDir::Hidden) + TrashedNames(), trashed);
}

namespace {

/// A folder on a disk of its own, apart from the home and its trash, where the system keeps one in memory; empty
/// where it does not.
CString FolderOnAnotherDisk()
{
    struct stat home
    {
    };
    struct stat memory
    {
    };
    const QByteArray inMemory = "/dev/shm";
    // Different device numbers mean different file systems, between which a rename cannot move a
    // file. The caller skips its test when this returns empty.
    if (stat(QFile::encodeName(QDir::homePath()), &home) != 0 || stat(inMemory, &memory) != 0 ||
        home.st_dev == memory.st_dev || access(inMemory, W_OK) != 0)
        return {};
    // Only the path is made up here; the folder comes into being with the first file written below
    // it.
    return QString::fromUtf8(inMemory) + u"/brindlex-"_s + NewGuid() + u'/';
}

} // namespace

// A home on a disk of its own, such as a stick, keeps its saves: the old version goes into the trash that serves
// that disk, where it moves in one step, and the path keeps a whole file or folder throughout. Where that disk has no
// trash to give, the old version is copied whole into the home's.
TEST(Files, ReplacingOnAnotherDiskTrashesOnThatDisk)
{
    const CString folder = FolderOnAnotherDisk();
    if (folder.isEmpty())
        GTEST_SKIP() << "no second disk";
    // cleanPath drops the closing slash first. With it, path() would return the folder itself and
    // not its parent, the top of that disk.
    const CString top = QFileInfo(QDir::cleanPath(folder)).path();
    // Other runs of the tests may use that disk's trash at the same time.
    const int held = open(QFile::encodeName(top), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const auto letGo = qScopeGuard([&] { close(held); });
    const CString trash = top + u"/.Trash-%1"_s.arg(getuid());
    // exists() follows links and reports a dangling one as absent, so links are asked for
    // separately. The answer decides whether the trash may be taken away afterwards and whether
    // the second half of the test runs.
    const bool trashWasThere = QFileInfo(trash).exists() || QFileInfo(trash).isSymLink();
    const CString name = NewGuid();
    const QStringList made = {name + ".xmdx", name};
    // Removes only entries under this run's own fresh name, since the trash may hold others.
    const auto clearOurs = [&] {
        for (const CString& entry : made) {
            QFile::remove(trash + "/info/" + entry + ".trashinfo");
            QFileInfo(trash + "/files/" + entry).isDir() ? QDir(trash + "/files/" + entry).removeRecursively()
                                                         : QFile::remove(trash + "/files/" + entry);
        }
        if (!trashWasThere) {
            // rmdir removes empty folders only, so anything else in there keeps its folder. The
            // trash itself comes last, once its two subfolders are gone.
            for (const char* inside : {"/files", "/info", ""})
                QDir().rmdir(trash + inside);
            // Takes effect in the second half of the test, where a plain file stands in place of
            // the trash.
            QFile::remove(trash);
        }
    };
    // Declared after the guard that lets go of the lock and therefore run before it: the trash is
    // cleared while the lock is still held.
    const auto cleanUp = qScopeGuard([&] {
        QDir(folder).removeRecursively();
        clearOurs();
    });
    const CString file = WriteTestFile(folder + name + ".xmdx", "old");
    WriteTestFile(folder + name + "/a.txt", "old");
    // Replaces the file and the folder with the same content, so that each round checks both ways
    // of replacing.
    const auto replaceBoth = [&](const QByteArray& content) {
        EXPECT_TRUE(Succeeds(ReplaceFile(file, content)));
        EXPECT_TRUE(Succeeds(ReplaceFolderWith(
            folder + name, [&](const CString& fresh) { return ReplaceFile(fresh + "a.txt", content); })));
        EXPECT_EQ(ReadTestFile(file), content);
        EXPECT_EQ(ReadTestFile(folder + name + "/a.txt"), content);
    };

    replaceBoth("new");
    EXPECT_EQ(ReadTestFile(trash + "/files/" + name + ".xmdx"), "old");
    EXPECT_EQ(ReadTestFile(trash + "/files/" + name + "/a.txt"), "old");
    for (const CString& entry : made)
        EXPECT_TRUE(ReadTestFile(trash + "/info/" + entry + ".trashinfo")
                        .contains("\nPath=" + QUrl::toPercentEncoding(folder + entry, "/") + "\n"))
            << entry.toStdString();
    EXPECT_THAT(TrashedNames(), Not(Contains(name)));

    // The rest puts a file where the trash would be, which cannot be done to a trash that was
    // there before the test.
    if (trashWasThere)
        return;
    // The first round made the trash folder, which has to go before a file can take its path.
    clearOurs();
    WriteTestFile(trash, "a file where the trash of that disk would be");
    replaceBoth("newer");
    const CString homeTrash = QDir::homePath() + "/data/Trash/files/";
    // What is old in this round is the "new" that the first round wrote.
    EXPECT_EQ(ReadTestFile(homeTrash + name + ".xmdx"), "new");
    EXPECT_EQ(ReadTestFile(homeTrash + name + "/a.txt"), "new");
    // Hidden entries are listed too, so a temporary or a staging folder left beside the two would
    // fail this.
    EXPECT_THAT(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre(name, name + ".xmdx"));
}

// The trash describes each entry in a file named after it, and a name taken there gets a mark: a name as long as a
// folder allows is shortened in the trash, not refused.
TEST(Files, ANameAsLongAsAFolderAllowsGoesToTheTrash)
{
    const CString folder = NewTestFolder();
    // 83 characters of 3 bytes each make 249, and ".txt" makes 253. With the 10 bytes of
    // ".trashinfo" the description's name would have 263, and that of the folder below, without
    // ".txt", 259: both are over 255.
    const CString longest = CString(251 / 3, u'图') + ".txt"; // 253 bytes, of 255
    const CString file = WriteTestFile(folder + longest, "old");
    WriteTestFile(folder + longest.chopped(4) + "/a.txt", "old");
    const QStringList before = TrashedNames();
    // The second round meets the names that the first one put into the trash, so it needs the mark
    // as well as the shortening.
    for (const QByteArray content : {"new", "newer"}) {
        EXPECT_TRUE(Succeeds(ReplaceFile(file, content)));
        EXPECT_TRUE(Succeeds(ReplaceFolderWith(
            folder + longest.chopped(4), [&](const CString& fresh) { return ReplaceFile(fresh + "a.txt", content); })));
    }
    EXPECT_EQ(ReadTestFile(file), "newer");
    // Two rounds with a file and a folder each add four entries. Fewer would mean that one had
    // overwritten another.
    EXPECT_EQ(TrashedNames().size(), before.size() + 4);
    EXPECT_TRUE(Succeeds(DeleteToRecycle(file)));
    EXPECT_FALSE(QFile::exists(file));
}

// The writer fails after writing half, reports success without having written anything, or fails
// within a folder. In each case the half-made content must go and the old must stay.
TEST(Files, AFailedReplacementLeavesTheOldOne)
{
    const CString folder = NewTestFolder();
    const CString file = WriteTestFile(folder + "lib/a.txt", "old");
    EXPECT_FALSE(ReplaceFileWith(file, [](const CString& temporary) -> Status {
        WriteTestFile(temporary, "half");
        return Failure{"disk full"};
    }));
    EXPECT_FALSE(ReplaceFileWith(file, [](const CString&) { return Status(); })) << "nothing was written";
    EXPECT_FALSE(ReplaceFolderWith(folder + "lib/", [](const CString& temporary) -> Status {
        WriteTestFile(temporary + "b.txt", "half");
        return Failure{"disk full"};
    }));
    EXPECT_THAT(FilesBelow(folder), ElementsAre(file));
    EXPECT_EQ(ReadTestFile(file), "old");
}

namespace {

/// As a killed process leaves it: written without a replacement, which would search the folder first.
CString LeaveFile(const CString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("7z") == 2);
    return path;
}

} // namespace

TEST(Files, ATemporaryIsLeftOutOfListingsAndRemovedOnceNoWriteHoldsIt)
{
    // Forked only to get the number of a process that has ended. It has to be waited for, because
    // until then it would remain as a zombie and its number would still be in use.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const CString folder = NewTestFolder();
    const CString guid = "0f1e2d3c-4b5a-4697-8877-665544332211";
    // Of no writer: an older temporary, one whose process has ended, ones whose number no process can have (as pid_t,
    // 2^32 + 1 would be 1), and a staging that a killed unpack of an earlier build left.
    const QStringList ofNoWriter = {LeaveFile(folder + ".~" + guid + ".gim"),
                                    LeaveFile(folder + u".~%1-"_s.arg(ended) + guid + ".gim"),
                                    LeaveFile(folder + ".~0-" + guid + ".gim"),
                                    LeaveFile(folder + ".~4294967297-" + guid + ".gim"), folder + ".~Ab3dE9"};
    // This staging is a folder with a file of the user's in it, so the sweep must send the content
    // to the trash and not delete it.
    WriteTestFile(ofNoWriter.last() + "/图/a.gim", "old");
    // The parent process outlives this test, so a temporary with its number belongs to a running
    // writer and has to stay.
    const CString ofRunning = LeaveFile(folder + u".~%1-"_s.arg(getppid()) + guid + ".gim");
    // Starts with ".~" like a temporary but lacks the GUID, so it counts as an ordinary file: it
    // is listed and never swept.
    const CString othersLock = LeaveFile(folder + ".~lock.a.gim#");
    EXPECT_THAT(ReadDirectory(folder, Depth::Recursive), ElementsAre(othersLock));

    // Runs in the middle of a replacement. The leftovers must be gone by now, and a sweep started
    // while the temporary exists must spare it, as its writer is this very process.
    const auto write = [&](const CString& temporary) -> Status {
        if (std::ranges::any_of(ofNoWriter, [](const CString& path) { return QFileInfo::exists(path); }))
            return Failure{"the folder was not searched before the write"};
        LeaveFile(temporary);
        RemoveLeftOverTemporaries(folder, Depth::Recursive);
        return QFile::exists(temporary) ? Status() : Failure{"removed while it was written"};
    };
    ASSERT_TRUE(Succeeds(ReplaceFileWith(folder + "a.gim", write)));
    // LeaveFile wrote "7z" into the temporary, which has become the file.
    EXPECT_EQ(ReadTestFile(folder + "a.gim"), "7z");
    EXPECT_TRUE(QFile::exists(ofRunning) && QFile::exists(othersLock));
    EXPECT_THAT(TrashedNames(), Contains("图"));
}

TEST(Files, WithoutATrashNothingIsDeletedOrReplaced)
{
    const CString file = WriteTestFile(NewTestFolder() + "a.txt", "old");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // A plain file as data home: no trash folder can be made below it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(file));
    EXPECT_FALSE(DeleteToRecycle(file));
    EXPECT_FALSE(ReplaceFile(file, "new"));
    qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(ReadTestFile(file), "old");
}

TEST(Files, WhetherAFileCanBeReplacedIsKnownBeforehandAndLeavesNoTrace)
{
    const CString folder = NewTestFolder();
    const CString old = WriteTestFile(folder + "附件/报告.docx", "old");
    const CString trash = QDir::homePath() + "/data/Trash";
    // Lists entries and descriptions, hidden ones included, so that a trial entry left in either
    // folder would show.
    const auto trashed = [&] {
        return QDir(trash + "/files").entryList(QDir::Files | QDir::Hidden) +
               QDir(trash + "/info").entryList(QDir::Files | QDir::Hidden);
    };
    const QStringList trashedBefore = trashed();
    ASSERT_TRUE(Succeeds(CheckReplaceable(old)));
    // The folder of this file does not exist yet, which is no obstacle to writing there.
    ASSERT_TRUE(Succeeds(CheckReplaceable(folder + "新/报告.docx")));
    EXPECT_THAT(ReadDirectory(folder, Depth::Recursive), ElementsAre(old));
    // The list is empty for a missing folder as well as for an empty one: what counts is that no
    // trial file stays behind.
    EXPECT_THAT(QDir(folder + "新").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), IsEmpty());
    EXPECT_EQ(trashed(), trashedBefore);

    WriteTestFile(folder + "文件", "in the way");
    const CString blocked = folder + "文件/报告.docx";
    EXPECT_THAT(CheckReplaceable(blocked).Reason().toStdString(), testing::HasSubstr("无法写入"));
    // A folder stands where the file would go.
    EXPECT_THAT(CheckReplaceable(folder + "附件").Reason().toStdString(), testing::HasSubstr("无法写入"));

    QDir(trash).removeRecursively();
    WriteTestFile(trash, "not a folder");
    // Frees the path on every way out of the test, so that later tests can have a trash there
    // again.
    const auto restore = qScopeGuard([&] { QFile::remove(trash); });
    EXPECT_EQ(CheckReplaceable(old).Reason(), "无法将“" + old + "”移入回收站！");
    EXPECT_TRUE(Succeeds(CheckReplaceable(folder + "附件/新报告.docx"))) << "nothing old to set aside";
    EXPECT_EQ(ReadTestFile(old), "old");
    EXPECT_THAT(ReadDirectory(folder, Depth::Recursive), ElementsAre(folder + "文件", old));
}

TEST(Files, CopyingAndListingSurviveLoops)
{
    const CString folder = NewTestFolder();
    const CString file = WriteTestFile(folder + "a/b/站.GIM", "x");
    // The link leads back to a folder above it, so following links while listing or copying would
    // never end.
    QFile::link(folder + "a", folder + "a/b/loop");

    // The pattern finds ".GIM" too, so it matches without regard to case.
    EXPECT_THAT(ReadDirectory(folder, Depth::Recursive, "*.gim"), ElementsAre(file));
    // Through the link the target is the source file itself. Opening it for writing first would
    // empty it before it was read.
    EXPECT_TRUE(Succeeds(CopyFile(file, folder + "a/b/loop/b/站.GIM")));
    // The target lies within the source, so the copy would keep finding its own output.
    EXPECT_FALSE(CopyDirectory(folder + "a", folder + "a/b/copy"));
    EXPECT_TRUE(Succeeds(CopyDirectory(folder + "a", folder + "c")));
    EXPECT_THAT(ReadDirectory(folder, Depth::Recursive), ElementsAre(file, folder + "c/b/站.GIM"));
}

// Fills the home twice, with "1" and then with "2". Edited files stay and untouched ones are
// renewed. A deleted file comes back below System but not below 资源库.
TEST(Installation, RenewsOnlyWhatTheUserLeftAlone)
{
    const CString shipped = NewTestFolder();
    const CString home = NewTestFolder();
    const QStringList names{"System/edited", "System/untouched", "System/deleted", "资源库/deleted"};
    for (const CString& name : names)
        WriteTestFile(shipped + name, "1");
    ASSERT_TRUE(Succeeds(FillStartPath(shipped, home)));

    WriteTestFile(home + "System/edited", "mine");
    QFile::remove(home + "System/deleted");
    QFile::remove(home + "资源库/deleted");
    for (const CString& name : names)
        WriteTestFile(shipped + name, "2");
    // By now the edited and the untouched file both differ from the shipped "2". Only what was
    // shipped the first time can tell them apart.
    ASSERT_TRUE(Succeeds(FillStartPath(shipped, home)));

    EXPECT_EQ(ReadTestFile(home + "System/edited"), "mine");
    EXPECT_EQ(ReadTestFile(home + "System/untouched"), "2");
    EXPECT_EQ(ReadTestFile(home + "System/deleted"), "2");
    EXPECT_FALSE(QFile::exists(home + "资源库/deleted"));
}
