// How a 3D view lights its scene.
#pragma once

#include <osg/Group>
#include <osg/View>

/// Lights that move with the camera and shade a face alike whichever way its normal points, because packages mirror
/// their models and wind their triangles both ways.
void LightFromCamera(osg::View& view, osg::Group& sceneRoot);
