// The things in the 3D view that a user can pick, and those of them that are selected.
#pragma once

#include <osg/Node>

#include <optional>
#include <unordered_set>
#include <vector>

using NodeList = std::vector<osg::ref_ptr<osg::Node>>;

namespace qmr::designfile::model {

class ElementRef
{
public:
    explicit ElementRef(osg::Node* node) : m_node(node) {}

    osg::Node* GetNode() const { return m_node.get(); }

    bool operator==(const ElementRef&) const = default;

private:
    osg::ref_ptr<osg::Node> m_node;
};

class DesignModel : public osg::Referenced
{
public:
    void AddElements(const NodeList& nodes);

    /// The innermost element on the path of a hit.
    std::optional<ElementRef> FindElement(const osg::NodePath& path) const;

private:
    friend class SelectionSetManager;

    std::unordered_set<const osg::Node*> m_elements;
    std::vector<ElementRef> m_selection;
};

} // namespace qmr::designfile::model

using qmr::designfile::model::DesignModel;
using qmr::designfile::model::ElementRef;
