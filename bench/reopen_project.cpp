// Opening and closing a large project again and again, in the real windows, must not make the process grow.
#include "bench/measure.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"

using namespace test_support;

namespace {

double MegabytesAfterRounds(AppDriver& app, const CString& project, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        app.OpenEntry(project);
        app.RunCommand(u"CMD_MODELLIST"_s);
        app.Frame().grab();
        app.CloseProject();
        app.Frame().grab();
    }
    // What is allocated, rather than what is resident: the allocator keeps freed pages as it likes.
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void Measure(AppDriver& app, const CString& name, const CPackageBuilder& package)
{
    WriteTestFile(AddLocalProject(u"项目"_s, name, package.Kind()) + u"large.gim"_s, package.ToBytes(0));
    const double afterTwo = MegabytesAfterRounds(app, name, 2);
    const double afterTen = MegabytesAfterRounds(app, name, 8);
    Report(name.toStdString() + "_heap_after_10_over_2_openings", afterTen / afterTwo);
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    AppDriver app;
    Measure(app, u"line"_s, MakeSampleLine({.size = SampleSize::Large}));
    Measure(app, u"substation"_s, MakeSampleSubstation({.size = SampleSize::Large}));
}
