// A caption in the 3D view.
#pragma once

#include "host/globe/geo_point.h"
#include "host/toolkit/text.h"

#include <osg/Group>

/// Stands above a point, faces the camera and keeps its size on the screen, while the camera is within `reach` metres.
/// It cannot be picked.
osg::ref_ptr<osg::Node> CreateTextLabel(const CString& text, const osgEarth::GeoPoint& point, float reach);

/// Holds captions. Of those that would cover one another on the screen, only the nearest is drawn.
osg::ref_ptr<osg::Group> CreateLabelLayer();
