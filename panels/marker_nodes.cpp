/*
 * Builds small scene graphs out of nested groups. A box shape becomes a mesh through the geometry
 * service, and a node is placed by wrapping it in a local matrix and then in a globe transform.
 * Each wrapper holds the next, so the outermost group keeps the whole chain alive.
 */
#include "panels/marker_nodes.h"

#include "host/framework/bundle_context.h"
#include "host/gim/geometry/geometry_convert_service.h"
#include "host/globe/geo_transform.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <osg/MatrixTransform>

namespace {

template <class Group>
osg::ref_ptr<osg::Group> Holding(Group* group, osg::Node* child)
{
    group->addChild(child);
    return group;
}

} // namespace

osg::ref_ptr<osg::Group> CreateBoxNode(double width, double height)
{
    using service::IGeometryConvertService;
    constexpr double kDeflection = 0.02;
    const auto converter =
        sof::framework::CBundleContext::Instance().GetService<IGeometryConvertService>(IGeometryConvertService::kName);
    BRepPrimAPI_MakeBox box(gp_Pnt(0, 0, -1), width, width, height);
    return Holding(new osg::Group, converter->Convert(box.Shape(), kDeflection));
}

osg::ref_ptr<osg::Group> CreateGeoPlacedNode(osg::Node* node, const osg::Vec3d& position, double angle,
                                             const osg::Matrixd& matrix)
{
    // OSG applies the left matrix first, so the node takes its place in the frame before the frame
    // turns about Z. An angle of 90 gives no turn; 0 gives -90 degrees, which swings X from east
    // to south.
    const osg::Matrixd turned = matrix * osg::Matrixd::rotate(osg::DegreesToRadians(angle - 90), osg::Z_AXIS);
    const auto placed = Holding(new osg::MatrixTransform(turned), node);
    return Holding(new osg::Group, Holding(new osgEarth::GeoTransform(osgEarth::GeoPoint(position)), placed));
}
