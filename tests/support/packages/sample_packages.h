// Whole projects that look like real ones, for trying the program, for tests and for benchmarks.
#pragma once

#include "tests/support/packages/package_builder.h"

namespace test_support {

enum class Defects {
    None,
    Some,       ///< a few for every check
    Everywhere, ///< every object lacks an attribute and has a wrong colour
};

enum class SampleSize {
    Small,   ///< 12 towers; some 60 devices
    Quarter, ///< a quarter of Large
    Large,   ///< 330 towers and 100 MB; 300 devices with 4,000 parts and 150 MB
};

struct SampleOptions
{
    Defects defects = Defects::None;
    SampleSize size = SampleSize::Small;
};

CPackageBuilder MakeSampleLine(const SampleOptions& options = {});
CPackageBuilder MakeSampleSubstation(const SampleOptions& options = {});

/// What the device library and the model library hold: a transformer, and a tower.
CPackageBuilder MakeSampleDevice();
CPackageBuilder MakeSampleTower();

} // namespace test_support
