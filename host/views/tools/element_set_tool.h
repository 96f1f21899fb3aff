// The select tool: a left click selects the element under the cursor in place of what was selected, and a right click
// empties the selection. Other pick tools derive from it and narrow down what can be picked.
#pragma once

#include "host/design_file/design_model.h"
#include "host/views/tools/tool.h"

#include <functional>

class CElementSetTool : public CTool
{
public:
    void _OnDataButton(const ButtonEvent& event) override;
    void _OnResetButton(const ButtonEvent& event) override;

protected:
    struct Located
    {
        ElementRef element;
        osg::Vec3d hitPoint; ///< in the world
    };

    /// Asked about the elements under the cursor, with the world point of each hit, until it accepts one.
    virtual bool _OnPostLocate(const ElementRef& element, const osg::Vec3d& hitPoint);

    /// The element under the cursor that is asked about first, whatever it is.
    static std::optional<Located> LocateFirst(const DesignModel& model, const ButtonEvent& event);

private:
    static std::optional<Located> Locate(const DesignModel& model, const ButtonEvent& event,
                                         const std::function<bool(const Located&)>& accepts);
};
