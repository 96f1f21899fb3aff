// The levels of detail of each kind of model. Whatever is thinner than a pixel is drawn as lines, so that it stays
// visible from afar.
#pragma once

#include "host/gim/geometry/lattice_tower.h"
#include "host/gim/geometry/wire_span.h"

namespace qmr::gim {

/// For a drawable or a group of placed drawables: merged into one draw call, and simplified from afar.
osg::ref_ptr<osg::Node> WithSolidLevels(const osg::ref_ptr<osg::Node>& model);

/// Both are null when there is nothing to show.
osg::ref_ptr<osg::Node> MakeTowerNode(LatticeTower tower);
osg::ref_ptr<osg::Node> MakeWireNode(WireSpan span);

} // namespace qmr::gim
