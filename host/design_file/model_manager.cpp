/*
 * Keeps one process-wide reference to the active model and has the selection manager empty the
 * outgoing model when another takes its place.
 */
#include "host/design_file/model_manager.h"

#include "host/design_file/selection_set_manager.h"

namespace qmr::designfile::model {

CModelManager& CModelManager::GetInst()
{
    static CModelManager manager;
    return manager;
}

void CModelManager::SetActiveModel(osg::ref_ptr<DesignModel> model)
{
    // Comes before the assignment, which may drop the last reference to the old model and destroy
    // it.
    SelectionSetManager::GetManager().EmptyAll(m_active.get());
    m_active = std::move(model);
}

} // namespace qmr::designfile::model
