/*
 * Builds the projects of a solution from its description and answers questions across all their
 * GIM items. Elements are traced to scene nodes, and nodes back to elements, by asking the items
 * one after another. Items that are not loaded yet have no root or scene, so the lookups pass over
 * them.
 */
#include "host/business/solution/solution.h"

#include "host/gim/scene/gim_scene.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

CSolution::CSolution(const SolutionInfo& info)
    : m_name(info.name), m_folder(toolkit::WithSeparator(info.folder)), m_multiProject(info.multiProject)
{
    // Only this folder's own level is cleaned here; each project cleans its folder recursively
    // when it is constructed below.
    toolkit::RemoveLeftOverTemporaries(m_folder, toolkit::Depth::Children);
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

IGim* CSolution::FindGim(const KNode* element) const
{
    while (element && element->GetTag() != gim_tag::kRoot)
        element = element->GetParent();
    for (IGim* gim : GetGims()) {
        // An unloaded item has an empty root, so a null element must not be compared: it would
        // match that item, and GetSceneNode would then use its null scene.
        if (element && gim->GetGimRoot().get() == element)
            return gim;
    }
    return nullptr;
}

osg::Node* CSolution::GetSceneNode(const KNode* element) const
{
    const IGim* gim = FindGim(element);
    return gim ? gim->GetScene()->GetNode(element) : nullptr;
}

KNode* CSolution::FindElement(const osg::Node* sceneNode) const
{
    for (const IGim* gim : GetGims()) {
        if (KNode* element = gim->IsLoaded() ? gim->GetScene()->GetElement(sceneNode) : nullptr)
            return element;
    }
    return nullptr;
}

ElementNodeMap CSolution::GetNodeMap() const
{
    ElementNodeMap nodes;
    for (const IGim* gim : GetGims()) {
        if (!gim->IsLoaded())
            continue;
        for (KNode* element : gim->GetGimRoot().get()->GetAllNode()) {
            // Elements without a model of their own get no entry, so a lookup in the map may find
            // nothing.
            if (osg::Node* node = gim->GetScene()->GetNode(element))
                nodes.emplace(element, node);
        }
    }
    return nodes;
}
