/*
 * Looks up the current solution afresh on each call and derives projects, packages, scene nodes
 * and package details from it. Nothing is cached, and missing objects lead to a null pointer, an
 * empty value or None instead of a failure.
 */
#include "shared/solution_getters.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/design_file/model_manager.h"

namespace {

CProject* FirstProject(const CSolution* solution)
{
    // A null solution is treated like one without projects.
    const auto projects = solution ? solution->GetProjects() : std::vector<CProject*>();
    return projects.empty() ? nullptr : projects.front();
}

} // namespace

CSolution* GetCurSolution()
{
    return ISolutionManagerService::FindCurSolution();
}

CProject* GetCurProject()
{
    const CSolution* solution = GetCurSolution();
    // A solution with several projects gives null here, whereas GetCurSolutionGimList takes the
    // first project even then.
    return solution && !solution->IsMultiProject() ? FirstProject(solution) : nullptr;
}

std::vector<IGim*> GetCurSolutionGimList()
{
    const CProject* project = FirstProject(GetCurSolution());
    return project ? project->GetGims() : std::vector<IGim*>();
}

CString GetGimItemDir(const IGim* item)
{
    // Only the item may be null; one that is passed must belong to a project.
    return item ? item->GetProject()->GetFolder() : CString();
}

CString GetGimItemBaseName(const IGim* item)
{
    return item ? item->GetName() : CString();
}

GimRootType GetGimProjectType(const IGim* item)
{
    return item ? item->GetGimRoot().GetRootType() : GimRootType::None;
}

osg::Node* GetKNodeOsgNode(const KNode* element)
{
    const CSolution* solution = GetCurSolution();
    return solution ? solution->GetSceneNode(element) : nullptr;
}

ElementNodeMap GetSolutionNodeMap()
{
    const CSolution* solution = GetCurSolution();
    return solution ? solution->GetNodeMap() : ElementNodeMap();
}

DesignModel* GetActiveDesignModel()
{
    return CModelManager::GetInst().GetActiveModel();
}
