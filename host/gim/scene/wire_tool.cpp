/*
 * Builds a sagging line between two places on the globe, in a frame whose origin is the start, and
 * sets its state so that it shows over the models.
 */
#include "host/gim/scene/wire_tool.h"

#include "host/gim/geometry/wire_span.h"
#include "host/globe/geo_transform.h"

#include <osg/LineWidth>

using osgEarth::GeoPoint;

osg::ref_ptr<osg::Node> CWireTool::CreateWireLineByK(const osg::Vec3d& start, const osg::Vec3d& end, double k,
                                                     const qmr::gim::Colour& colour)
{
    constexpr int kStretches = 64;
    constexpr int kAfterModels = 30;
    const osg::ref_ptr wire = new osgEarth::GeoTransform(GeoPoint(start));
    // World coordinates on a globe are millions of metres, too large for exact single-precision
    // vertices; relative to the start they stay small.
    const osg::Vec3d localEnd = GeoPoint(end).toWorld() * wire->getInverseMatrix();
    qmr::gim::Mesh line = qmr::gim::WireSpan{{{{}, localEnd}}, k}.MeshLines(kStretches);
    line.Paint(colour);
    wire->addChild(ToGeometry(line));

    osg::StateSet* state = wire->getOrCreateStateSet();
    state->setAttribute(new osg::LineWidth(3));
    // Without lighting the line keeps its painted colour from every side.
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    // Switching off the depth test is not enough, as models drawn later would paint over the line;
    // bins with higher numbers are drawn later.
    state->setRenderBinDetails(kAfterModels, "RenderBin");
    return wire;
}
