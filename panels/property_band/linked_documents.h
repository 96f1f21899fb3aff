// The documents that belong to GIM entries. Each project says which in its "DOCLIST.INI", one to a line:
//     entry name = path within the project's folder
#pragma once

#include "host/business/solution/solution.h"

class CLinkedDocuments
{
public:
    CLinkedDocuments() = default;
    /// A path that leads out of its project's folder is passed over.
    explicit CLinkedDocuments(const CSolution& solution);

    /// Appends the entry's documents that exist, as file nodes within their folders, from the solution's down.
    void BuildDocTree(const CString& entryName, KNode& root) const;

private:
    void ReadDocList(const CString& projectFolder);

    CString m_solutionFolder;
    std::multimap<CString, CString> m_paths; ///< by entry name in lower case
};
