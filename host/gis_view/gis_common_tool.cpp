/*
 * Looks up the active view on each call that needs one, and keeps none. Framing models runs from
 * LocateModelsBound through GetModelsBound, which merges their spheres, to LocateBound, which
 * turns a radius into a distance, and ends in LocateViewPoint, which moves the camera. The
 * functions that change node masks or the view's children ask for the redraw themselves.
 */
#include "host/gis_view/gis_common_tool.h"

#include "host/gis_view/globe_view_port.h"

#include <osg/ComputeBoundsVisitor>

namespace {

// Without this floor, a model of radius 0 would put the camera right on its centre.
constexpr double kSmallestFramedRadius = 0.5;

osgEarth::Viewpoint CurrentViewpoint()
{
    const CGlobeViewPort* view = CGlobeViewPort::GetActive();
    return view ? view->GetManipulator().getViewpoint() : osgEarth::Viewpoint();
}

// The sphere of a group of groups grows with every level, so the spheres of the placed models themselves are taken.
void CollectSpheres(const osg::Node& node, std::vector<osg::BoundingSphered>& spheres)
{
    // A transform is taken whole, since its sphere already includes its matrix. The spheres of its
    // children are in its local coordinates and would not fit with the others.
    if (const osg::Group* group = node.asGroup(); group && !node.asTransform()) {
        for (unsigned index = 0; index < group->getNumChildren(); ++index)
            CollectSpheres(*group->getChild(index), spheres);
    } else if (node.getBound().valid()) {
        spheres.emplace_back(node.getBound().center(), node.getBound().radius());
    }
}

} // namespace

namespace CGISCommonTool {

IOsgViewPort* GetActiveViewPort()
{
    return CGlobeViewPort::GetActive();
}

osgEarth::MapNode* GetActiveMapNode()
{
    const CGlobeViewPort* view = CGlobeViewPort::GetActive();
    return view ? view->GetMapNode() : nullptr;
}

void RequestRedraw()
{
    if (IOsgViewPort* view = GetActiveViewPort())
        view->RequestRedraw();
}

std::optional<double> GetAccurateAlt(double longitude, double latitude)
{
    const osgEarth::MapNode* mapNode = GetActiveMapNode();
    return mapNode ? mapNode->getTerrain().getHeight(longitude, latitude) : std::nullopt;
}

void LocateViewPoint(const osg::Vec3d& position, double heading, double pitch, double range)
{
    if (CGlobeViewPort* view = CGlobeViewPort::GetActive()) {
        view->GetManipulator().setViewpoint({osgEarth::GeoPoint(position), heading, pitch, range});
        view->RequestRedraw();
    }
}

void LocateViewPtNoChangeAngle(const osg::Vec3d& position, double range)
{
    const osgEarth::Viewpoint current = CurrentViewpoint();
    LocateViewPoint(position, current.heading, current.pitch, range);
}

void LocateBound(const osg::BoundingSphered& bound, double heading, double pitch)
{
    const CGlobeViewPort* view = CGlobeViewPort::GetActive();
    if (!view || !bound.valid())
        return;
    // The field of view is taken as the vertical one. A window 800 wide and 1000 high narrows it
    // by 0.8, while a wide window leaves it as it is, because the height is then the tighter side.
    // The inner maximum prevents a division by zero.
    const double narrowing = std::min(1.0, double(view->width()) / std::max(view->height(), 1));
    // The ratio applies to the tangent of the half angle, as the picture's sides do, and not to
    // the angle itself.
    const double halfAngle = std::atan(std::tan(osg::DegreesToRadians(COsgViewPort::kFieldOfView / 2)) * narrowing);
    // The sine, not the tangent, because the edge of the view has to touch the sphere and not a
    // disc through its centre: radius 10 at a half angle of 30 degrees gives a range of 20.
    LocateViewPoint(CCoordConverter::WorldToWGS84(bound.center()), heading, pitch,
                    std::max(bound.radius(), kSmallestFramedRadius) / std::sin(halfAngle));
}

void LocateModelBound(osg::Node* node)
{
    LocateModelsBound({node});
}

void LocateModelsBound(const NodeList& nodes)
{
    const osgEarth::Viewpoint current = CurrentViewpoint();
    LocateBound(GetModelsBound(nodes), current.heading, current.pitch);
}

osg::BoundingSphered GetModelsBound(const NodeList& nodes)
{
    std::vector<osg::BoundingSphered> spheres;
    for (const auto& node : nodes) {
        if (node)
            CollectSpheres(*node, spheres);
    }
    osg::BoundingBoxd box;
    for (const osg::BoundingSphered& sphere : spheres)
        box.expandBy(sphere);
    osg::BoundingSphered bound;
    // The centre is fixed first, and then the radius alone grows, so the order of the nodes
    // doesn't shift the result. Spheres of radius 1 at x = 0 and x = 10 give a box from -1 to 11,
    // so centre 5 and radius 6. Without spheres the bound stays invalid, and LocateBound ignores
    // it.
    if (box.valid())
        bound.set(box.center(), 0);
    for (const osg::BoundingSphered& sphere : spheres)
        bound.expandRadiusBy(sphere);
    return bound;
}

} // namespace CGISCommonTool

void CGisUpdateNodeTool::AddToModel(osg::Node* node)
{
    IOsgViewPort* view = CGISCommonTool::GetActiveViewPort();
    // A node that is already there is not added twice, so one DeleteFromModel takes it out again.
    if (view && !view->GetModelRoot()->containsNode(node) && view->GetModelRoot()->addChild(node))
        view->RequestRedraw();
}

void CGisUpdateNodeTool::DeleteFromModel(osg::Node* node)
{
    IOsgViewPort* view = CGISCommonTool::GetActiveViewPort();
    if (view && view->GetModelRoot()->removeChild(node))
        view->RequestRedraw();
}

// Overwrites the whole mask: hiding sets 0 and showing sets all bits, whatever mask the node had
// before.
void CBusinessCommonTools::ShowModels(const NodeList& nodes, bool show)
{
    for (const auto& node : nodes) {
        if (node)
            node->setNodeMask(show ? ~0u : 0);
    }
    CGISCommonTool::RequestRedraw();
}

osg::BoundingBox CBusinessCommonTools::GetBoundingBox(osg::Node& node)
{
    osg::ComputeBoundsVisitor visitor;
    visitor.setNodeMaskOverride(~0u); // a hidden model keeps its size
    node.accept(visitor);
    return visitor.getBoundingBox();
}
