// A caption in the 3D view.
#pragma once

#include "host/globe/geo_point.h"
#include "host/toolkit/text.h"

#include <osg/Node>

/// Stands above a point, faces the camera and keeps its size on the screen, while the camera is within `reach` metres.
/// It cannot be picked.
osg::ref_ptr<osg::Node> CreateTextLabel(const CString& text, const osgEarth::GeoPoint& point, float reach);
