/*
 * Writes GeoTIFFs and turns shapefiles into image layers, all through GDAL. Each writer hands
 * ReplaceGeoTiff a callback that fills the bands, and WriteGeoTiff runs it on a temporary path.
 * openShapefile has the shapes drawn into a GeoTIFF in GDAL's memory file system and opens that as
 * a layer. Both routes silence GDAL's messages while they run and report failure through their
 * result.
 */
#include "host/globe/geo_files.h"

#include "host/globe/geographic_raster.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QScopeGuard>
#include <gdal_utils.h>
#include <ogrsf_frmts.h>

namespace osgEarth {
namespace {

constexpr int kWgs84Code = 4326;
constexpr int kShapeImageSide = 2048;

bool WriteGeoTiff(const CString& path, const RasterGrid& grid, int bands, GDALDataType type,
                  const std::function<bool(GDALDataset&)>& fill)
{
    RegisterDrivers();
    const CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    // The verdict at the end reads the last error, so one left over from earlier work must not
    // count.
    CPLErrorReset();
    GDALDatasetUniquePtr file(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
        path.toUtf8().constData(), grid.columns, grid.rows, bands, type, nullptr));
    // GDAL's order: west edge, cell width, skew, north edge, skew, cell height. The height is
    // negative because rows run south: with cells of 0.1 degrees, row 3 starts 0.3 degrees below
    // the north edge.
    std::array transform{grid.west, grid.cellWidth, 0.0, grid.north, 0.0, -grid.cellHeight};
    OGRSpatialReference reference;
    const bool filled = file && reference.importFromEPSG(kWgs84Code) == OGRERR_NONE &&
                        file->SetSpatialRef(&reference) == CE_None &&
                        file->SetGeoTransform(transform.data()) == CE_None && fill(*file);
    // A full disk shows only when the file is closed.
    file.reset();
    // Warnings do not fail the file.
    return filled && CPLGetLastErrorType() < CE_Failure;
}

toolkit::Status ReplaceGeoTiff(const CString& path, const RasterGrid& grid, int bands, GDALDataType type,
                               const std::function<bool(GDALDataset&)>& fill)
{
    return toolkit::ReplaceFileWith(path, [&](const CString& temporaryPath) -> toolkit::Status {
        if (WriteGeoTiff(temporaryPath, grid, bands, type, fill))
            return {};
        return toolkit::Failure{u"无法写入地形文件“%1”！"_s.arg(path)};
    });
}

bool DrawShapes(const CString& shapefile, const CString& image)
{
    static constexpr std::array<const char*, 2> kDrivers{"ESRI Shapefile", nullptr};
    const GDALDatasetUniquePtr shapes(
        GDALDataset::Open(shapefile.toUtf8().constData(), GDAL_OF_VECTOR, kDrivers.data()));
    OGRLayer* layer = shapes ? shapes->GetLayer(0) : nullptr;
    if (!layer)
        return false;

    // The first three values burn the colour and the fourth an opaque alpha; cells without a shape
    // stay zero and so transparent. With -at, each cell that a shape touches is filled, which
    // keeps thin shapes whole.
    CString options =
        u"-of GTiff -ot Byte -co ALPHA=YES -at -burn 230 -burn 120 -burn 20 -burn 255 -ts %1 %1"_s.arg(kShapeImageSide);
    if (!layer->GetSpatialRef())
        options += u" -a_srs EPSG:%1"_s.arg(kWgs84Code);
    CPLStringList arguments(CSLTokenizeString(options.toUtf8().constData()));
    const std::unique_ptr<GDALRasterizeOptions, decltype(&GDALRasterizeOptionsFree)> parsed(
        GDALRasterizeOptionsNew(arguments.List(), nullptr), GDALRasterizeOptionsFree);
    // GDAL creates the image itself, as no target dataset is given. It is closed when this
    // function returns, and so is complete before openShapefile opens it.
    const GDALDatasetUniquePtr drawn(GDALDataset::FromHandle(GDALRasterize(
        image.toUtf8().constData(), nullptr, GDALDataset::ToHandle(shapes.get()), parsed.get(), nullptr)));
    return drawn != nullptr;
}

} // namespace

bool isElevationTif(const CString& path)
{
    const auto raster = OpenGeographic(path, "");
    // A single band of bytes is taken for a grey picture, not for heights.
    return raster && raster->source->GetRasterCount() == 1 &&
           raster->source->GetRasterBand(1)->GetRasterDataType() != GDT_Byte;
}

toolkit::Status writeElevationTif(const CString& path, const RasterGrid& grid, const HeightRowSource& fillRow)
{
    return ReplaceGeoTiff(path, grid, 1, GDT_Float32, [&](GDALDataset& file) {
        std::vector<float> heights(grid.columns);
        for (int row = 0; row < grid.rows; ++row) {
            // Row 0 is the northernmost. One buffer serves all rows, so fillRow must set each cell
            // or it keeps the value from the row before. A refusal ends the writing, and the
            // temporary file does not replace the old one.
            if (!fillRow(row, heights) ||
                file.GetRasterBand(1)->RasterIO(GF_Write, 0, row, grid.columns, 1, heights.data(), grid.columns, 1,
                                                GDT_Float32, 0, 0) != CE_None)
                return false;
        }
        return true;
    });
}

toolkit::Status writePlainImageTif(const CString& path, const RasterGrid& grid, const std::array<int, 3>& rgb)
{
    return ReplaceGeoTiff(path, grid, int(rgb.size()), GDT_Byte, [&](GDALDataset& file) {
        int band = 0;
        // GDAL counts bands from 1, hence the increment before use; red goes to band 1.
        return std::ranges::all_of(rgb, [&](int value) { return file.GetRasterBand(++band)->Fill(value) == CE_None; });
    });
}

toolkit::Result<osg::ref_ptr<ImageLayer>> openShapefile(const CString& name, const CString& path)
{
    RegisterDrivers();
    const CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    // The memory file system is shared by the whole process, so a new name keeps calls on
    // different threads apart.
    const CString image = u"/vsimem/%1.tif"_s.arg(toolkit::NewGuid());
    // Frees the image on each way out, also after a failure.
    const auto discard = qScopeGuard([&] { VSIUnlink(image.toUtf8().constData()); });
    if (DrawShapes(path, image)) {
        if (auto layer = ImageLayer::open(name, image))
            return layer;
    }
    return toolkit::Failure{u"无法读取“%1”：它不是有效的矢量文件。"_s.arg(toolkit::GetFileLogicName(path))};
}

} // namespace osgEarth
