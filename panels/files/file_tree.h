// Reads the folder of a solution into a tree of file nodes, with the check boxes as things are shown now.
#pragma once

#include "host/business/solution/solution.h"

/// Appends the solution's node: the folders of the open projects and, when the whole solution is open, whatever else
/// its folder holds. Links to folders are not followed.
void BuildProjectTree(const CSolution& solution, KNode& root);

/// The project in whose folder the path lies; null when there is none.
CProject* FindProjectOfPath(const CSolution& solution, const CString& path);
/// Null for a file that is no item of the solution.
IGim* FindGimOfPath(const CSolution& solution, const CString& path);
