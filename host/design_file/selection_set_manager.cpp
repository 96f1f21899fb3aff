/*
 * The selected elements are stored in the model itself; this singleton edits that list and sends a
 * signal for each element concerned.
 */
#include "host/design_file/selection_set_manager.h"

#include <algorithm>

namespace qmr::designfile::model {

SelectionSetManager& SelectionSetManager::GetManager()
{
    static SelectionSetManager manager;
    return manager;
}

std::vector<ElementRef> SelectionSetManager::GetElements(const DesignModel* model) const
{
    return model ? model->m_selection : std::vector<ElementRef>();
}

void SelectionSetManager::AddElement(DesignModel& model, const ElementRef& element)
{
    // An element that is selected already keeps its place and is not listed twice, yet the signal
    // is sent all the same.
    if (std::ranges::find(model.m_selection, element) == model.m_selection.end())
        model.m_selection.push_back(element);
    emit SelectionChanged(element.GetNode(), true);
}

void SelectionSetManager::EmptyAll(DesignModel* model)
{
    if (!model)
        return;
    // The list is emptied before the first signal, so a slot that reads the selection finds it
    // empty and cannot disturb the loop.
    for (const ElementRef& element : std::exchange(model->m_selection, {}))
        emit SelectionChanged(element.GetNode(), false);
}

} // namespace qmr::designfile::model
