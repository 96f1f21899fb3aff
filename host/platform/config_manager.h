// The settings of the installation: <Config> <Setting name="…" value="…"/>
#pragma once

#include "host/toolkit/result.h"

#include <QHash>

namespace qmr::platform {

class CConfigManager
{
public:
    static CConfigManager& GetInst();

    /// Adds the file's settings to those already loaded.
    toolkit::Status LoadConfig(const CString& path);

    /// Empty when there is no such setting.
    CString GetSetting(const CString& name) const { return m_settings.value(name); }

private:
    QHash<CString, CString> m_settings;
};

} // namespace qmr::platform

using qmr::platform::CConfigManager;
