/*
 * Lets a click pick elements of the open solution and has the property band read the resulting
 * selection.
 */
#include "panels/property_band/pp_select_tool.h"

#include "host/gis_view/high_light_manager.h"
#include "panels/property_band/property_band_dlg.h"
#include "shared/solution_getters.h"

void CPPSelectTool::_OnDataButton(const ButtonEvent& event)
{
    // The old selection goes before the base class picks, so that a click replaces it and does not
    // add to it.
    ResetHighlightAndSelection();
    CElementSetTool::_OnDataButton(event);
    CPropertyBandDlg::GetInstance().OnUpdateFromSelection();
}

void CPPSelectTool::_OnResetButton(const ButtonEvent&)
{
    ResetHighlightAndSelection();
    CPropertyBandDlg::GetInstance().OnUpdateFromSelection();
}

// What the band shows next depends on the tool that follows, which is not installed yet.
void CPPSelectTool::_PreExitTool()
{
    GetHighLightManager().Reset();
    // FindInstance is used so that leaving the tool does not create a band. Qt drops the queued
    // call if the band is destroyed first.
    if (CPropertyBandDlg* band = CPropertyBandDlg::FindInstance())
        QMetaObject::invokeMethod(band, &CPropertyBandDlg::OnUpdateFromSelection, Qt::QueuedConnection);
}

bool CPPSelectTool::_OnPostLocate(const ElementRef& element, const osg::Vec3d&)
{
    const CSolution* solution = GetCurSolution();
    // Elements that the open solution does not know are refused, and without a solution each one
    // is.
    return solution && solution->FindElement(element.GetNode());
}
