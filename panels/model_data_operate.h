// Answers a pick in a model tree (see model_tree/) with properties, a highlight and a move of the camera. It lives as
// long as the open project, and keeps the boxes that it shows for tower sub-devices without geometry.
#pragma once

#include "host/common_tools/singleton_tool.h"
#include "host/design_file/design_model.h"
#include "host/gim/wrappers/gim_root.h"

#include <osg/Node>

class IGim;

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

private:
    void ClearPick();
    void SelectTowerSubDevice(const CGimTowerSubDevice& device);
    void ShowSubDeviceFrame(const CGimTowerSubDevice& device);

    /// The boxes that stand for tower sub-devices without geometry.
    std::map<const KNode*, osg::ref_ptr<osg::Node>> m_frames;
};

/// Moves the 3D view to a loaded item: onto the station, or to the line's first tower.
void LocateGimItem(const IGim& item);
