// Fitting terrain to the large line, file included, against sorting all points for every cell. That is timed on every
// fortieth row, and the cells of those rows are compared.
#include "bench/measure.h"
#include "host/business/solution/solution_manager_service.h"
#include "terrain/fitting/height_field.h"
#include "terrain/fitting/terrain_rasters.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/sandbox.h"
#include "tests/terrain/plain_fit.h"

using namespace test_support;

int main(int argc, char** argv)
{
    constexpr int kRowStep = 40;
    const Sandbox sandbox(argc, argv);
    const IGim& item = OpenAndLoad(MakeSampleLine({.size = SampleSize::Large}));

    bool written = true;
    // Collecting the points and writing the file are both on the clock. This runs three times, and
    // the &= keeps a failure of any run for the exit code.
    const double fitting = Seconds([&] {
        written &= bool(WriteElevationTif(NewTestFolder() + u"高程.tif"_s, *CollectFittingPoints(item), false));
    });

    const FittingPoints fit = *CollectFittingPoints(item);
    const osgEarth::RasterGrid grid = GetElevationGrid(fit.extent);
    const CHeightField field(fit.points);
    std::vector<float> fitted(grid.columns), plain(grid.columns);
    double sorting = 0;
    int sampledRows = 0;
    int differingRows = 0;
    // With 100 rows this visits rows 0, 40 and 80, so sampledRows ends at 3.
    for (int row = 0; row < grid.rows; row += kRowStep, ++sampledRows) {
        sorting += Seconds([&] {
            for (int column = 0; column < grid.columns; ++column)
                plain[column] =
                    PlainHeight(fit.points, grid.west + grid.cellWidth * column, grid.north - grid.cellHeight * row);
        });
        field.FillRow(grid, row, fitted);
        // Compares the floats exactly, without a tolerance, and adds 1 if any cell of the row
        // differs.
        differingRows += fitted != plain;
    }
    Report("fit_cells", double(grid.columns) * grid.rows);
    Report("fit_seconds", fitting);
    // Scales the sampled rows up to the whole grid before comparing: 3 rows that took 6 s out of
    // 100 rows stand for 200 s, and against a fitting of 4 s that reports 50.
    Report("fit_sorting_over_fitting", sorting / sampledRows * grid.rows / fitting);
    Report("fit_differing_rows", differingRows);
    ISolutionManagerService::Find()->CloseSolution();
    // A failed write or a single differing row fails the run, whatever the times were.
    return written && differingRows == 0 ? 0 : 1;
}
