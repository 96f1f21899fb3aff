// The map server that the globe's scene file names.
#pragma once

#include "host/toolkit/result.h"

#include <optional>

struct ServerAddress
{
    CString host;
    int port = 0;

    /// From "host:port", split at the last colon; nothing without one.
    static std::optional<ServerAddress> Parse(const CString& text);
};

namespace CBusinessCommonTools {

CString GetEarthTempFile();

/// Writes the scene file for the server at "host:port".
toolkit::Status CreateEarthTempFile(const CString& address);

} // namespace CBusinessCommonTools

namespace CCheckIpPort {

/// Whether the server takes a connection within a short time.
bool CheckIpPortConnect(const ServerAddress& server);
/// The same for the server that a scene file names.
bool CheckIpPortConnect(const CString& earthFile);

} // namespace CCheckIpPort
