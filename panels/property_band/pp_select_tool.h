// The pick tool of an open project: the property band follows what it selects.
#pragma once

#include "host/views/tools/element_set_tool.h"

class CPPSelectTool : public CElementSetTool
{
public:
    void _OnDataButton(const ButtonEvent& event) override;
    void _OnResetButton(const ButtonEvent& event) override;
    void _PreExitTool() override;

protected:
    bool _OnPostLocate(const ElementRef& element, const osg::Vec3d& hitPoint) override;
};
