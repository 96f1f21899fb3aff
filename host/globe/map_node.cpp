/*
 * Throws the ground away and builds it anew, from plain, flat images and relief, whenever the map
 * or the plain's origin changes, and then calls m_onChanged.
 */
#include "host/globe/map_node.h"

#include "host/globe/backdrop.h"
#include "host/globe/ground_patch.h"

namespace osgEarth {

MapNode::MapNode(std::function<void()> onChanged) : m_onChanged(std::move(onChanged))
{
    addChild(m_ground);
    addChild(createSky());
    rebuildGround();
}

void MapNode::setPlainOrigin(const GeoPoint& origin)
{
    m_plainOrigin = origin;
    m_terrain.setPlainHeight(origin.z());
    rebuildGround();
}

void MapNode::rebuildGround()
{
    m_ground->removeChildren(0, m_ground->getNumChildren());
    m_ground->addChild(createPlain(m_plainOrigin));
    int order = 0;
    // The images come from the bottom up, so a rising order puts the upper ones into later bins.
    for (const ImageLayer* layer : m_map.getLayers<ImageLayer>())
        m_ground->addChild(createFlatImage(*layer, m_plainOrigin.z(), order++));
    for (const ElevationLayer* layer : m_map.getLayers<ElevationLayer>())
        m_ground->addChild(createRelief(*layer, m_map, m_terrain));
    m_onChanged();
}

} // namespace osgEarth
