/*
 * Moves the camera and sets highlights and fading for a selected node or finding. Both entry
 * points first reset what the previous selection left. For a part or for equipment the Locate
 * function returns the models to keep, and ShowAlone fades the rest of the solution; an empty list
 * therefore fades everything.
 */
#include "check_ui/station/station_locate.h"

#include "host/business/solution/solution_tools.h"
#include "host/data_model/bns_node.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/high_light_manager.h"
#include "host/views/tools/operator_manager.h"
#include "host/views/tools/sel_tool_manager.h"
#include "shared/solution_getters.h"

using CCoordConverter::WorldToWGS84;

namespace {

constexpr double kStationRange = 100;
constexpr double kEquipmentRange = 40;
constexpr double kPartRange = 30;

void ReturnToSelectTool()
{
    CSelToolManager& tools = CSelToolManager::Instance();
    if (COperatorManager::GetInst().GetActiveTool() != tools.GetDefaultTool())
        tools.UninstallSelectTool();
}

void LocateStation(const CGimBase& station)
{
    osg::Vec3d position = CBusinessCommonTools::GetVec3d(CGimBase(station.GetRoot()).GetBLHA());
    // The altitude looked up for this place replaces the stored one; if there is none, the stored
    // one stays.
    position.z() = CGISCommonTool::GetAccurateAlt(position.x(), position.y()).value_or(position.z());
    CGISCommonTool::LocateViewPoint(position, 0, -90, kStationRange);
}

// A part whose equipment gives no place to fly to is still highlighted, but then fades with all the others.
NodeList LocatePart(const KNode& part)
{
    osg::Node* model = GetKNodeOsgNode(&part);
    if (!model)
        return {};
    GetHighLightManager().HighLight({model});
    // The view centres on the parent equipment, not on the part itself.
    const auto equipment = CGISCommonTool::GetModelsBound({GetKNodeOsgNode(part.GetParent())});
    if (!equipment.valid())
        return {};
    CGISCommonTool::LocateViewPoint(WorldToWGS84(equipment.center()), 0, -90, kPartRange);
    return {model};
}

NodeList LocateEquipment(KNode& node)
{
    // A unit or system stands for all the equipment below it.
    std::vector<KNode*> equipment =
        node.GetTag() == gim_tag::kEquipment ? std::vector{&node} : node.GetAllNode(gim_tag::kEquipment);
    // Swaps the attribute tree's nodes in place for the objects behind them before the models are
    // looked up.
    std::ranges::transform(equipment, equipment.begin(), BnsNode::ObjectOf);
    const NodeList models = CGimCommonTools::GetModelNodeByGimNode(equipment);
    // Without a valid bound the camera stays put, but highlighting goes on.
    if (const auto bound = CGISCommonTool::GetModelsBound(models); bound.valid())
        CGISCommonTool::LocateViewPtNoChangeAngle(WorldToWGS84(bound.center()), kEquipmentRange);
    GetHighLightManager().HighLight(models);
    return models;
}

void ShowAlone(const NodeList& models)
{
    NodeList all;
    std::ranges::copy(GetSolutionNodeMap() | std::views::values, std::back_inserter(all));
    // The order matters: `all` is drawn from the whole solution, so models unfaded first would be
    // faded again.
    GetHighLightManager().SetFaded(all, true);
    GetHighLightManager().SetFaded(models, false);
}

KNode* FindByDeviceFile(const KNode& root, const CString& fileName)
{
    using namespace gim_tag;
    // Tags are tried in this order, so equipment wins over an IFC object with the same device
    // file.
    for (const int tag : {kEquipment, kIfcProject, kIfcSite, kIfcBuilding, kIfcStorey, kIfcProduct}) {
        for (KNode* element : root.GetAllNode(tag)) {
            const CGimDev device = CGimBDEquipment(element).GetSubEquipDev();
            if (device && device.GetGimFileName().compare(fileName, Qt::CaseInsensitive) == 0)
                return element;
        }
    }
    return nullptr;
}

} // namespace

void LocateAttributeNode(KNode& node)
{
    GetHighLightManager().Reset();
    // Parts leave before ReturnToSelectTool, so that step is skipped for them.
    if (node.GetTag() == gim_tag::kPart)
        return ShowAlone(LocatePart(*BnsNode::ObjectOf(&node)));

    ReturnToSelectTool();
    if (node.GetTag() == gim_tag::kStation)
        LocateStation(CGimBase(&node));
    else
        ShowAlone(LocateEquipment(node));
}

void LocateColorFinding(const CheckResultRow* finding, const CGimRoot& root)
{
    GetHighLightManager().Reset();
    if (finding && root)
        CGISCommonTool::LocateModelBound(
            GetKNodeOsgNode(FindByDeviceFile(*root.get(), finding->GetText(row_key::kModelFile))));
}
