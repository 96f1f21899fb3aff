// The active 3D view: its camera, and the models that it holds and shows. Without a view, the getters answer null,
// and camera moves and changes of what the view holds do nothing. Positions are (longitude, latitude, height).
#pragma once

#include "host/design_file/design_model.h"
#include "host/globe/map_node.h"
#include "host/views/view_port.h"

namespace CGISCommonTool {

IOsgViewPort* GetActiveViewPort();
osgEarth::MapNode* GetActiveMapNode();

/// Needed after a direct change of the scene.
void RequestRedraw();

/// The height that an elevation layer gives the ground; nothing where there is none.
std::optional<double> GetAccurateAlt(double longitude, double latitude);

/// Looks at the position from `range` metres away. Heading and pitch are those of osgEarth::Viewpoint.
void LocateViewPoint(const osg::Vec3d& position, double heading, double pitch, double range);
void LocateViewPtNoChangeAngle(const osg::Vec3d& position, double range);

/// Fills the picture with a sphere of the world; an invalid one leaves the camera where it is.
void LocateBound(const osg::BoundingSphered& bound, double heading, double pitch);
/// The same for models, keeping the camera's angles.
void LocateModelBound(osg::Node* node);
void LocateModelsBound(const NodeList& nodes);

/// The sphere around models, none of whose ancestors is a transform.
osg::BoundingSphered GetModelsBound(const NodeList& nodes);

} // namespace CGISCommonTool

namespace CCoordConverter {

inline osg::Vec3d WorldToWGS84(const osg::Vec3d& world)
{
    return osgEarth::GeoPoint::fromWorld(world).vec3d();
}

inline osg::Vec3d WGS84ToWorld(const osg::Vec3d& position)
{
    return osgEarth::GeoPoint(position).toWorld();
}

} // namespace CCoordConverter

namespace CGisUpdateNodeTool {

/// The node stays in the active view until it is deleted from it or the solution closes.
void AddToModel(osg::Node* node);
void DeleteFromModel(osg::Node* node);

} // namespace CGisUpdateNodeTool

namespace CBusinessCommonTools {

/// Null nodes are passed over.
void ShowModels(const NodeList& nodes, bool show);

/// The box around a node's geometry, in the frame of the node's parent.
osg::BoundingBox GetBoundingBox(osg::Node& node);

} // namespace CBusinessCommonTools
