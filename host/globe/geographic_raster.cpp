/*
 * Opens a GeoTIFF and presents it in longitude and latitude without computing a pixel yet: the
 * warp yields a virtual dataset, whose pixels come when GeographicRaster::Read asks for them.
 * OpenGeographic registers the drivers, opens the source, warps it, and derives the extent and the
 * size to read at.
 */
#include "host/globe/geographic_raster.h"

#include <gdal_utils.h>

#include <array>
#include <mutex>

namespace osgEarth {
namespace {

constexpr int kMaxRasterSide = 4096;

GDALDatasetUniquePtr Warp(GDALDataset& source, const char* options)
{
    CPLStringList arguments(CSLTokenizeString((std::string("-of VRT -t_srs EPSG:4326 ") + options).c_str()));
    const std::unique_ptr<GDALWarpAppOptions, decltype(&GDALWarpAppOptionsFree)> parsed(
        GDALWarpAppOptionsNew(arguments.List(), nullptr), GDALWarpAppOptionsFree);
    GDALDatasetH handle = GDALDataset::ToHandle(&source);
    return GDALDatasetUniquePtr(GDALDataset::FromHandle(GDALWarp("", nullptr, 1, &handle, parsed.get(), nullptr)));
}

} // namespace

void RegisterDrivers()
{
    static std::once_flag registered;
    // A thread that comes while another is registering waits here until the drivers are there.
    std::call_once(registered, GDALAllRegister);
}

std::optional<GeographicRaster> OpenGeographic(const CString& path, const char* warpOptions)
{
    RegisterDrivers();
    const CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);

    // Other formats can name further files and addresses, which a file from outside must not make us open.
    static constexpr std::array<const char*, 2> kDrivers{"GTiff", nullptr};
    GeographicRaster raster;
    raster.source.reset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER, kDrivers.data()));
    if (raster.source && raster.source->GetSpatialRef())
        raster.warped = Warp(*raster.source, warpOptions);
    std::array<double, 6> transform{};
    if (!raster.warped || raster.warped->GetGeoTransform(transform.data()) != CE_None)
        return std::nullopt;

    const int width = raster.warped->GetRasterXSize();
    const int height = raster.warped->GetRasterYSize();
    // The rows run southwards, so transform[5] is negative: 1000 rows of -0.001 from latitude 30
    // put the southern edge at 29.
    raster.extent = {transform[0], transform[3] + height * transform[5], transform[0] + width * transform[1],
                     transform[3]};
    // A larger raster is read scaled down: 10000 by 2000 pixels become 4096 by 2000 cells over the
    // same extent.
    raster.columns = std::min(width, kMaxRasterSide);
    raster.rows = std::min(height, kMaxRasterSide);
    return raster;
}

} // namespace osgEarth
