// What a solution is opened from: a copy of what the project list says about it, so the list may die afterwards.
#pragma once

#include "host/toolkit/text.h"

#include <vector>

namespace toolkit {
class CXmlElement;
}

enum class ProjectType { Unknown, OverheadLine, NewSubstation, SubstationExtension, CableLine };

constexpr bool IsLineProject(ProjectType type)
{
    return type == ProjectType::OverheadLine || type == ProjectType::CableLine;
}

constexpr bool IsSubstationProject(ProjectType type)
{
    return type == ProjectType::NewSubstation || type == ProjectType::SubstationExtension;
}

namespace CBusinessCommonTools {
/// The type that a text such as "架空线路工程" names.
ProjectType GetProjectType(const CString& text);
} // namespace CBusinessCommonTools

struct ProjectInfo
{
    CString name;
    CString folder;
    ProjectType type = ProjectType::Unknown;
};

struct SolutionInfo
{
    CString name;
    CString folder;
    std::vector<ProjectInfo> projects;
    bool multiProject = false; ///< a whole "项目" was opened, not one "工程" of it

    /// From a SolutionConfig or ProjectConfig element of the project list and that entry's folder. A project is
    /// opened within its solution, which keeps its own name and folder.
    static SolutionInfo FromListEntry(const toolkit::CXmlElement& entry, const CString& folder);
};
