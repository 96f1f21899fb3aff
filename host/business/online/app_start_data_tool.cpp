/*
 * Holds the login state in one instance for the whole process, without a lock of its own.
 */
#include "host/business/online/app_start_data_tool.h"

#include "host/platform/config_manager.h"

CAppStartDataTool& CAppStartDataTool::Instance()
{
    static CAppStartDataTool tool;
    return tool;
}

CString CAppStartDataTool::GetAppStartBaseUrl()
{
    return CConfigManager::GetInst().GetSetting(u"AppStartBaseUrl"_s);
}

void CAppStartDataTool::SetReviewSpecias(const CString& projectId, const CString& value, const CString& group)
{
    // Appends despite its name: "a" and then "b" for the same project and group give both, and
    // duplicates stay.
    m_specialities[{projectId, group}].append(value);
}

QStringList CAppStartDataTool::GetReviewSpecias(const CString& projectId, const CString& group) const
{
    return m_specialities.value({projectId, group});
}
