/*
 * Collects name and value pairs from XML files in one table for the whole process.
 */
#include "host/platform/config_manager.h"

#include "host/toolkit/xml_document.h"

namespace qmr::platform {

CConfigManager& CConfigManager::GetInst()
{
    static CConfigManager manager;
    return manager;
}

toolkit::Status CConfigManager::LoadConfig(const CString& path)
{
    toolkit::CXmlDocument document;
    const toolkit::Status loaded = document.LoadFile(path);
    // A later setting replaces an earlier one of the same name, within a file and across files.
    for (const toolkit::CXmlElement* setting : document.GetRoot()->GetChildren())
        m_settings.insert(setting->GetAttribute(u"name"_s), setting->GetAttribute(u"value"_s));
    return loaded;
}

} // namespace qmr::platform
