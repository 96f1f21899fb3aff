// The container of binary Office files: a small file system of named streams.
#pragma once

#include <QByteArray>

#include <optional>

namespace office {

/// A stream at the top of the container; nothing when the container is damaged or lacks it.
std::optional<QByteArray> ReadCompoundStream(const QByteArray& container, const char* name);

/// A copy of the container in which that stream has a new content.
std::optional<QByteArray> ReplaceCompoundStream(const QByteArray& container, const char* name,
                                                const QByteArray& content);

} // namespace office
