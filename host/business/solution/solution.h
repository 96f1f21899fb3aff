// What is open: a whole solution ("项目") with all its projects, or one project of it.
#pragma once

#include "host/business/solution/project.h"

#include <map>

/// From the elements that can be shown to the scene nodes that show them.
using ElementNodeMap = std::map<KNode*, osg::ref_ptr<osg::Node>>;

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

    /// The loaded item whose model holds the element; null when there is none.
    IGim* FindGim(const KNode* element) const;
    /// Null for an element that has no model of its own, such as a tower position or a system.
    osg::Node* GetSceneNode(const KNode* element) const;
    /// The way back; null for a node that shows no element.
    KNode* FindElement(const osg::Node* sceneNode) const;
    /// Of all loaded items.
    ElementNodeMap GetNodeMap() const;

private:
    CString m_name;
    CString m_folder;
    bool m_multiProject;
    std::vector<std::unique_ptr<CProject>> m_projects;
};
