// How this folder opens rasters through GDAL, which no other folder sees.
#pragma once

#include "host/globe/geo_extent.h"
#include "host/toolkit/text.h"

#include <gdal_priv.h>

namespace osgEarth {

// A file as it looks in geographic coordinates. Its pixels are computed when they are read.
struct GeographicRaster
{
    GDALDatasetUniquePtr source;
    GDALDatasetUniquePtr warped;
    GeoExtent extent;
    int columns = 0;
    int rows = 0;

    bool Read(int band, GDALDataType type, void* pixels, int pixelSpacing) const
    {
        return warped->GetRasterBand(band)->RasterIO(GF_Read, 0, 0, warped->GetRasterXSize(), warped->GetRasterYSize(),
                                                     pixels, columns, rows, type, pixelSpacing,
                                                     GSpacing(pixelSpacing) * columns) == CE_None;
    }
};

/// Any thread may call it, as often as it likes.
void RegisterDrivers();

/// Nothing unless the file is a GeoTIFF with coordinates.
std::optional<GeographicRaster> OpenGeographic(const CString& path, const char* warpOptions);

} // namespace osgEarth
