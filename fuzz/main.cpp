// fuzz TARGET SECONDS   feeds a reader damaged inputs; after a crash or a hang, "fuzz-TARGET.input" is the culprit
// fuzz TARGET FILE      feeds it that one file
// It finds most in the build with sanitizers, run with
//   LSAN_OPTIONS=suppressions=tests/support/third_party_leaks.supp ASAN_OPTIONS=fast_unwind_on_malloc=0
// since the suppressions can tell a leak inside a library that lacks frame pointers only from a full stack.
#include "fuzz/targets.h"
#include "tests/support/sandbox.h"

#include <QDeadlineTimer>

#include <iostream>

#include <unistd.h>

namespace {

constexpr unsigned kHangSeconds = 60;

void Feed(const FuzzTarget& target, const CString& path)
{
    alarm(kHangSeconds);
    target.read(path);
    alarm(0);
}

int Fuzz(const FuzzTarget& target, const CString& path, std::chrono::seconds duration)
{
    Mutator mutator(QRandomGenerator::system()->generate());
    int inputs = 0;
    for (const QDeadlineTimer deadline(duration); !deadline.hasExpired(); ++inputs) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(target.makeInput(mutator)) < 0)
            qFatal("cannot write the input");
        file.close();
        Feed(target, path);
    }
    QFile::remove(path);
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto target = FuzzTargets().find(arguments.value(1));
    if (arguments.size() != 3 || target == FuzzTargets().end()) {
        std::cerr << "usage: fuzz TARGET (SECONDS | FILE)\ntargets:";
        for (const auto& [name, make] : FuzzTargets())
            std::cerr << ' ' << qPrintable(name);
        std::cerr << '\n';
        return 2;
    }

    if (const std::chrono::seconds duration(arguments[2].toInt()); duration.count() > 0)
        std::cout << Fuzz(target->second(), u"fuzz-%1.input"_s.arg(target->first), duration) << " inputs\n";
    else
        Feed(target->second(), arguments[2]);
}
