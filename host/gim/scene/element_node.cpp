/*
 * Places models on the globe through a chain of transforms, and gives the same frame as a single
 * matrix for calculations.
 */
#include "host/gim/scene/element_node.h"

#include "host/gim/scene/shared_child.h"
#include "host/globe/geo_transform.h"

namespace qmr::gim {
namespace {

osg::Matrixd TurnToNorth(const Blha& frame)
{
    // An angle of 90 means no turn; 180 turns X from east to north.
    return osg::Matrixd::rotate(osg::DegreesToRadians(frame.angle - 90), osg::Z_AXIS);
}

osg::Group* AddTo(osg::Group* parent, osg::Group* child)
{
    parent->addChild(child);
    return child;
}

} // namespace

void ElementNode::Place(const Blha& frame, const osg::Matrixd& matrix, osg::Node* model) const
{
    // CGimScene::MakeLocalNode steps down this chain by position, so a change to its depth or
    // order must be matched there.
    osg::Group* onGlobe = AddTo(group, new osgEarth::GeoTransform(osgEarth::GeoPoint(frame.position)));
    osg::Group* turned = AddTo(onGlobe, new osg::MatrixTransform(TurnToNorth(frame)));
    osg::Group* placed = AddTo(turned, new osg::MatrixTransform(matrix));
    placed->addChild(new SharedChild<osg::Group>(model));
}

osg::Matrixd FrameToWorld(const Blha& frame)
{
    return TurnToNorth(frame) * osgEarth::GeoPoint(frame.position).createLocalToWorld();
}

} // namespace qmr::gim
