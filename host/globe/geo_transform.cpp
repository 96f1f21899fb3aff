#include "host/globe/geo_transform.h"

namespace osgEarth {

void GeoTransform::setPosition(const GeoPoint& position)
{
    m_position = position;
    setMatrix(position.createLocalToWorld());
}

} // namespace osgEarth
