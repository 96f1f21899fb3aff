// What differs between the review of the sample line and that of the sample substation.
#pragma once

#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"

// The review takes the same steps for each sample and reads from here whatever depends on the kind
// of project.
struct SampleReview
{
    const char* name;
    test_support::CPackageBuilder (*makePackage)(const test_support::SampleOptions&);
    CString projectType;
    CString checkCommand;
    CString earthworkCommand;
    CString modelInTree;
    CString attributeOfModel;
    CString colorList;
    // Both a row of `colorList` and a text that the check report must contain.
    CString wronglyColored;

    // The package is made with defects, so that the data check has something to find.
    test_support::CPackageBuilder Package() const { return makePackage({test_support::Defects::Some}); }

    // Also supplies the test names, so `name` may hold only letters, digits and underscores.
    friend void PrintTo(const SampleReview& review, std::ostream* stream) { *stream << review.name; }
};

// Designated initializers must keep the order in which the fields are declared.
inline const SampleReview kSampleReviews[] = {
    {.name = "Line",
     .makePackage = test_support::MakeSampleLine,
     .projectType = "架空线路工程",
     .checkCommand = "CMD_SDDATACHECK",
     .earthworkCommand = "CMD_EARTHCUBICMETER",
     .modelInTree = "N3",
     .attributeOfModel = "N3",
     .colorList = "colorList",
     .wronglyColored = "N7"},
    {.name = "Substation",
     .makePackage = test_support::MakeSampleSubstation,
     .projectType = "变电新建工程",
     .checkCommand = "CMD_BDDATACHECK",
     .earthworkCommand = "CMD_DEVEARTHCUBICMETER",
     .modelInTree = "GS024 断路器",
     .attributeOfModel = "示例电气",
     .colorList = "stationColors",
     .wronglyColored = "保护柜"},
};
