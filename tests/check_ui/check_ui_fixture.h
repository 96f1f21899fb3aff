// The running program with a project open, its check dialog, and where its 3D view looks.
#pragma once

#include "check_engine/data_check_manage.h"
#include "check_engine/result_rows.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/globe_view_port.h"
#include "shared/solution_getters.h"
#include "tests/support/app_driver.h"
#include "tests/support/packages/sample_packages.h"

using namespace test_support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum CheckModuleType;

// Findings come either from the program's own checks on a sample package or from SetModules and
// AddRow, which have to run before OpenDialog. Item, Module and OpenDialog read the current
// solution, so a project must be open first; List, Status and Click need the dialog that
// OpenDialog stores.
class CheckUiFixture : public testing::Test
{
protected:
    static IGim& Item(size_t index = 0) { return *GetCurSolutionGimList().at(index); }
    // Returns the inserted row so that a test can go on to tag it.
    static CheckResultRow& AddRow(KNode& module, std::initializer_list<KNode::Datum> data)
    {
        return *module.InsertNode(MakeRow(data));
    }

    /// Gives the item these modules in place of a check. They can be filled until a dialog or report reads them.
    static void SetModules(const IGim& item, std::initializer_list<CheckModuleType> types)
    {
        // A listed type without rows reads as checked with nothing found, while a type left out
        // reads as not checked.
        CheckModules modules;
        for (const CheckModuleType type : types)
            modules.push_back(MakeModule(type, {}));
        CDataCheckManage::GetInstance().SetResults(&item, std::move(modules));
        CDataCheckManage::GetInstance().SetChecked(true);
    }
    // Dereferences the result it finds, so the type must be among those the item has.
    static KNode& Module(CheckModuleType type, size_t item = 0)
    {
        return *CDataCheckManage::GetInstance().FindResult(&Item(item), type);
    }

    /// As "a.gim" and "b.gim".
    void OpenTwo(const CPackageBuilder& first, const CPackageBuilder& second)
    {
        // The project takes its kind from the first package alone. Both packages are written
        // before the entry is opened, so that opening finds them together.
        const CString folder = AddLocalProject("项目", "工程", first.Kind());
        ASSERT_TRUE(Succeeds(first.Write(folder + "a.gim")));
        ASSERT_TRUE(Succeeds(second.Write(folder + "b.gim")));
        app.OpenEntry("工程");
    }

    void OpenDialog(const CString& tab = "文件头信息")
    {
        // The first package decides which command runs, and any kind but a line gets the second
        // one.
        app.RunCommand(GetGimProjectType(&Item()) == GimRootType::Line ? "CMD_SDDATACHECK" : "CMD_BDDATACHECK");
        dialog = &Find(app.Frame(), "dataCheck");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 60'000));
        ClickTab(*dialog, tab);
    }

    CTreeListCtrl& List(const CString& name) const { return Find<CTreeListCtrl>(*dialog, name); }
    QStringList Texts(const CString& list, const CString& column) const { return ColumnTexts(List(list), column); }
    CString Status() const { return Find<QLabel>(*dialog, "status").text(); }
    // The text only picks the row; the cell clicked may be in another column, such as the mark
    // beside a tower number.
    void Click(const CString& list, const CString& text, const CString& column)
    {
        ClickCell(List(list), RowOf(List(list), text), column);
    }
    void ChooseFromMenu(const CString& list, int row, const CString& entry)
    {
        // The answer is arranged first, because the menu opens during the click.
        app.ExpectMenu(entry);
        RightClickCell(List(list), row, "序号");
        app.WaitUntilAnswered();
    }

    // Viewers are top-level windows rather than children of the dialog, so the whole application
    // is searched.
    QStringList ViewerTitles() const
    {
        QStringList titles;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "textViewer")
                titles += window->windowTitle();
        return titles;
    }

    static osgEarth::Viewpoint Viewpoint() { return CGlobeViewPort::GetActive()->GetManipulator().getViewpoint(); }
    /// Metres east, north and up of a position.
    static osg::Vec3d TargetFrom(const osg::Vec3d& position)
    {
        // OSG multiplies row vectors from the left. The position is longitude, latitude, height,
        // so a BLHA text of "31,115,20,90" is looked up as {115, 31, 20}.
        return Viewpoint().focalPoint.toWorld() *
               osg::Matrixd::inverse(osgEarth::GeoPoint(position).createLocalToWorld());
    }
    static int CountShownViewNodes()
    {
        // Only direct children with a non-zero mask count, so tests compare with a number taken
        // before any marker is shown.
        const osg::Group& root = *CGISCommonTool::GetActiveViewPort()->GetModelRoot();
        return int(std::ranges::count_if(std::views::iota(0u, root.getNumChildren()),
                                         [&](unsigned index) { return root.getChild(index)->getNodeMask() != 0; }));
    }
    static bool IsFaded(const osg::Node* model)
    {
        return model->getStateSet() && model->getStateSet()->getAttribute(osg::StateAttribute::BLENDCOLOR);
    }
    // Counts any state set without a blend colour, which relies on untouched models having no
    // state set at all.
    static bool IsHighlighted(const osg::Node* model) { return model->getStateSet() && !IsFaded(model); }

    AppDriver app;
    // Turns null when the window is deleted, which is how tests see that closing the project takes
    // the dialog along.
    QPointer<QWidget> dialog;
};
