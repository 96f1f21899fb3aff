// Web requests, from any thread. Each ends after a time without progress (the setting "ServerTimeoutSeconds"). A
// failure's reason never repeats the address, which may hold a password.
#pragma once

#include "host/business/object_factory.h"
#include "host/toolkit/result.h"

#include <nlohmann/json_fwd.hpp>

class IParseUrlService : public IExtendObject
{
public:
    static IParseUrlService& Get();

    /// Fails when the transport does; a reply that is no JSON gives null.
    virtual toolkit::Result<nlohmann::json> Fetch(const CString& url) = 0;

    /// `target` is a file, or a folder ending with "/" in which the file gets the name that the server gives it.
    /// Only a complete download replaces a file.
    virtual toolkit::Status Download(const CString& url, const CString& target) = 0;
};

void RegisterParseUrlService();

/// Lets the time of the requests in progress whose address ends with the text run out now, as it does when a server
/// gives no answer for "ServerTimeoutSeconds". They fail as such a request fails; the others keep their time.
void RunOutTimeOfRequests(const CString& addressEnd);
