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
    if (const auto element = Locate(*model, event))
        SelectionSetManager::GetManager().AddElement(*model, *element);
}

void CElementSetTool::_OnResetButton(const ButtonEvent&)
{
    SelectionSetManager::GetManager().EmptyAll(CModelManager::GetInst().GetActiveModel());
}

bool CElementSetTool::_OnPostLocate(const ElementRef&, const osg::Vec3d&)
{
    return true;
}

std::optional<ElementRef> CElementSetTool::Locate(const DesignModel& model, const ButtonEvent& event)
{
    for (const double tolerance : kTolerances) {
        for (const auto& hit : event.viewPort.GetIntersectorList(event.point, tolerance)) {
            const auto element = model.FindElement(hit.nodePath);
            if (element && _OnPostLocate(*element, hit.worldPoint))
                return element;
        }
    }
    return std::nullopt;
}
