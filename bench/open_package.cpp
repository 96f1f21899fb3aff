// What opening a large package to tree and scene costs, against unpacking it and against one a quarter of its size.
#include "bench/measure.h"
#include "host/gim/build_k_node_tool.h"
#include "host/gim/parser/package_parser.h"
#include "host/gim/scene/gim_scene.h"
#include "tests/support/packages/sample_packages.h"

#include <QTemporaryDir>
#include <archive.h>

using namespace test_support;

namespace {

/// Reads every entry and keeps none.
void Unpack(const CString& path)
{
    const QByteArray file = *toolkit::ReadFile(path);
    // The 7z data starts behind the package's own header. libarchive reads from this memory
    // without copying it, so the file's bytes are declared before the reader and outlive it.
    const QByteArrayView bytes = QByteArrayView(file).sliced(qmr::gim::GimHeader::kSize);
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    archive_read_support_format_7zip(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), size_t(bytes.size())) != ARCHIVE_OK)
        qFatal("%s", archive_error_string(reader.get()));
    std::vector<char> block(1 << 16);
    // A Chinese name earns a warning in the "C" locale.
    const auto hasNext = [&] {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(reader.get(), &entry);
        return status == ARCHIVE_OK || status == ARCHIVE_WARN;
    };
    while (hasNext()) {
        // Reading each entry to its end forces its decompression. The block is overwritten every
        // time, so memory does not grow with the package.
        while (archive_read_data(reader.get(), block.data(), block.size()) > 0) {
        }
    }
}

// Holds all that an opened package needs: the parsed project, the tree built from it and the scene
// built from the tree. Members are destroyed in reverse order, so the scene goes before its tree
// and the tree before its project; keep the declarations in this order.
struct OpenPackage
{
    explicit OpenPackage(const CString& path) : project(std::move(*qmr::gim::ParsePackage(path, {})))
    {
        CBuildKNodeTool::BuildGimRoot(CGimRoot(&tree), *project);
        // Asking for the bound makes the scene graph compute it over all its nodes, and it is
        // valid only if there is something to show. An empty scene would give a flattering time,
        // so it ends the benchmark.
        if (!scene.emplace(CGimRoot(&tree)).GetRoot()->getBound().valid())
            qFatal("the scene is empty");
    }

    std::unique_ptr<IProject> project;
    KNode tree{gim_tag::kRoot};
    std::optional<CGimScene> scene;
};

/// The best of three, without the time that closing takes.
double SecondsToOpen(const CString& path)
{
    const auto once = [&] {
        // Lives outside the timed work, so it is destroyed only after the seconds are taken. It is
        // gone before the next call starts, so two packages are never open together.
        std::optional<OpenPackage> package;
        return Seconds([&] { package.emplace(path); }, 1);
    };
    return std::min({once(), once(), once()});
}

void Measure(const std::string& name, CPackageBuilder (*make)(const SampleOptions&))
{
    const QTemporaryDir folder;
    const CString large = folder.filePath(u"large.gim"_s), quarter = folder.filePath(u"quarter.gim"_s);
    if (!make({.size = SampleSize::Large}).Write(large) || !make({.size = SampleSize::Quarter}).Write(quarter))
        qFatal("cannot write the samples");

    // The peak covers the whole process, so it is taken before the timed runs of this package can
    // leave memory behind.
    Report("open_" + name + "_peak_megabytes", PeakMegabytes([&] { const OpenPackage package(large); }));
    const double seconds = SecondsToOpen(large);
    Report("open_" + name + "_seconds", seconds);
    // Unpack gets the default three runs of Seconds, which matches the best of three taken for
    // opening.
    Report("open_" + name + "_over_unpack", seconds / Seconds([&] { Unpack(large); }));
    Report("open_" + name + "_over_quarter", seconds / SecondsToOpen(quarter));
}

} // namespace

int main()
{
    Measure("line", MakeSampleLine);
    Measure("substation", MakeSampleSubstation);
}
