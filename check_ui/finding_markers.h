// The yellow markers that show, in the 3D view, where the missing model of a completeness finding belongs.
#pragma once

#include "check_engine/check_result.h"

#include <osg/Node>

#include <map>

class IGim;

struct FindingMarker
{
    osg::ref_ptr<osg::Node> node; ///< null when the finding does not say where
    osg::Vec3d centre;            ///< in the world; the node's own bound is too coarse there
    double range = 0;             ///< of the first look at it
    bool isYellow = false;        ///< without being highlighted
};

class CFindingMarkers
{
public:
    /// Shows that finding's marker alone, or none for null, and moves the view to it. A finding is known by its
    /// address.
    void Locate(const CheckResultRow* finding, const IGim& item);

    /// Takes every marker out of the view.
    void Clear();

private:
    std::map<const CheckResultRow*, FindingMarker> m_markers;
};
