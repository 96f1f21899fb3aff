// Sets some models apart for as long as it exists: the ground is taken away, and a frame shows the box around them,
// which is the region in which a tool may pick.
#pragma once

#include "host/design_file/design_model.h"

#include <osg/MatrixTransform>

class CGisClipView
{
public:
    /// The box lies along the axes of a frame, such as a station's.
    CGisClipView(const osg::Matrixd& frameToWorld, NodeList nodes);
    ~CGisClipView();
    CGisClipView(const CGisClipView&) = delete;
    CGisClipView& operator=(const CGisClipView&) = delete;

    /// The box follows its nodes.
    void AddNode(osg::Node* node);
    void RemoveNode(const osg::Node* node);

    bool CheckIsIn(const osg::Vec3d& world) const;

private:
    void Enclose(osg::Node& node);
    void DrawFrame();

    osg::Matrixd m_worldToFrame;
    NodeList m_nodes;
    osg::BoundingBox m_box;
    osg::ref_ptr<osg::MatrixTransform> m_frame;
};
