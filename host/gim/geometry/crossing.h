// A crossed object, such as a road, a river, a house or another line: surveyed points and the lines between them.
#pragma once

#include "host/gim/geometry/mesh.h"

#include <map>
#include <string_view>

namespace qmr::gim {

struct Crossing
{
    int code = 0; ///< the kind of object
    /// Longitude, latitude and height, by the points' ids.
    std::map<int, osg::Vec3d> points;
    std::vector<std::pair<int, int>> lines;
    /// Of a house or a wood, whose points outline its top; 0 when it is not known.
    double height = 0;

    /// In the east-north-up frame at a position. Lines that close a ring are filled, and a point that no line reaches
    /// is marked.
    Mesh MeshAround(const osg::Vec3d& position) const;
};

Crossing ReadCrossing(std::string_view text);

} // namespace qmr::gim
