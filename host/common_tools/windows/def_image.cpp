/*
 * Loads icons from the program's resource folder, falling back to the icon theme for single ones.
 */
#include "host/common_tools/windows/def_image.h"

#include "host/toolkit/path_config.h"

#include <QFile>
#include <QPixmap>

namespace CDefImage {

QIcon LoadSysIcon()
{
    return LoadIcon(u"brindlex"_s);
}

QIcon LoadIcon(const CString& name)
{
    const CString own = CPathConfig::GetResourcePath() + u"icons/%1.svg"_s.arg(name);
    return QFile::exists(own) ? QIcon(own) : QIcon::fromTheme(name);
}

QList<QIcon> LoadImageList(const CString& fileName)
{
    const QPixmap strip(CPathConfig::GetResourcePath() + fileName);
    QList<QIcon> images;
    // The strip's height is the side of each image: 64x16 gives four, at 0, 16, 32 and 48. An
    // unreadable file has width 0 and gives an empty list.
    for (int left = 0; left < strip.width(); left += strip.height())
        images.append(strip.copy(left, 0, strip.height(), strip.height()));
    return images;
}

} // namespace CDefImage
