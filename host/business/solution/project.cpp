#include "host/business/solution/project.h"

#include "host/business/solution/gim_item.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

CProject::CProject(ProjectInfo info) : m_info(std::move(info))
{
    m_info.folder = toolkit::WithSeparator(m_info.folder);
    // A download that was cut off leaves a half-written package behind, which nobody could see to delete.
    toolkit::RemoveLeftOverTemporaries(m_info.folder, toolkit::Depth::Recursive);
    for (const CString& path : toolkit::ReadDirectory(m_info.folder, toolkit::Depth::Recursive, u"*.gim"_s))
        m_gims.push_back(std::make_unique<CGimItem>(*this, path));
}

std::vector<IGim*> CProject::GetGims() const
{
    std::vector<IGim*> gims;
    for (const auto& gim : m_gims)
        gims.push_back(gim.get());
    return gims;
}
