// The globe in a scene: the ground, which is child 0 and follows the map's layers, and the sky.
#pragma once

#include "host/globe/geo_point.h"
#include "host/globe/terrain.h"

#include <osg/Group>

namespace osgEarth {

class MapNode : public osg::Group
{
public:
    /// `onChanged` is called when the ground has to be drawn again.
    explicit MapNode(std::function<void()> onChanged = [] {});

    Map& getMap() { return m_map; }
    const Terrain& getTerrain() const { return m_terrain; }

    /// Lays the plain ground through a point, so that a design without elevation data does not hang in the air.
    void setPlainOrigin(const GeoPoint& origin);

private:
    void rebuildGround();

    std::function<void()> m_onChanged;
    Map m_map{[this] { rebuildGround(); }};
    Terrain m_terrain{m_map};
    GeoPoint m_plainOrigin;
    osg::ref_ptr<osg::Group> m_ground = new osg::Group;
};

} // namespace osgEarth
