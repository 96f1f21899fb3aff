// The wires between two towers. From so far away that they all fall on the same pixels, one of them is drawn for all;
// a wire with a state set of its own, such as a highlighted one, is always drawn.
#pragma once

#include <osg/BoundingBox>
#include <osg/Group>

namespace qmr::gim {

class CSpanGroup : public osg::Group
{
public:
    void traverse(osg::NodeVisitor& visitor) override;

private:
    /// How far apart the wires are.
    double Spread() const;
};

} // namespace qmr::gim
