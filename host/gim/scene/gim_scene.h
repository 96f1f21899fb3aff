// The 3D scene of one GIM model. Every equipment, part, leaf of a line, IFC file and IFC level has a group of its own,
// which may be hidden or given a state set without affecting any other element:
//
//     element's group > GeoTransform > turn to north > element's matrix > model in local metres
//                     > the groups of its parts, each placed on the globe in the same way
//
// The group of an element without geometry has no children. No group above an element's is a transform.
#pragma once

#include "host/gim/wrappers/gim_root.h"

#include <osg/Group>

#include <unordered_map>

class CGimScene
{
public:
    /// Meshes the model on all cores. Any thread may do this; the nodes need neither the tree nor its package.
    explicit CGimScene(const CGimRoot& root);

    osg::Group* GetRoot() const { return m_root.get(); }

    /// Null for an element that only gathers others, such as a strain section or a system.
    osg::Group* GetNode(const KNode* element) const;
    /// Null unless the node is an element's group.
    KNode* GetElement(const osg::Node* node) const;
    /// The innermost element on the path, such as that of a pick.
    KNode* GetElement(const osg::NodePath& path) const;

    /// A new node that shows the element with its parts in the frame of its station or tower position, not on the
    /// globe. It leaves the scene untouched, so a worker may ask. Null where GetNode is.
    osg::ref_ptr<osg::Group> MakeLocalNode(const KNode* element) const;

private:
    osg::ref_ptr<osg::Group> m_root;
    std::unordered_map<const KNode*, osg::ref_ptr<osg::Group>> m_nodes;
    std::unordered_map<const osg::Node*, KNode*> m_elements;
};
