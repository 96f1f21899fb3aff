// The see-through solid that shows what is dug for a foundation.
#pragma once

#include "host/data_model/k_node.h"

#include <osg/BoundingBox>
#include <osg/Node>

/// In metres.
struct PitShape
{
    double workingFace = 0;
    double depth = 0;
    double slope = 0; ///< how far the walls lean outwards for each metre of height
};

/// The box around an element's model in the model's own frame; nothing when it has none.
std::optional<osg::BoundingBox> MeasureModel(const KNode* element);

/// The pit around a model, from the model's lowest point up and in its frame. Null when no such solid can be made.
osg::ref_ptr<osg::Node> BuildPitNode(const osg::BoundingBox& model, const PitShape& shape);

/// The same at the element's place on the globe; it is not in the scene yet.
osg::ref_ptr<osg::Node> MakePit(const KNode* element, const PitShape& shape);
