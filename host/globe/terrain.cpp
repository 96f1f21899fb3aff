/*
 * Looks for the ground's height in the elevation layers from the top down, so that a lower layer
 * fills the holes of those above it.
 */
#include "host/globe/terrain.h"

#include <ranges>

namespace osgEarth {

const ElevationLayer* Terrain::getLayerAt(double longitude, double latitude) const
{
    const auto layers = m_map.getLayers<ElevationLayer>();
    // Reversed, because getLayers lists from the bottom up.
    for (const ElevationLayer* layer : layers | std::views::reverse) {
        if (layer->getHeight(longitude, latitude))
            return layer;
    }
    return nullptr;
}

std::optional<double> Terrain::getHeight(double longitude, double latitude) const
{
    const ElevationLayer* layer = getLayerAt(longitude, latitude);
    return layer ? layer->getHeight(longitude, latitude) : std::nullopt;
}

} // namespace osgEarth
