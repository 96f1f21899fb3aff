/*
 * Registers a service that turns the shading attribute into a view's wireframe switch; an unknown
 * name or value is refused before the view is touched, so a refused call changes nothing.
 */
#include "host/gis_view/view_attributes_service.h"

#include "host/views/view_port.h"

namespace {

class CViewAttributesService final : public IViewAttributesService
{
public:
    bool SetAttribute(IOsgViewPort& view, const CString& attribute, const CString& value) override
    {
        if (attribute != kShading || (value != kShaded && value != kWireframe))
            return false;
        view.SetWireframe(value == kWireframe);
        return true;
    }
};

} // namespace

void RegisterViewAttributesService(sof::framework::CBundleContext& context)
{
    context.RegisterService(IViewAttributesService::kName, std::make_shared<CViewAttributesService>());
}
