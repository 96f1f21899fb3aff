// The height of the ground: that of the map's elevation layers, and a level plain where they have none.
#pragma once

#include "host/globe/map.h"

namespace osgEarth {

class Terrain
{
public:
    explicit Terrain(const Map& map) : m_map(map) {}

    /// From the topmost layer that knows the place; nothing on the plain, whose height is only for show.
    std::optional<double> getHeight(double longitude, double latitude) const;
    /// The layer that getHeight reads.
    const ElevationLayer* getLayerAt(double longitude, double latitude) const;

    void setPlainHeight(double height) { m_plainHeight = height; }

private:
    const Map& m_map;
    double m_plainHeight = 0;
};

} // namespace osgEarth
