/*
 * Finds the edition by the name in the settings, looked up anew on each call.
 */
#include "host/business/online/app_start_interface.h"

#include "host/platform/config_manager.h"

IAppStartInterface* CBusinessCommonTools::GetCurAppStartService()
{
    return GetObjectFactory().Find<IAppStartInterface>(CConfigManager::GetInst().GetSetting(u"AppStartService"_s));
}
