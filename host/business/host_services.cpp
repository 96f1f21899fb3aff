#include "host/business/host_services.h"

#include "host/business/object_factory.h"

void RegisterHostServices() {}
