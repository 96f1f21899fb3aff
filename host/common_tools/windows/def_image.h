// The program's icons.
#pragma once

#include "host/toolkit/text.h"

#include <QIcon>

namespace CDefImage {

QIcon LoadSysIcon();

/// An icon of our own from "Resource/icons/", or else the Breeze theme's icon of that name.
QIcon LoadIcon(const CString& name);

/// The square images of a bitmap strip under the resource path, such as "Standard16.bmp".
QList<QIcon> LoadImageList(const CString& fileName);

} // namespace CDefImage
