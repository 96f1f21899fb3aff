// The service that turns a solid of Open CASCADE into a scene node.
#pragma once

#include "host/framework/bundle_context.h"

#include <osg/Node>

class TopoDS_Shape;

namespace service {

class IGeometryConvertService : public sof::framework::IService
{
public:
    static inline const CString kName = u"service_GeometryConvertService"_s;

    /// In the shape's own units, and nowhere further than `deflection` from it. Null when it cannot be meshed.
    virtual osg::ref_ptr<osg::Node> Convert(const TopoDS_Shape& shape, double deflection) const = 0;
};

void RegisterGeometryConvertService(sof::framework::CBundleContext& context);

} // namespace service
