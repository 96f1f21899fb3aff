/*
 * Keeps the start path absolute, normalised and closed with a separator, so that names can be
 * appended directly.
 */
#include "host/toolkit/path_config.h"

#include "host/toolkit/paths.h"

#include <QDir>

namespace {
CString g_appStartPath;
}

void CPathConfig::SetAppStartPath(const CString& folder)
{
    g_appStartPath = toolkit::WithSeparator(QDir::cleanPath(QDir(folder).absolutePath()));
}

CString CPathConfig::GetAppStartPath()
{
    return g_appStartPath;
}
