// What is open: a whole solution ("项目") with all its projects, or one project of it.
#pragma once

#include "host/business/solution/project.h"

class CSolution
{
public:
    explicit CSolution(const SolutionInfo& info);

    const CString& GetName() const { return m_name; }
    /// The folder that holds the projects' folders; ends with a separator.
    const CString& GetFolder() const { return m_folder; }
    bool IsMultiProject() const { return m_multiProject; }

    std::vector<CProject*> GetProjects() const;
    /// The items of every project, in the projects' order.
    std::vector<IGim*> GetGims() const;

private:
    CString m_name;
    CString m_folder;
    bool m_multiProject;
    std::vector<std::unique_ptr<CProject>> m_projects;
};
