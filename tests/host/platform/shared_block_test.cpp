#include "host/platform/shared_block.h"

#include "tests/support/testing.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Refusal = qmr::platform::CSharedBlock::Refusal;

constexpr uid_t kOtherUser = 65534;
constexpr qint64 kSize = 64;

struct Opening
{
    Refusal refusal;
    bool isOpen;
    bool reads;
    friend bool operator==(const Opening&, const Opening&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Opening& opening)
    {
        return out << int(opening.refusal) << (opening.isOpen ? " open" : " closed") << (opening.reads ? " reads" : "");
    }
};

bool BecomeOtherUser()
{
    return setegid(kOtherUser) == 0 && seteuid(kOtherUser) == 0;
}

// In a process of its own, which alone changes its user: the block is opened as the other user, and made by that user
// when it is the reader's own, else by this one. A size of 0 makes no block.
Opening OpenInChild(const QByteArray& name, bool isReadersOwn, mode_t mode, qint64 size)
{
    const pid_t child = fork();
    if (child == 0) {
        if (isReadersOwn && !BecomeOtherUser())
            _exit(100);
        if (size > 0) {
            const int made = shm_open('/' + name, O_RDWR | O_CREAT | O_EXCL, 0600);
            if (made < 0 || ftruncate(made, size) != 0 || write(made, "launch", 6) != 6 || fchmod(made, mode) != 0)
                _exit(101);
            close(made);
        }
        if (!isReadersOwn && !BecomeOtherUser())
            _exit(100);
        qmr::platform::CSharedBlock block(CString::fromUtf8(name), kSize);
        const bool reads = block.Read(0, 6) == "launch";
        _exit(int(block.GetRefusal()) * 4 + (block.IsOpen() ? 2 : 0) + (reads ? 1 : 0));
    }
    int status = 0;
    waitpid(child, &status, 0);
    shm_unlink('/' + name);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
    EXPECT_LT(code, 100) << "the child could not set up the block";
    return {Refusal(code / 4), (code & 2) != 0, (code & 1) != 0};
}

} // namespace

// A block that the reader may not write is opened for reading, so that a refusal can be named; one that is the
// reader's own and that nobody else can write is read all the same.
TEST(SharedBlock, AcceptsTheUsersOwnThatNoOtherCanWriteAndNamesWhyOthersAreRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "changing the user of a process needs the administrator";
    struct Case
    {
        const char* what;
        bool isReadersOwn;
        mode_t mode;
        qint64 size;
        Opening expected;
    };
    const Case cases[] = {
        {"no block", true, 0600, 0, {Refusal::None, false, false}},
        {"own, readable by all", true, 0644, kSize, {Refusal::None, true, true}},
        {"own, read-only", true, 0444, kSize, {Refusal::None, true, true}},
        {"own, writable by the group", true, 0664, kSize, {Refusal::WritableByOthers, false, false}},
        {"own, too short", true, 0644, kSize - 1, {Refusal::TooShort, false, false}},
        {"another user's, readable by all", false, 0644, kSize, {Refusal::OtherOwner, false, false}},
        {"another user's, writable by all", false, 0666, kSize, {Refusal::OtherOwner, false, false}},
        {"another user's, for that user alone", false, 0600, kSize, {Refusal::Unreadable, false, false}},
    };
    const QByteArray name = "brindlex-block-test-" + QByteArray::number(getpid());
    for (const auto& [what, isReadersOwn, mode, size, expected] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(OpenInChild(name, isReadersOwn, mode, size), expected);
    }
}
