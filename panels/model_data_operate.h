// Answers a pick in a model tree (see model_tree/) with properties, a highlight and a move of the camera, and makes
// the markers that stand in the 3D view for what has no model. It lives as long as the open project.
#pragma once

#include "host/common_tools/singleton_tool.h"
#include "host/design_file/design_model.h"
#include "host/gim/wrappers/gim_root.h"

#include <osg/Group>

class CModelDataOperate : public CSingletonBase
{
public:
    static CModelDataOperate& GetInstance();

    void SelectStationNode(KNode& node);
    void SelectLineNode(KNode& node);

    /// Highlights the elements' models in place of whatever was highlighted.
    static void HighlightGimNodes(const std::vector<KNode*>& elements);
    /// Adds to what is highlighted, and flies to the first node.
    static void HighlightAndLocate(const NodeList& nodes, const CString& style);

    /// A box of width × width × height metres, with one corner a metre below the origin.
    static osg::ref_ptr<osg::Group> CreateBoxNode(double width, double height);
    /// Puts a node on the globe: by the matrix within the frame of a station or tower position, which lies at
    /// (longitude, latitude, height) and whose X points east at an angle of 90 degrees.
    static osg::ref_ptr<osg::Group> CreateGeoPlacedNode(osg::Node* node, const osg::Vec3d& position, double angle,
                                                        const osg::Matrixd& matrix);

private:
    void ClearPick();
    void SelectTowerSubDevice(const CGimTowerSubDevice& device);
    void ShowSubDeviceFrame(const CGimTowerSubDevice& device);

    /// The boxes that stand for tower sub-devices without geometry.
    std::map<const KNode*, osg::ref_ptr<osg::Node>> m_frames;
};
