// From a large package's file to its findings. Targets, on 8 cores or more: at most 1.35 times a bare unpack for the
// line and 1.15 for the substation, at most 5 times the package of a quarter of the size, and a peak memory of at most
// twice the unpacked size plus 200 MB.
#include "bench/measure.h"
#include "tests/support/checked_sample.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/sandbox.h"

#include <archive.h>

using namespace test_support;

namespace {

constexpr double kMegabyte = 1 << 20;

/// Decodes every entry and keeps nothing. The answer is the unpacked size in megabytes.
double BareUnpack(const CString& path)
{
    const QByteArray file = *toolkit::ReadFile(path);
    const QByteArrayView bytes = QByteArrayView(file).sliced(qmr::gim::GimHeader::kSize);
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    archive_read_support_format_7zip(reader.get());
    archive_read_open_memory(reader.get(), bytes.data(), bytes.size());

    std::vector<char> buffer(1 << 16);
    double size = 0;
    for (archive_entry* entry; archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK;) {
        for (la_ssize_t read; (read = archive_read_data(reader.get(), buffer.data(), buffer.size())) > 0;)
            size += double(read);
    }
    return size / kMegabyte;
}

CString WriteSample(GimRootType kind, const SampleOptions& options)
{
    const CString path = NewTestFolder() + u"sample.gim"_s;
    const CPackageBuilder package = kind == GimRootType::Line ? MakeSampleLine(options) : MakeSampleSubstation(options);
    if (const toolkit::Status written = package.Write(path); !written)
        qFatal("%s", qUtf8Printable(written.Reason()));
    return path;
}

void Measure(const std::string& name, GimRootType kind, Defects defects)
{
    const CString large = WriteSample(kind, {defects, SampleSize::Large});
    const CString quarter = WriteSample(kind, {defects, SampleSize::Quarter});

    const double memoryBudget = 2 * BareUnpack(large) + 200;
    Report(name + "_memory_vs_budget", PeakMegabytes([&] { CheckSample(kind, large); }) / memoryBudget);

    // Taking turns lets a busy spell of the machine weigh on all three alike. The findings outlive the clock, as
    // they do in the dialogs that show them.
    constexpr int kRounds = 5;
    std::array<double, kRounds> check{}, unpack{}, checkQuarter{};
    for (int round = 0; round < kRounds; ++round) {
        std::optional<CheckOutcome> findings;
        check[round] = Seconds([&] { findings = CheckSample(kind, large); }, 1);
        findings.reset();
        unpack[round] = Seconds([&] { BareUnpack(large); }, 1);
        checkQuarter[round] = Seconds([&] { findings = CheckSample(kind, quarter); }, 1);
    }
    const double seconds = std::ranges::min(check);
    Report(name + "_seconds", seconds);
    Report(name + "_vs_unpack", seconds / std::ranges::min(unpack));
    Report(name + "_vs_quarter", seconds / std::ranges::min(checkQuarter));
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    Measure("check_line", GimRootType::Line, Defects::None);
    Measure("check_faulty_line", GimRootType::Line, Defects::Everywhere);
    Measure("check_substation", GimRootType::Substation, Defects::None);
    Measure("check_faulty_substation", GimRootType::Substation, Defects::Everywhere);
}
