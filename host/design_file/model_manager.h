// Knows the design model of the open solution.
#pragma once

#include "host/design_file/design_model.h"

namespace qmr::designfile::model {

class CModelManager
{
public:
    static CModelManager& GetInst();

    /// Null when nothing is open.
    DesignModel* GetActiveModel() const { return m_active.get(); }
    /// Empties the selection of the model that was active.
    void SetActiveModel(osg::ref_ptr<DesignModel> model);

private:
    osg::ref_ptr<DesignModel> m_active;
};

} // namespace qmr::designfile::model

using qmr::designfile::model::CModelManager;
