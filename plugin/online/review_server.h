// The review server's queries, and its replies as plain data. Any thread may call these.
#pragma once

#include "host/business/online/app_start_data_tool.h"
#include "host/toolkit/result.h"

#include <vector>

/// The two shapes of reply. YM's server speaks as XR's does.
enum class ServerDialect { KQ, XR };

struct ServerProject
{
    int position = 0; ///< from 1; elements that were passed over leave gaps
    CString name;
    CString id;
    CString type;
};

struct ServerSolution
{
    int position = 0;
    CString name;
    CString id;
    CString version;
    CString specialities;
    std::vector<ServerProject> projects;
};

struct ServerProjectList
{
    std::vector<ServerSolution> solutions;
    bool complete = true; ///< false when the reply was a refusal, or could be read only in part
};

struct ServerFile
{
    CString name; ///< as the file is named on disk: visible, whatever the server called it
    CString id;
    CString professions;
};

/// A name in a reply that could not be that of a file in a folder is passed over with its element.
namespace review_server {

/// With "http://" in front unless it has a scheme, and "/" behind.
CString CompleteAddress(const CString& typed);
CString QueryValue(const CString& text);

/// A failure with an empty reason means that the server answered, but with no JSON.
toolkit::Result<LoginSession> Login(const CString& address, const CString& user, const CString& password);

toolkit::Result<ServerProjectList> FetchProjectList(ServerDialect dialect);
toolkit::Result<std::vector<ServerFile>> FetchCatalog(ServerDialect dialect, const CString& entryId);
toolkit::Status DownloadFile(const CString& fileId, const CString& path);

} // namespace review_server
