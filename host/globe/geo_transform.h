// Puts its children at a place on the globe, with X to the east, Y to the north and Z up. It needs no map, so a worker
// can use one that is attached to nothing.
#pragma once

#include "host/globe/geo_point.h"

#include <osg/MatrixTransform>

namespace osgEarth {

class GeoTransform : public osg::MatrixTransform
{
public:
    explicit GeoTransform(const GeoPoint& position = {}) { setPosition(position); }

    const GeoPoint& getPosition() const { return m_position; }
    void setPosition(const GeoPoint& position);

    osg::BoundingSphere computeBound() const override;

private:
    GeoPoint m_position;
};

} // namespace osgEarth
