#include "host/business/host_services.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/gim/geometry/geometry_convert_service.h"
#include "host/gim/gim_services.h"
#include "host/gis_view/view_attributes_service.h"

void RegisterHostServices()
{
    RegisterGimServices(sof::framework::CBundleContext::Instance());
    service::RegisterGeometryConvertService(sof::framework::CBundleContext::Instance());
    RegisterViewAttributesService(sof::framework::CBundleContext::Instance());
    RegisterSolutionManagerService();
}
