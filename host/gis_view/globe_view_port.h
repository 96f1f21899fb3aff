// The main 3D view: the models of the open solution on the globe. While it exists, it is the active view port.
#pragma once

#include "host/globe/earth_manipulator.h"
#include "host/globe/map_node.h"
#include "host/views/osg_view_port.h"

class CGlobeViewPort : public COsgViewPort
{
public:
    explicit CGlobeViewPort(QWidget* parent = nullptr);
    ~CGlobeViewPort() override;

    /// Null in a program without a 3D view.
    static CGlobeViewPort* GetActive();

    osgEarth::MapNode* GetMapNode() const { return m_mapNode.get(); }
    /// The manipulator that steers the camera now, which may be one that a tool has put on the view.
    osgEarth::Util::EarthManipulator& GetManipulator() const;

    /// Back to the empty globe, without models, layers, event handlers or another's manipulator.
    void Clear();

private:
    osg::ref_ptr<osgEarth::MapNode> m_mapNode;
    osg::ref_ptr<osgEarth::Util::EarthManipulator> m_manipulator = new osgEarth::Util::EarthManipulator;
};
