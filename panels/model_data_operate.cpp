/*
 * Turns a picked tree node into three effects: its properties in the band, a highlight on its
 * models and a camera move. Both entry points first clear the last pick, then branch by the node's
 * tag, since a group node has no element of its own and must borrow one from its children or
 * parents. A tower sub-device without geometry gets a box instead, which is built at its first
 * pick and afterwards only hidden and shown.
 */
#include "panels/model_data_operate.h"

#include "host/business/solution/solution_tools.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/high_light_manager.h"
#include "host/views/tools/sel_tool_manager.h"
#include "panels/marker_nodes.h"
#include "panels/model_tree/model_node.h"
#include "panels/model_tree/picked_models.h"
#include "panels/property_band/property_band_dlg.h"
#include "shared/solution_getters.h"

using namespace CGimCommonTools;

namespace {

void ShowInBand(const CGimBase& element, SystemLevel level = SystemLevel::None)
{
    CPropertyBandDlg::GetInstance().ShowProperty(element, true, level);
}

// An empty OSG group has a negative bounding radius, so the test turns down nodes with nothing to
// draw as well as null.
bool HasGeometry(const osg::Node* node)
{
    return node && node->getBound().radius() > 0;
}

// The camera looks at the top of the model's sphere, so that a tall model is not seen from inside, and keeps the
// angle at which the reviewer was looking.
void FlyTo(osg::Node* node)
{
    constexpr double kViewRange = 20;
    // An invalid bound leaves the camera where it is. Otherwise the target is raised by the
    // radius: a centre at height 50 with a radius of 15 gives a target at 65.
    if (const osg::BoundingSphered bound = CGISCommonTool::GetModelsBound({node}); bound.valid()) {
        osg::Vec3d top = CCoordConverter::WorldToWGS84(bound.center());
        top.z() += bound.radius();
        CGISCommonTool::LocateViewPtNoChangeAngle(top, kViewRange);
    }
}

// A group of systems shows the family that its first system has for the group's level.
void ShowStationNodeProperty(KNode& node)
{
    const auto showSystem = [](KNode* system, SystemLevel level) {
        if (system && system->GetTag() == gim_tag::kSystem)
            ShowInBand(CGimBase(system), level);
    };
    switch (node.GetTag()) {
    case model_tag::kFirstLevelGroup:
        // The first system lies two steps down, below the first second-level group.
        return showSystem(node.GetNode(0)->GetNode(0), SystemLevel::First);
    case model_tag::kSecondLevelGroup:
        return showSystem(node.GetNode(0), SystemLevel::Second);
    case gim_tag::kSystem:
        return showSystem(&node, SystemLevel::Third);
    default:
        return ShowInBand(CGimBase(&node));
    }
}

void LocateFirstTower(const IGim& item)
{
    if (const auto towers = GetGimTowerPackageListInOrder(item.GetGimRoot()); !towers.empty())
        LocateTowerPoint(towers.front());
}

void LocateTowersOf(const CGimBase& element)
{
    LocateTowerPointList(GetGimTowerPackageListInOrder(element));
}

/// Flies to the first of the elements that can be seen; false when there is none.
bool LocateFirstModel(const std::vector<KNode*>& elements)
{
    // The projection hands each element's scene node to the test, so elements without a node count
    // as null and are passed over.
    const auto found = std::ranges::find_if(elements, HasGeometry, GetKNodeOsgNode);
    if (found != elements.end())
        FlyTo(GetKNodeOsgNode(*found));
    return found != elements.end();
}

/// Flies to the first element when it can be seen; false when it cannot.
bool LocateFirstElement(const std::vector<KNode*>& elements)
{
    // The list must not be empty; the caller tests that first.
    osg::Node* first = GetKNodeOsgNode(elements.front());
    const bool isVisible = HasGeometry(first);
    if (isVisible)
        FlyTo(first);
    return isVisible;
}

/// Moves the camera to a picked node; false when there is nothing to see.
bool LocateLineNode(KNode& node, const std::vector<KNode*>& models)
{
    switch (node.GetTag()) {
    case gim_tag::kTowerGroup:
        LocateTowerPoint(CGimTowerPackage(&node));
        return true;
    // The wire group is a grouping node without an element, so the towers are those of the strain
    // section above it.
    case gim_tag::kWireGroup:
        LocateTowersOf(CGimBase(node.GetParent()));
        return true;
    // A wire type sits below the wire group, which puts the strain section two steps up.
    case gim_tag::kWireSubDevice:
        LocateTowersOf(CGimBase(node.GetParent()->GetParent()));
        return true;
    case gim_tag::kCrossGroup:
    case gim_tag::kCrossSubDevice:
        return LocateFirstModel(models);
    default:
        const std::vector<CGimTowerPackage> towers = GetGimTowerPackageListInOrder(CGimBase(&node));
        LocateTowerPointList(towers);
        // False only if there are no towers and the first model has no geometry. A node with
        // neither towers nor models still answers true, so that its properties are shown.
        return !towers.empty() || models.empty() || LocateFirstElement(models);
    }
}

void ShowLineNodeProperty(KNode& node)
{
    // The node of a wire type stands for no element, but all wires below it share the type, so the
    // first one supplies the properties. The wire group has none to supply and passes an empty
    // element.
    if (node.GetTag() == gim_tag::kWireSubDevice)
        CPropertyBandDlg::GetInstance().ShowCommonProperty(CGimWireSubDevice(node.GetNode(0)).GetObjectModelPointer());
    else
        ShowInBand(node.GetTag() == gim_tag::kWireGroup ? CGimBase() : CGimBase(&node));
}

osg::ref_ptr<osg::Group> CreateFrameBox(const CString& subDeviceType)
{
    if (subDeviceType == gim_sub_device::kTower)
        return CreateBoxNode(10, 30);
    if (subDeviceType == gim_sub_device::kFoundation)
        return CreateBoxNode(10, 10);
    return CreateBoxNode(0.1, 1);
}

} // namespace

CModelDataOperate& CModelDataOperate::GetInstance()
{
    return CSingletonTool::Get<CModelDataOperate>(u"ModelDataOperate"_s);
}

// The old highlight and boxes are cleared before anything new is shown, because highlighting adds
// to what is already there. The station node itself is only flown to: highlighting it would colour
// the whole model.
void CModelDataOperate::SelectStationNode(KNode& node)
{
    if (!GetCurSolution())
        return;
    CSelToolManager::Instance().UninstallSelectTool();
    ClearPick();
    ShowStationNodeProperty(node);

    const NodeList models = GetModelNodeByGimNode(CollectStationModels(node));
    if (node.GetTag() != gim_tag::kStation)
        GetHighLightManager().HighLight(models);
    CGISCommonTool::LocateModelsBound(models);
}

void CModelDataOperate::SelectLineNode(KNode& node)
{
    if (!GetCurSolution())
        return;
    ClearPick();
    // A tower sub-device takes its own path, as it may have to be shown as a box.
    if (node.GetTag() == gim_tag::kTowerSubDevice)
        return SelectTowerSubDevice(CGimTowerSubDevice(&node));

    const std::vector<KNode*> models = CollectLineModels(node);
    // When there is nothing to see, the pick ends here: the old highlight is already gone, but the
    // band keeps what it showed.
    if (!LocateLineNode(node, models))
        return;
    ShowLineNodeProperty(node);
    HighlightGimNodes(models);
}

// The boxes are hidden, not removed, so that a later pick of the same sub-device can reuse them.
void CModelDataOperate::ClearPick()
{
    GetHighLightManager().Reset();
    for (const auto& [device, frame] : m_frames)
        CBusinessCommonTools::ShowModels({frame}, false);
}

void CModelDataOperate::SelectTowerSubDevice(const CGimTowerSubDevice& device)
{
    ShowInBand(device);
    if (osg::Node* model = GetKNodeOsgNode(device.get()); HasGeometry(model))
        HighlightAndLocate({model}, highlight_style::kDefault);
    else
        ShowSubDeviceFrame(device);
}

void CModelDataOperate::ShowSubDeviceFrame(const CGimTowerSubDevice& device)
{
    // The first pick of a device puts a null entry into the map, and the reference lets the new
    // box be stored straight into it. Later picks find the box and skip the building, so its place
    // is fixed at the first pick.
    osg::ref_ptr<osg::Node>& frame = m_frames[device.get()];
    if (!frame) {
        const CGimTowerPackage group(device.GetParentByIndex(0));
        frame = CreateGeoPlacedNode(CreateFrameBox(device.GetSubDeviceType()), group.GetPosition(),
                                    group.GetRotateNorth(), device.GetTransformMatrix());
        CGisUpdateNodeTool::AddToModel(frame);
    }
    // Needed for a reused box too, since clearing the previous pick has hidden it.
    CBusinessCommonTools::ShowModels({frame}, true);
    HighlightAndLocate({frame}, highlight_style::kYellow);
}

void CModelDataOperate::HighlightGimNodes(const std::vector<KNode*>& elements)
{
    GetHighLightManager().Reset();
    GetHighLightManager().HighLight(GetModelNodeByGimNode(elements));
}

void CModelDataOperate::HighlightAndLocate(const NodeList& nodes, const CString& style)
{
    if (nodes.empty())
        return;
    GetHighLightManager().HighLight(nodes, style);
    FlyTo(nodes.front());
}

void LocateGimItem(const IGim& item)
{
    if (GetGimProjectType(&item) != GimRootType::Substation)
        return LocateFirstTower(item);
    if (const osg::BoundingSphered bound = CGISCommonTool::GetModelsBound({item.GetModelNode()}); bound.valid())
        CGISCommonTool::LocateViewPoint(CCoordConverter::WorldToWGS84(bound.center()), 0, -90, 40);
}
