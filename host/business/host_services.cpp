#include "host/business/host_services.h"

#include "host/business/object_factory.h"
#include "host/gim/gim_services.h"

void RegisterHostServices()
{
    RegisterGimServices(sof::framework::CBundleContext::Instance());
}
