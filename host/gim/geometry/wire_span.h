// The conductors of one bundle, hanging between two towers.
#pragma once

#include "host/gim/geometry/mesh.h"

namespace qmr::gim {

/// In metres, with Z up.
struct WireSpan
{
    struct Ends
    {
        osg::Vec3d from;
        osg::Vec3d to;
    };

    std::vector<Ends> conductors;
    /// At x along a span of length L, a conductor hangs k·x·(L − x) below its chord.
    double k = 0;
    double diameter = 0.02;

    /// The vertices are in order along the span, so the middle one is at mid-span however many conductors there are.
    Mesh MeshLines(int stretches) const;
    /// One line for the whole bundle.
    Mesh MeshCentreLine(int stretches) const;
    Mesh MeshTubes(int stretches) const;
};

} // namespace qmr::gim
