#include "host/business/solution/solution.h"

#include "host/toolkit/paths.h"

CSolution::CSolution(const SolutionInfo& info)
    : m_name(info.name), m_folder(toolkit::WithSeparator(info.folder)), m_multiProject(info.multiProject)
{
    for (const ProjectInfo& project : info.projects)
        m_projects.push_back(std::make_unique<CProject>(project));
}

std::vector<CProject*> CSolution::GetProjects() const
{
    std::vector<CProject*> projects;
    for (const auto& project : m_projects)
        projects.push_back(project.get());
    return projects;
}

std::vector<IGim*> CSolution::GetGims() const
{
    std::vector<IGim*> gims;
    for (const auto& project : m_projects)
        std::ranges::copy(project->GetGims(), std::back_inserter(gims));
    return gims;
}
