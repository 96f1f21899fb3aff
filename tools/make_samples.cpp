// make-samples FOLDER [large]: writes the sample packages, or the large ones that the benchmarks use.
#include "host/toolkit/paths.h"
#include "tests/support/packages/sample_packages.h"

#include <iostream>

using namespace test_support;

namespace {

using Samples = std::map<CString, CPackageBuilder (*)()>;

// The values are functions, so listing a sample costs nothing; a package is built only when its
// function is called.
const Samples kSamples{
    {u"line.gim"_s, [] { return MakeSampleLine({Defects::Some}); }},
    {u"substation.gim"_s, [] { return MakeSampleSubstation({Defects::Some}); }},
    {u"device.gim"_s, MakeSampleDevice},
    {u"tower.gim"_s, MakeSampleTower},
};

const Samples kLargeSamples{
    {u"line-large.gim"_s, [] { return MakeSampleLine({.size = SampleSize::Large}); }},
    {u"line-quarter.gim"_s, [] { return MakeSampleLine({.size = SampleSize::Quarter}); }},
    {u"substation-large.gim"_s, [] { return MakeSampleSubstation({.size = SampleSize::Large}); }},
    {u"substation-quarter.gim"_s, [] { return MakeSampleSubstation({.size = SampleSize::Quarter}); }},
};

} // namespace

int main(int argc, char** argv)
{
    const bool isLarge = argc == 3 && std::string_view(argv[2]) == "large";
    // A second argument other than “large” is refused, so a misspelt word does not quietly write
    // the small samples.
    if (argc != 2 && !isLarge) {
        std::cerr << "usage: make-samples FOLDER [large]\n";
        return 2;
    }
    const CString folder = toolkit::WithSeparator(CString::fromUtf8(argv[1]));
    // Files are written in the order of their names. Each package is a temporary that is gone
    // before the next is built, so the large ones are never in memory together.
    for (const auto& [name, make] : isLarge ? kLargeSamples : kSamples) {
        // The first failure ends the run with code 1; files written before it stay.
        if (const toolkit::Status written = make().Write(folder + name); !written) {
            std::cerr << written.Reason().toStdString() << '\n';
            return 1;
        }
    }
}
