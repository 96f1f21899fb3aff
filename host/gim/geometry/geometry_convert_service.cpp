/*
 * Registers a service that meshes an Open CASCADE solid to the given deflection and wraps the
 * result as a scene node, or returns null when the mesh has neither triangles nor lines.
 */
#include "host/gim/geometry/geometry_convert_service.h"

#include "host/gim/geometry/solid.h"

namespace service {
namespace {

class CGeometryConvertService : public IGeometryConvertService
{
public:
    osg::ref_ptr<osg::Node> Convert(const TopoDS_Shape& shape, double deflection) const override
    {
        const qmr::gim::Mesh mesh = qmr::gim::MeshSolid(shape, deflection);
        return mesh.IsEmpty() ? nullptr : qmr::gim::ToGeometry(mesh);
    }
};

} // namespace

void RegisterGeometryConvertService(sof::framework::CBundleContext& context)
{
    context.RegisterService(IGeometryConvertService::kName, std::make_shared<CGeometryConvertService>());
}

} // namespace service
