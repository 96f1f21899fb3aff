/*
 * Keeps the layers of both kinds in one list and reports changes to it through m_onChanged.
 */
#include "host/globe/map.h"

#include <algorithm>

namespace osgEarth {

TerrainLayer* Map::getLayerByName(const CString& name) const
{
    const auto found = std::ranges::find_if(m_layers, [&](const auto& layer) { return layer->getName() == name; });
    return found == m_layers.end() ? nullptr : found->get();
}

void Map::addLayer(osg::ref_ptr<TerrainLayer> layer, int index)
{
    // Taken out first, a moved layer does not count towards its own index. Index 1 then means
    // before the second of its kind, while -1 matches none and yields the end.
    std::erase(m_layers, layer);
    int passed = 0;
    const auto place = std::ranges::find_if(
        m_layers, [&](const auto& other) { return typeid(*other) == typeid(*layer) && passed++ == index; });
    m_layers.insert(place, std::move(layer));
    m_onChanged();
}

void Map::removeLayer(const TerrainLayer* layer)
{
    if (std::erase(m_layers, layer))
        m_onChanged();
}

void Map::clear()
{
    m_layers.clear();
    m_onChanged();
}

} // namespace osgEarth
