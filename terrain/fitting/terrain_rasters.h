// The two GeoTIFF files of a fitted terrain. Their first and last cells begin on the edges of the extent.
#pragma once

#include "host/globe/geo_files.h"
#include "terrain/fitting/fitting_points.h"

#include <atomic>

/// 512 by 512 cells for a small extent, and else 2000 to the degree.
osgEarth::RasterGrid GetElevationGrid(const osgEarth::GeoExtent& extent);

/// Fails, and leaves no file, once `stop` is set.
toolkit::Status WriteElevationTif(const CString& path, const FittingPoints& fit, const std::atomic<bool>& stop);

/// All in the colour of grass.
toolkit::Status WriteImageTif(const CString& path, const osgEarth::GeoExtent& extent);
