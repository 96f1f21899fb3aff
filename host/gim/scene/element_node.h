// The group of one element, placed on the globe; gim_scene.h shows its shape.
#pragma once

#include "host/gim/package/entry_text.h"

#include <osg/Group>

namespace qmr::gim {

struct ElementNode
{
    KNode* element = nullptr;
    osg::ref_ptr<osg::Group> group = new osg::Group;

    /// Shows a shared model, placed by the matrix in the frame of a station or tower position.
    void Place(const Blha& frame, const osg::Matrixd& matrix, osg::Node* model) const;
};

/// From the frame of a station or tower position to the world. At an angle of 90 degrees its X points east.
osg::Matrixd FrameToWorld(const Blha& frame);

} // namespace qmr::gim
