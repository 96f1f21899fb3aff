// GDAL's command-line programs, as an independent source of coordinates and rasters.
#pragma once

#include "tests/support/testing.h"

#include <QProcess>

inline CString RunGdalTool(const CString& program, const QStringList& arguments, const CString& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input.toUtf8());
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return CString::fromUtf8(process.readAllStandardOutput());
}

/// A GeoTIFF that gdal_create makes from the options.
inline CString CreateRaster(const CString& options)
{
    const CString path = NewTestFolder() + u"地形.tif"_s;
    RunGdalTool(u"gdal_create"_s, options.split(u' ') << path);
    return path;
}
