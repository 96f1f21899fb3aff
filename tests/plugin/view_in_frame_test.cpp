/*
 * Loads sample packages into the live globe view and checks what a click selects and what the view
 * draws. A locating call first aims the camera, because the click lands in the centre of the view
 * and takes whatever is there. Pictures of the framebuffer, taken from the same position, then
 * show whether selecting, clearing or closing changed the drawing.
 */
#include "host/business/solution/solution_manager_service.h"
#include "host/business/solution/solution_tools.h"
#include "host/design_file/selection_set_manager.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"
#include "host/gis_view/model_hide_tool.h"
#include "host/views/tools/sel_tool_manager.h"
#include "shared/solution_getters.h"
#include "tests/support/app_driver.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"

#include <QTest>

namespace {

class ViewInFrame : public testing::Test
{
protected:
    // QTest clicks the centre of the widget when it is given no position. The first selected
    // element is mapped back to its node in the solution, and a click that hits nothing gives
    // null.
    KNode* ClickInTheMiddle()
    {
        QTest::mouseClick(&view, Qt::LeftButton);
        const auto selected = SelectionSetManager::GetManager().GetElements(GetActiveDesignModel());
        return selected.empty() ? nullptr : GetCurSolution()->FindElement(selected.front().GetNode());
    }

    // Has to be declared before view, which is bound to the active view port once the application
    // is up.
    AppDriver app;
    CGlobeViewPort& view = *CGlobeViewPort::GetActive();
};

TEST_F(ViewInFrame, AClickOnALocatedTowerSelectsItAndClosingEmptiesTheView)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.Frame(), 60'000));
    // Taken before anything is loaded, as the reference for the view after closing.
    const QImage empty = view.grabFramebuffer();
    const auto towers =
        CGimCommonTools::GetGimTowerPackageListInOrder(OpenAndLoad(test_support::MakeSampleLine()).GetGimRoot());
    CSelToolManager::Instance().InstallSelectTool(new CElementSetTool, ToolRole::Default, u"请选择模型:"_s);
    EXPECT_EQ(app.Frame().GetPrompt(), u"请选择模型:"_s);
    CGimCommonTools::LocateTowerPointList(towers);
    SaveScreenshot(app.Frame(), "line-far");

    CGimCommonTools::LocateTowerPoint(towers[2]);
    const QImage plain = view.grabFramebuffer();
    SaveScreenshot(app.Frame(), "line-tower");
    // From close by, the middle of the picture can be a gap in the lattice.
    CGISCommonTool::LocateViewPoint(towers[2].GetPosition() + osg::Vec3d(0, 0, 12), 60, -10, 200);
    EXPECT_EQ(ClickInTheMiddle(), towers[2].GetTower().get());
    // Goes back to the position of the plain picture, so that the selection is the only
    // difference. The right click then clears it, and the pictures match again.
    CGimCommonTools::LocateTowerPoint(towers[2]);
    EXPECT_NE(view.grabFramebuffer(), plain);
    SaveScreenshot(app.Frame(), "line-selected");
    QTest::mouseClick(&view, Qt::RightButton);
    EXPECT_EQ(view.grabFramebuffer(), plain);

    ISolutionManagerService::Find()->CloseSolution();
    EXPECT_EQ(view.grabFramebuffer(), empty);
    EXPECT_EQ(app.Frame().GetPrompt(), "");
}

TEST_F(ViewInFrame, AClickOnAPartSelectsItsEquipmentWhichCanBeHidden)
{
    const IGim& item = OpenAndLoad(test_support::MakeSampleSubstation());
    CModelHideTool::Instance().CreateHideModelStaticMenu();
    CGISCommonTool::LocateBound(CGISCommonTool::GetModelsBound({item.GetModelNode()}), 30, -35);
    SaveScreenshot(app.Frame(), "station-far");

    CGISCommonTool::LocateViewPoint(CBusinessCommonTools::GetVec3d(item.GetGimRoot().GetBLHA()), 40, -20, 95);
    SaveScreenshot(app.Frame(), "station-near");

    KNode* part = item.GetGimRoot().get()->GetAllNode(gim_tag::kPart).front();
    // Frames the part so that the centre click hits it. What gets selected is its parent, the
    // equipment, and not the part.
    CGISCommonTool::LocateModelBound(GetKNodeOsgNode(part));
    ASSERT_EQ(ClickInTheMiddle(), part->GetParent());
    SaveScreenshot(app.Frame(), "station-selected");

    Press(app.Frame(), "hideSelected");
    // The camera has not moved, so the same click now goes through to something else or to
    // nothing.
    EXPECT_NE(ClickInTheMiddle(), part->GetParent());
    Press(app.Frame(), "showHidden");
    EXPECT_EQ(ClickInTheMiddle(), part->GetParent());
}

} // namespace
