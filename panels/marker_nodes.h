// The nodes that stand in the 3D view for what has no model of its own: a box where a tower sub-device or a missing
// model belongs, placed on the globe in the frame of its station or tower position.
#pragma once

#include <osg/Group>
#include <osg/Matrixd>

/// A box of width × width × height metres, with one corner a metre below the origin.
osg::ref_ptr<osg::Group> CreateBoxNode(double width, double height);

/// Puts a node on the globe: by the matrix within the frame of a station or tower position, which lies at
/// (longitude, latitude, height) and whose X points east at an angle of 90 degrees.
osg::ref_ptr<osg::Group> CreateGeoPlacedNode(osg::Node* node, const osg::Vec3d& position, double angle,
                                             const osg::Matrixd& matrix);
