/*
 * Fits terrain to the item and writes the elevation raster, then the image raster, under names
 * made from the item's directory, its name and a suffix. An item named A gets “A_高程.tif” and
 * “A_影像.tif”.
 */
#include "terrain/fitting/simulate_terrain_thread.h"

#include "host/business/solution/gim.h"
#include "host/toolkit/paths.h"
#include "terrain/fitting/terrain_rasters.h"
#include "terrain/layers/layer_node.h"

#include <QFile>

CString CSimulateTerrainThread::GetElevationPath() const
{
    return RasterPath(kElevationSuffix);
}

CString CSimulateTerrainThread::GetImagePath() const
{
    return RasterPath(kImageSuffix);
}

CString CSimulateTerrainThread::RasterPath(const CString& suffix) const
{
    return toolkit::GetFileDirectory(m_item.GetPath()) + m_item.GetName() + suffix + u".tif"_s;
}

toolkit::Status CSimulateTerrainThread::Fit() const
{
    const toolkit::Result<FittingPoints> fit = CollectFittingPoints(m_item);
    if (!fit)
        return fit.Error();
    if (toolkit::Status written = WriteElevationTif(GetElevationPath(), *fit, m_stop); !written)
        return written;
    // The stop flag is heeded only while the elevation is written. If the image fails, the
    // finished elevation file has to go.
    const toolkit::Status written = WriteImageTif(GetImagePath(), fit->extent);
    if (!written)
        QFile::remove(GetElevationPath());
    return written;
}
