// An open engineering project ("工程"): a folder, and the GIM packages that lay in or below it when it was opened.
#pragma once

#include "host/business/solution/gim.h"
#include "host/business/solution/solution_info.h"

#include <memory>

class CProject
{
public:
    explicit CProject(ProjectInfo info);
    Q_DISABLE_COPY_MOVE(CProject)

    const CString& GetName() const { return m_info.name; }
    /// Ends with a separator.
    const CString& GetFolder() const { return m_info.folder; }
    ProjectType GetType() const { return m_info.type; }

    /// In the order of their paths.
    std::vector<IGim*> GetGims() const;

private:
    ProjectInfo m_info;
    std::vector<std::unique_ptr<IGim>> m_gims;
};
