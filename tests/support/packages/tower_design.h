// A double-circuit lattice tower with three cross-arms a side and two ground-wire peaks, in metres. X runs along the
// cross-arms and Y along the line.
#pragma once

#include "host/toolkit/text.h"

#include <osg/Vec3d>

#include <vector>

namespace test_support {

struct HangPoint
{
    CString name;
    CString phase; ///< empty for a ground wire
    osg::Vec3d position;
};

struct TowerDesign
{
    bool isTension = false;
    int nominalHeight = 30;   ///< of the lowest cross-arm
    int redundantMembers = 4; ///< of each face of a panel

    CString Type() const;
    double Height() const;
    /// Half the body's width at a height.
    double HalfWidth(double z) const;
    /// The same order for every design.
    std::vector<HangPoint> HangPoints() const;
    QByteArray ModelText() const;
};

} // namespace test_support
