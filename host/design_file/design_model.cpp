/*
 * Records the nodes that can be picked and finds the one that a hit belongs to.
 */
#include "host/design_file/design_model.h"

#include <algorithm>

namespace qmr::designfile::model {

void DesignModel::AddElements(const NodeList& nodes)
{
    for (const auto& node : nodes)
        m_elements.insert(node.get());
}

std::optional<ElementRef> DesignModel::FindElement(const osg::NodePath& path) const
{
    // A NodePath runs from root to leaf, so the search starts at its end: for root, tower, bolt
    // with the first two recorded, it finds tower.
    const auto found = std::ranges::find_if(path.rbegin(), path.rend(),
                                            [&](const osg::Node* node) { return m_elements.contains(node); });
    return found == path.rend() ? std::nullopt : std::optional(ElementRef(*found));
}

} // namespace qmr::designfile::model
