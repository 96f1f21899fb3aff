// The folders of the user's installation. Every path ends with a separator.
#pragma once

#include "host/toolkit/text.h"

class CPathConfig
{
public:
    /// Called before any thread starts, and again only while none runs.
    static void SetAppStartPath(const CString& folder);

    static CString GetAppStartPath();
    static CString GetSystemPath() { return GetAppStartPath() + u"System/"_s; }
    static CString GetResourcePath() { return GetAppStartPath() + u"Resource/"_s; }
    static CString GetResourceLibraryPath() { return GetAppStartPath() + u"资源库/"_s; }

    /// A file of list layouts, such as "项目管理界面配置.xml".
    static CString GetLayoutFile(const CString& name) { return GetSystemPath() + u"对话框配置/"_s + name; }
};
