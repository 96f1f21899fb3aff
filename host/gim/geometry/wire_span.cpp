/*
 * Turns the sagging conductors of a bundle into meshes, as lines or as tubes. PointAt gives one
 * conductor's point at a share of its span, and the mesh methods sample it at stretches + 1 even
 * steps, both ends included. They divide by stretches, which must therefore be at least 1.
 */
#include "host/gim/geometry/wire_span.h"

#include "host/gim/geometry/form.h"

namespace qmr::gim {
namespace {

const Colour kWireColour(112, 118, 126, 255);

osg::Vec3d PointAt(const WireSpan::Ends& ends, double k, double share)
{
    const osg::Vec3d chord = ends.to - ends.from;
    // Only the horizontal length L counts. With k = 0.0002 and L = 300, the middle hangs 0.0002 ·
    // 90000 · 0.5 · 0.5 = 4.5 m below the chord.
    const double lengthSquared = chord.x() * chord.x() + chord.y() * chord.y();
    return ends.from + chord * share - osg::Vec3d(0, 0, k * lengthSquared * share * (1 - share));
}

} // namespace

Mesh WireSpan::MeshLines(int stretches) const
{
    Mesh mesh;
    for (int i = 0; i <= stretches; ++i) {
        for (const Ends& ends : conductors) {
            const unsigned vertex = mesh.AddVertex(PointAt(ends, k, double(i) / stretches));
            // A step adds one vertex per conductor, so the same conductor's previous vertex lies
            // conductors.size() back: with two conductors, 2 joins 0 and 3 joins 1.
            if (i > 0)
                mesh.lines.insert(mesh.lines.end(), {vertex - unsigned(conductors.size()), vertex});
        }
    }
    mesh.Paint(kWireColour);
    return mesh;
}

Mesh WireSpan::MeshCentreLine(int stretches) const
{
    Ends centre;
    for (const Ends& ends : conductors) {
        centre.from += ends.from / double(conductors.size());
        centre.to += ends.to / double(conductors.size());
    }
    return WireSpan{{centre}, k}.MeshLines(stretches);
}

Mesh WireSpan::MeshTubes(int stretches) const
{
    Mesh mesh;
    for (const Ends& ends : conductors) {
        std::vector<osg::Vec3d> path;
        for (int i = 0; i <= stretches; ++i)
            path.push_back(PointAt(ends, k, double(i) / stretches));
        mesh.Append(MeshForm(Tube(std::move(path), diameter / 2)));
    }
    mesh.Paint(kWireColour);
    return mesh;
}

} // namespace qmr::gim
