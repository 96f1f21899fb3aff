#include "host/views/tools/element_set_tool.h"

#include "host/design_file/model_manager.h"
#include "host/design_file/selection_set_manager.h"

namespace {
// What lies right under the cursor wins over a wire that merely passes near it.
constexpr double kTolerances[] = {1, IOsgViewPort::kPickTolerance};
} // namespace

void CElementSetTool::_OnDataButton(const ButtonEvent& event)
{
    DesignModel* model = CModelManager::GetInst().GetActiveModel();
    if (!model)
        return;
    SelectionSetManager::GetManager().EmptyAll(model);
    const auto located =
        Locate(*model, event, [this](const Located& found) { return _OnPostLocate(found.element, found.hitPoint); });
    if (located)
        SelectionSetManager::GetManager().AddElement(*model, located->element);
}

void CElementSetTool::_OnResetButton(const ButtonEvent&)
{
    SelectionSetManager::GetManager().EmptyAll(CModelManager::GetInst().GetActiveModel());
}

bool CElementSetTool::_OnPostLocate(const ElementRef&, const osg::Vec3d&)
{
    return true;
}

std::optional<CElementSetTool::Located> CElementSetTool::LocateFirst(const DesignModel& model, const ButtonEvent& event)
{
    return Locate(model, event, [](const Located&) { return true; });
}

std::optional<CElementSetTool::Located> CElementSetTool::Locate(const DesignModel& model, const ButtonEvent& event,
                                                                const std::function<bool(const Located&)>& accepts)
{
    for (const double tolerance : kTolerances) {
        for (const auto& hit : event.viewPort.GetIntersectorList(event.point, tolerance)) {
            if (const auto element = model.FindElement(hit.nodePath)) {
                if (Located found{*element, hit.worldPoint}; accepts(found))
                    return found;
            }
        }
    }
    return std::nullopt;
}
