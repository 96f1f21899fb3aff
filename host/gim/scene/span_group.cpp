/*
 * Draws a span in full or in short, chosen anew at each cull traversal by comparing the distance
 * between the wires with the size of a pixel. Picking and other visitors reach all the children.
 */
#include "host/gim/scene/span_group.h"

#include "host/gim/scene/resolution.h"

namespace qmr::gim {
namespace {

constexpr double kIndistinctPixels = 2;

} // namespace

void CSpanGroup::traverse(osg::NodeVisitor& visitor)
{
    osg::BoundingBoxd box;
    box.expandBy(getBound());
    // At 5 metres per pixel the limit is 10 metres, so wires spread over 8 metres are thinned out.
    if (!visitor.asCullVisitor() || Spread() >= kIndistinctPixels * MetresPerPixel(visitor, box).value_or(0))
        return osg::Group::traverse(visitor);

    bool plainOneDrawn = false;
    for (const osg::ref_ptr<osg::Node>& wire : _children) {
        // Only a wire without a state set may stand for others; masked and empty ones are passed
        // over first, so that they cannot use up the one place.
        const bool isPlain = !wire->getStateSet();
        if (!visitor.validNodeMask(*wire) || !wire->getBound().valid() || (isPlain && plainOneDrawn))
            continue;
        wire->accept(visitor);
        plainOneDrawn |= isPlain;
    }
}

double CSpanGroup::Spread() const
{
    osg::BoundingBoxd centres;
    for (const osg::ref_ptr<osg::Node>& wire : _children) {
        if (wire->getBound().valid())
            centres.expandBy(wire->getBound().center());
    }
    // The diagonal of the box around the centres; 0 for a single wire.
    return centres.valid() ? 2 * centres.radius() : 0;
}

} // namespace qmr::gim
