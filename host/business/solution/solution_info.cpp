/*
 * Reads a solution's description from an entry of the project list. A project entry gives a
 * solution with that one project, named after its parent entry; any other entry gives the whole
 * solution with its child projects.
 */
#include "host/business/solution/solution_info.h"

#include "host/business/solution/list_keys.h"
#include "host/toolkit/paths.h"
#include "host/toolkit/xml_element.h"

#include <QDir>

namespace {

ProjectInfo ReadProject(const toolkit::CXmlElement& entry, const CString& folder)
{
    return {entry.GetAttribute(list_key::kName), folder,
            CBusinessCommonTools::GetProjectType(entry.GetAttribute(list_key::kProjectType))};
}

} // namespace

// A review server words its types freely, so the telling word decides.
ProjectType CBusinessCommonTools::GetProjectType(const CString& text)
{
    // The order matters: "电缆线路工程" holds both "电缆" and "线路" and is a cable line because that test
    // comes before the one for overhead lines.
    if (text.contains(u"变电"))
        return text.contains(u"扩建") ? ProjectType::SubstationExtension : ProjectType::NewSubstation;
    if (text.contains(u"电缆"))
        return ProjectType::CableLine;
    return text.contains(u"线路") || text.contains(u"输电") ? ProjectType::OverheadLine : ProjectType::Unknown;
}

SolutionInfo SolutionInfo::FromListEntry(const toolkit::CXmlElement& entry, const CString& folder)
{
    if (entry.GetName() == list_key::kProject) {
        const toolkit::CXmlElement* owner = entry.GetParent() ? entry.GetParent() : &entry;
        // The solution's folder is the one above the project's: D:/S/P gives D:/S. The flag
        // multiProject keeps its default, false.
        return {owner->GetAttribute(list_key::kName), QDir::cleanPath(folder + u"/.."_s), {ReadProject(entry, folder)}};
    }

    SolutionInfo solution{entry.GetAttribute(list_key::kName), folder, {}, true};
    for (const toolkit::CXmlElement* project : entry.GetChildren()) {
        // A project whose folder name gives no path inside the solution's folder is left out.
        if (const auto projectFolder = toolkit::JoinInside(folder, project->GetAttribute(list_key::kFolderName)))
            solution.projects.push_back(ReadProject(*project, *projectFolder));
    }
    return solution;
}
