#include "host/office/office_locks.h"
#include "tests/support/sandbox.h"
#include "tests/support/testing.h"

#include <QProcess>
#include <QSysInfo>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using office::IsLockedBySystem;
using office::IsOpenInOfficeProgram;

namespace {

// Nobody runs an office program under this account.
const CString kIdleLogin = "nobody";

// The escaped comma belongs to the user's name; splitting at it would shift the login and host
// that follow.
CString LockText(const CString& login, const CString& host)
{
    return "张\\,三," + login + "," + host + ",01.02.2024 09:30,file:///home/zhang/.config/libreoffice/4;";
}

CString OwnLogin()
{
    return QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
}

// Another process, because a process never conflicts with its own locks.
class LockingProcess
{
public:
    explicit LockingProcess(const CString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        m_child = fork();
        // The write lock needs a descriptor opened for writing. With the start and length left at
        // zero it covers the whole file. The child reports one byte, 1 for success, and then
        // sleeps, because its lock would end with it.
        if (m_child == 0) {
            const int descriptor = open(name.constData(), O_RDWR);
            struct flock lock{};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const char done = fcntl(descriptor, F_SETLK, &lock) == 0 ? 1 : 0;
            [[maybe_unused]] const auto written = write(ready[1], &done, 1);
            pause();
            _exit(0);
        }
        char done = 0;
        // Blocks until the child has tried to take the lock, so a constructed object can be relied
        // on at once.
        EXPECT_EQ(read(ready[0], &done, 1), 1);
        EXPECT_EQ(done, 1);
        close(ready[0]);
        close(ready[1]);
    }
    ~LockingProcess()
    {
        // Waiting for the killed child ensures that its lock is gone when the destructor returns,
        // which the check after the holder's scope relies on.
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

private:
    pid_t m_child = -1;
};

TEST(OfficeLocks, ALibreOfficeLockCountsWhileItsProgramMayStillRun)
{
    const CString folder = NewTestFolder();
    const CString document = WriteTestFile(folder + "报告.docx", "x");
    const CString lock = folder + ".~lock.报告.docx#";
    EXPECT_FALSE(IsOpenInOfficeProgram(document));

    const CString here = QSysInfo::machineHostName();
    // A lock is dismissed only when it names this machine, in upper or lower case and with or
    // without a domain, and a login that runs no office program. Another host, an empty file or a
    // text without a host counts as open.
    const struct {
        CString text;
        bool isOpen;
    } cases[]{
        {LockText(kIdleLogin, here), false},
        {LockText(kIdleLogin, here.toUpper() + ".example.org"), false},
        {LockText(kIdleLogin, "另一台机器"), true},
        {"", true},
        {"没有主机", true},
    };
    for (const auto& [text, isOpen] : cases) {
        WriteTestFile(lock, text.toUtf8());
        EXPECT_EQ(IsOpenInOfficeProgram(document), isOpen) << text;
    }
    ASSERT_TRUE(QFile::remove(lock) && QDir().mkdir(lock));
    EXPECT_FALSE(IsOpenInOfficeProgram(document)) << "a folder of the lock's name";
    ASSERT_TRUE(QDir().rmdir(lock));

    // A program of that name, run by the user whom the lock names.
    const CString program = folder + "soffice.bin";
    // The copy gives a harmless process the name soffice.bin, and it runs long enough for the
    // check.
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    QProcess office;
    office.start(program, {"60"});
    ASSERT_TRUE(office.waitForStarted(-1));
    WriteTestFile(lock, LockText(OwnLogin(), here).toUtf8());
    EXPECT_TRUE(IsOpenInOfficeProgram(document));
    office.kill();
    office.waitForFinished(-1);
}

TEST(OfficeLocks, AWordOwnerFileCountsWhileTheDocumentIsLocked)
{
    const CString folder = NewTestFolder();
    const CString document = WriteTestFile(folder + "报告.docx", "x");
    WriteTestFile(folder + "~$报告.docx", "\x05zhang");
    EXPECT_FALSE(IsLockedBySystem(document));
    EXPECT_FALSE(IsOpenInOfficeProgram(document)) << "left behind";
    {
        const LockingProcess holder(document);
        EXPECT_TRUE(IsLockedBySystem(document));
        EXPECT_TRUE(IsOpenInOfficeProgram(document));
        // The system lock remains, but without the owner file it no longer points to an office
        // program.
        ASSERT_TRUE(QFile::remove(folder + "~$报告.docx"));
        EXPECT_FALSE(IsOpenInOfficeProgram(document)) << "a lock of another kind of program";
    }
    EXPECT_FALSE(IsLockedBySystem(document));
}

} // namespace
