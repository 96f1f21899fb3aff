/*
 * Picks a mesh by how many metres a pixel covers at the model, builds it on first use and keeps it
 * beside the measured child.
 */
#include "host/gim/scene/detail_node.h"

#include "host/gim/scene/resolution.h"

namespace qmr::gim {

CDetailNode::CDetailNode(osg::Node* measured, std::vector<Level> levels)
    : SharedChild(measured), m_levels(std::move(levels))
{
    m_box.expandBy(getBound());
    if (const osg::Drawable* drawable = measured->asDrawable())
        m_box = drawable->getBoundingBox();
}

void CDetailNode::traverse(osg::NodeVisitor& visitor)
{
    const std::optional<double> resolution = MetresPerPixel(visitor, m_box);
    // The search starts at the coarsest: with levels from 0, 0.1 and 0.6, a resolution of 0.2
    // skips 0.6 and takes 0.1.
    auto level = m_levels.rbegin();
    while (resolution && level != m_levels.rend() && level->fromMetresPerPixel > *resolution)
        ++level;
    if (!resolution || level == m_levels.rend() || !level->make)
        return osg::Group::traverse(visitor);

    if (!level->made)
        level->made = ToGeometry(level->make());
    level->made->accept(visitor);
}

void CDetailNode::releaseGLObjects(osg::State* state) const
{
    // The made levels are not children, so the group's own release does not reach them.
    osg::Group::releaseGLObjects(state);
    for (const Level& level : m_levels) {
        if (level.made)
            level.made->releaseGLObjects(state);
    }
}

} // namespace qmr::gim
