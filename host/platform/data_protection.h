// Protects small secrets so that only this user's account can read them again. The key is random, made on first use
// and kept in the user's configuration folder, where nobody else may read it.
#pragma once

#include "host/toolkit/result.h"

#include <optional>

namespace qmr::platform {

toolkit::Result<QByteArray> ProtectData(QByteArrayView secret);

/// Nothing for bytes that were not protected under this user's key.
std::optional<QByteArray> UnprotectData(QByteArrayView sealed);

} // namespace qmr::platform
