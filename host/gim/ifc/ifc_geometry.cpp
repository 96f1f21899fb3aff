#include "host/gim/ifc/ifc_geometry.h"

#include "host/gim/geometry/form.h"
#include "host/gim/geometry/model_text.h"
#include "host/toolkit/installation.h"
#include "host/toolkit/parallel.h"

#include <QProcess>

namespace qmr::gim {
namespace {

constexpr int kMostRestarts = 5;
constexpr size_t kPlacementSize = 16;

/// Reads the mesher's output, whose form host/ifc_mesher/main.cpp gives. Beyond its end there are zeros.
class NumberReader
{
public:
    explicit NumberReader(std::span<const double> numbers) : m_rest(numbers) {}

    size_t Remaining() const { return m_rest.size(); }
    double Next() { return m_rest.empty() ? 0 : Take(1).front(); }

    size_t NextCount()
    {
        const double count = Next();
        return count > 0 ? size_t(std::min(count, double(Remaining() + 1))) : 0;
    }

    std::span<const double> Take(size_t count) { return std::exchange(m_rest, m_rest.subspan(count)).first(count); }

private:
    std::span<const double> m_rest;
};

Mesh ReadItem(NumberReader& numbers)
{
    const osg::Vec4d colour{numbers.Next(), numbers.Next(), numbers.Next(), numbers.Next()};
    const auto isSane = [](const osg::Vec3d& corner) { return corner.length() < kLargestCoordinate; };
    Mesh mesh;
    for (size_t faces = numbers.NextCount(); faces > 0; --faces) {
        Loop outline(numbers.NextCount());
        for (osg::Vec3d& corner : outline)
            corner = {numbers.Next(), numbers.Next(), numbers.Next()};
        if (std::ranges::all_of(outline, isSane))
            AddFace(mesh, {outline});
    }
    mesh.Paint(MakeColour(colour * 255, 255));
    return mesh;
}

void ReadProduct(NumberReader numbers, std::vector<IfcShape>& shapes)
{
    if (numbers.Remaining() <= kPlacementSize)
        return;
    IfcShape shape{.id = int(numbers.Next()), .placement = osg::Matrixd(numbers.Take(kPlacementSize).data())};
    while (numbers.Remaining() > 0)
        shape.mesh.Append(ReadItem(numbers));
    if (!shape.mesh.IsEmpty() && IsUsablePlacement(shape.placement))
        shapes.push_back(std::move(shape));
}

/// Answers the number of products that the output holds in full.
int ReadProducts(const QByteArray& output, std::vector<IfcShape>& shapes)
{
    NumberReader numbers({reinterpret_cast<const double*>(output.constData()), output.size() / sizeof(double)});
    int products = 0;
    for (; numbers.Remaining() > 0; ++products) {
        const size_t size = numbers.NextCount();
        if (size > numbers.Remaining())
            break;
        ReadProduct(NumberReader(numbers.Take(size)), shapes);
    }
    return products;
}

struct MesherRun
{
    QByteArray output;
    bool crashed = false;
    QByteArray errors; ///< what it wrote on its error output, when that was asked for
};

// A mesher that has been silent for longer than reading such a file could take is hanging, and is given up.
MesherRun RunMesher(std::string_view text, int skipped, bool keepsErrors)
{
    const int silenceMilliseconds = 30'000 + int(text.size() / 100);
    QProcess mesher;
    if (!keepsErrors)
        mesher.setStandardErrorFile(QProcess::nullDevice());
    mesher.start(toolkit::ProgramFolder() + u"IfcMesher"_s, {CString::number(skipped)});
    mesher.write(text.data(), qint64(text.size()));
    mesher.closeWriteChannel();
    while (mesher.waitForReadyRead(silenceMilliseconds)) {
    }

    const bool hangs = mesher.error() == QProcess::Timedout;
    if (hangs)
        mesher.kill();
    mesher.waitForFinished();
    return {mesher.readAllStandardOutput(), !hangs && (mesher.exitStatus() == QProcess::CrashExit || mesher.exitCode()),
            keepsErrors ? mesher.readAllStandardError() : QByteArray()};
}

// ThreadSanitizer does not follow Qt's start of a process and loses track of what the starting thread does after it,
// so the mesher is run from a thread of its own, which the suppressions of the races in libraries name.
MesherRun RunMesherOnItsOwnThread(std::string_view text, int skipped, bool keepsErrors)
{
    MesherRun run;
    if (auto mesher = toolkit::StartThread([&] { run = RunMesher(text, skipped, keepsErrors); }))
        mesher->get();
    else
        run = RunMesher(text, skipped, keepsErrors);
    return run;
}

/// A sanitizer reports in these words, also where it lets the program go on.
bool HoldsSanitizerReport(const QByteArray& errors)
{
    return errors.contains("Sanitizer") || errors.contains("runtime error:");
}

} // namespace

std::vector<IfcShape> MeshIfcFile(std::string_view text, QStringList* mesherFaults)
{
    std::vector<IfcShape> shapes;
    for (int restarts = 0, done = 0; restarts <= kMostRestarts; ++restarts) {
        const MesherRun run = RunMesherOnItsOwnThread(text, done, mesherFaults != nullptr);
        if (mesherFaults && (run.crashed || HoldsSanitizerReport(run.errors))) {
            mesherFaults->append(u"IfcMesher %1 past the first %2 products:\n%3"_s.arg(
                run.crashed ? u"crashed" : u"reported", CString::number(done), CString::fromUtf8(run.errors)));
        }
        done += ReadProducts(run.output, shapes) + 1; // and the product that it crashed on
        if (!run.crashed)
            break;
    }
    return shapes;
}

} // namespace qmr::gim
