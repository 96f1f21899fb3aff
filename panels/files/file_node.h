// The nodes of a tree of folders and files, as the file pane and the linked documents show them.
#pragma once

#include "host/data_model/k_node.h"

namespace file_key {
inline const CString kName = u"ElementName"_s;
inline const CString kType = u"Type"_s;
inline const CString kPath = u"Path"_s; ///< that of a folder ends with a separator
inline const CString kDisplay = u"Display"_s;
inline const CString kCheck = u"chice"_s; ///< absent without a check box
} // namespace file_key

KNode& AddFolderNode(KNode& parent, const CString& path);
KNode& AddFileNode(KNode& parent, const CString& path);

bool IsFolderNode(const KNode& node);
bool IsListedFileNode(const KNode& node);

/// At any depth; null when there is none.
KNode* FindNodeByPath(const KNode& root, const CString& path);

/// Lists the nodes whose names contain the text, with the folders above them, and no others. Answers whether there
/// are any. A folder named like the solution's own inside a folder "Document" is always listed.
bool FilterByName(KNode& node, const CString& text, const CString& solutionName);
