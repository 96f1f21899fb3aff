// How the plug-in reaches what is open. The getters hold no state, and the results belong to the host.
#pragma once

#include "host/business/solution/solution.h"

namespace qmr::designfile::model {
class DesignModel;
}

/// Null when nothing is open.
CSolution* GetCurSolution();

/// The open project; null when nothing or a whole solution is open.
CProject* GetCurProject();

/// The GIM items of the current solution's first project.
std::vector<IGim*> GetCurSolutionGimList();

/// The folder of the item's project, ending with a separator; empty for a null item.
CString GetGimItemDir(const IGim* item);

/// The name of the item's file without folder and extension; empty for a null item.
CString GetGimItemBaseName(const IGim* item);

/// None for a null item and for one that is not loaded.
GimRootType GetGimProjectType(const IGim* item);

/// The scene node that shows an element; null when there is none.
osg::Node* GetKNodeOsgNode(const KNode* element);

/// Every element of the current solution that has a scene node.
ElementNodeMap GetSolutionNodeMap();

qmr::designfile::model::DesignModel* GetActiveDesignModel();
