// Changes the selection of a design model and tells the view about it. A null model has nothing selected.
#pragma once

#include "host/design_file/design_model.h"

#include <QObject>

namespace qmr::designfile::model {

class SelectionSetManager : public QObject
{
    Q_OBJECT

public:
    static SelectionSetManager& GetManager();

    /// In the order of selecting.
    std::vector<ElementRef> GetElements(const DesignModel* model) const;

    void AddElement(DesignModel& model, const ElementRef& element);
    void EmptyAll(DesignModel* model);

signals:
    void SelectionChanged(osg::Node* node, bool selected);
};

} // namespace qmr::designfile::model

using qmr::designfile::model::SelectionSetManager;
