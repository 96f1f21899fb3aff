#include "host/globe/geo_transform.h"

namespace osgEarth {

void GeoTransform::setPosition(const GeoPoint& position)
{
    m_position = position;
    setMatrix(position.createLocalToWorld());
}

// Bounds are in single precision, which on the earth's surface has steps of half a metre. Left to the base class, a
// small model's sphere would shrink to nothing or lie beside it, and the model would be culled.
osg::BoundingSphere GeoTransform::computeBound() const
{
    const osg::BoundingSphere local = osg::Group::computeBound();
    if (!local.valid())
        return local;
    const osg::Vec3d exact = osg::Vec3d(local.center()) * getMatrix();
    const osg::Vec3f rounded = exact;
    return {rounded, local.radius() + float((exact - rounded).length())};
}

} // namespace osgEarth
