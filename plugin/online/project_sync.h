// Brings the projects that the review server assigns to the user into the project list, and their files to disk.
#pragma once

#include "host/business/online/app_start_interface.h"
#include "plugin/online/review_server.h"
#include "plugin/projects/project_list.h"

/// Online entries that the server no longer names leave the list, but only on the word of a complete reply. With KQ
/// the user chooses what to take, and the list then holds nothing else.
void SyncProjectList(ServerDialect dialect);

/// Gives the entry the folder that it held in the list, or else one that was made for its id, or else the first name
/// N, N-1, N-1-2 … that no sibling holds and that is not on disk. A folder on disk that another id or nobody known owns
/// may hold the files of an entry that has left the list, and is never entered.
void ResolveProFileNameClash(CXmlElement& entry, const CString& ownFolderName = {});

/// Downloads an online solution again, before it or one of its projects is opened, when the server has another version
/// of it. The version is the solution's, so all its projects are fetched.
class CSolutionManagerEvent final : public ISolutionManagerEnent
{
public:
    CSolutionManagerEvent(CXmlElement& entry, ServerDialect dialect) : m_entry(entry), m_dialect(dialect) {}

    void OnSolutionOpen() override;

private:
    CXmlElement& m_entry;
    ServerDialect m_dialect;
};
