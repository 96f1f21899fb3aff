/*
 * Builds the scene of a line or a station, and keeps one map from elements to groups and another
 * back. Both are filled in the constructor and merely read afterwards. MakeLocalNode uses the two
 * together to rebuild an element's shape away from the globe.
 */
#include "host/gim/scene/gim_scene.h"

#include "host/gim/scene/line_scene.h"
#include "host/gim/scene/shared_child.h"
#include "host/gim/scene/station_scene.h"

using namespace qmr::gim;

CGimScene::CGimScene(const CGimRoot& root) : m_root(new osg::Group)
{
    CModelLibrary library;
    const std::vector<ElementNode> built = root.GetRootType() == GimRootType::Line
                                               ? BuildLineScene(root, library, *m_root)
                                               : BuildStationScene(root, library, *m_root);
    for (const auto& [element, group] : built) {
        m_nodes.emplace(element, group);
        m_elements.emplace(group.get(), element);
    }
    // Computes the bounds once the groups are filled, so that the first reader finds them ready.
    m_root->getBound();
}

osg::Group* CGimScene::GetNode(const KNode* element) const
{
    const auto found = m_nodes.find(element);
    return found == m_nodes.end() ? nullptr : found->second.get();
}

KNode* CGimScene::GetElement(const osg::Node* node) const
{
    const auto found = m_elements.find(node);
    return found == m_elements.end() ? nullptr : found->second;
}

KNode* CGimScene::GetElement(const osg::NodePath& path) const
{
    // A path runs from the root to the leaf, so going backwards meets the innermost element first.
    for (const osg::Node* node : path | std::views::reverse) {
        if (KNode* element = GetElement(node))
            return element;
    }
    return nullptr;
}

osg::ref_ptr<osg::Group> CGimScene::MakeLocalNode(const KNode* element) const
{
    osg::Group* group = GetNode(element);
    if (!group)
        return nullptr;
    osg::ref_ptr local = new osg::Group;
    for (unsigned i = 0; i < group->getNumChildren(); ++i) {
        osg::Group* child = group->getChild(i)->asGroup();
        if (const KNode* part = GetElement(child))
            local->addChild(MakeLocalNode(part));
        else
            local->addChild(new SharedChild<osg::Group>(child->getChild(0)->asGroup()->getChild(0)));
    }
    return local;
}
