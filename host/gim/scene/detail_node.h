// A model with levels of detail. Its one child is the model as measured: bounds and ordinary visitors see only that.
// Drawing and picking see the level that suits the distance, which is made when it is first needed.
#pragma once

#include "host/gim/geometry/mesh.h"
#include "host/gim/scene/shared_child.h"

#include <functional>

namespace qmr::gim {

class CDetailNode : public SharedChild<osg::Group>
{
public:
    struct Level
    {
        double fromMetresPerPixel = 0;
        /// Without it, the level is the measured model.
        std::function<Mesh()> make;
        osg::ref_ptr<osg::Node> made;
    };

    /// The levels run from the finest, which begins at 0, to the coarsest.
    CDetailNode(osg::Node* measured, std::vector<Level> levels);

    void traverse(osg::NodeVisitor& visitor) override;
    void releaseGLObjects(osg::State* state) const override;

private:
    osg::BoundingBoxd m_box;
    std::vector<Level> m_levels;
};

} // namespace qmr::gim
