// The meshes that show the map's layers.
#pragma once

#include "host/globe/terrain.h"

#include <osg/Node>

namespace osgEarth {

/// The ground wherever `layer` decides its height, draped with the map's images.
osg::ref_ptr<osg::Node> createRelief(const ElevationLayer& layer, const Map& map, const Terrain& terrain);

/// An image on the plain. Like the plain, it hides nothing. `order` counts the images below it.
osg::ref_ptr<osg::Node> createFlatImage(const ImageLayer& layer, double height, int order);

} // namespace osgEarth
