/*
 * Drives the library dialogs as a user would and checks what they show and what they leave on the
 * disk. Most tests write packages into a library folder and open the dialog with a function that
 * works on its window. The preview is judged by its colours: elements have known ones, and a
 * picked element turns magenta. Edits are judged by reading the packages again, in part only after
 * the dialog has closed, since closing saves too.
 */
#include "host/toolkit/installation.h"
#include "tests/library/library_fixture.h"
#include "tests/support/packages/tower_design.h"

#include <osg/ComputeBoundsVisitor>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A package that cannot be opened gives an empty map, which then fails the comparison in the
// calling test.
qmr::gim::CGimPackage::Entries EntriesOf(const CString& path)
{
    const auto package = qmr::gim::CGimPackage::Open(path);
    return package ? (*package)->GetEntries() : qmr::gim::CGimPackage::Entries();
}

void Drag(QWidget& view, Qt::MouseButton button, const QPoint& offset)
{
    const QPoint from = view.rect().center();
    QTest::mousePress(&view, button, {}, from);
    // A move has no button of its own, so the event gets NoButton there and the held button in the
    // set of pressed ones.
    QMouseEvent move(QEvent::MouseMove, from + offset, view.mapToGlobal(from + offset), Qt::NoButton, button, {});
    QApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, button, {}, from + offset);
}

// A tower position whose tower body holds a red sign besides its tower, and whose foundation is a green and a blue
// block.
test_support::CPackageBuilder MakeTowerWithSign()
{
    using namespace test_support;
    // The entries form a chain: the project names the group, and the group names the tower and its
    // base. Each of these points to a .dev, which lists .phm parts that refer to .mod shapes.
    CPackageBuilder package(GimRootType::Line);
    // Adds both entries of a block and returns what Add() gives for the .phm, so that a device can
    // refer to the block in the same expression that creates it.
    const auto block = [&](const CString& name, Rgb colour) {
        package.AddBytes(name + ".mod", CModelText().Add("Cuboid L=3000 W=3000 H=3000", {}, colour).ToBytes());
        return package.Add(name + ".phm",
                           {"SOLIDMODELS.NUM=1", "SOLIDMODEL0=" + name + ".mod", "TRANSFORMMATRIX0=" + MatrixText()});
    };
    package.AddBytes("tower.mod", TowerDesign().ModelText());
    package.Add("tower.phm", {"SOLIDMODELS.NUM=1", "SOLIDMODEL0=tower.mod", "TRANSFORMMATRIX0=" + MatrixText()});
    package.Add("tower.dev",
                {"DEVICETYPE=TOWER", "SOLIDMODELS.NUM=2", "SOLIDMODEL0=tower.phm", "TRANSFORMMATRIX0=" + MatrixText(),
                 "SOLIDMODEL1=" + block("sign", {255, 0, 0}), "TRANSFORMMATRIX1=" + MatrixText(At(0, -5000, 15000))});
    package.Add("base.dev", {"DEVICETYPE=BASE", "SOLIDMODELS.NUM=2", "SOLIDMODEL0=" + block("green", {0, 255, 0}),
                             "TRANSFORMMATRIX0=" + MatrixText(), "SOLIDMODEL1=" + block("blue", {0, 0, 255}),
                             "TRANSFORMMATRIX1=" + MatrixText(At(4000, 0, 0))});
    package.Add("tower.cbm",
                {"ENTITYNAME=Tower_Device", "OBJECTMODELPOINTER=tower.dev", "TRANSFORMMATRIX=" + MatrixText()});
    package.Add("base.cbm", {"ENTITYNAME=Tower_Device", "OBJECTMODELPOINTER=base.dev",
                             "TRANSFORMMATRIX=" + MatrixText(At(-12, 0, 0))});
    package.Add("group.cbm", {"ENTITYNAME=F4System", "GROUPTYPE=TOWER", "BLHA=31,117,0,90", "TOWER=tower.cbm",
                              "BASES.NUM=1", "BASE0=base.cbm"});
    package.Add("project.cbm", {"SUBSYSTEM=group.cbm"});
    return package;
}

} // namespace

TEST_F(Library, EverySampleOfANewHomeShowsItsModelAndProperties)
{
    ASSERT_TRUE(Succeeds(
        toolkit::CopyDirectory(toolkit::ShippedSamplesPath() + "/资源库", CPathConfig::GetResourceLibraryPath())));
    for (const CString command : {"CMD_DESIGNLIB", "CMD_EQUIPMENTLIB", "CMD_COMMONMODLELIB"}) {
        Use(command, [&](LibraryWindow& window) {
            // Taken before anything is selected, so that any difference afterwards comes from the
            // model.
            const QImage empty = window.view.grabFramebuffer();
            window.Select(window.Rows().last());
            EXPECT_NE(window.view.grabFramebuffer(), empty) << command;
            // Fatal, since the name of the first property is read below; it leaves only this
            // function, and the next library is still tried.
            ASSERT_FALSE(window.Properties().isEmpty()) << command;
            SaveScreenshot(window.dialog, command);

            const QString first = window.properties.topLevelItem(0)->child(0)->text(0);
            if (command != "CMD_DESIGNLIB") {
                // Typing must be refused: these properties are read-only.
                EXPECT_FALSE(window.TypeProperty(first, "x"));
                window.ClickPreview();
                // Checks both cases in one line: a click must colour something in the common model
                // library and nothing in the equipment library.
                EXPECT_EQ(window.Shows(Qt::magenta), command == "CMD_COMMONMODLELIB");
                SaveScreenshot(window.dialog, command + "_picked");
            }
        });
    }
    SaveScreenshot(app.Frame(), "main_after_libraries");
}

TEST_F(Library, APickTurnsTheElementMagentaUntilEscape)
{
    WriteTestFile(DesignPath("a.gim"), station);
    UseDesigns([](LibraryWindow& window) {
        window.Select("a.gim");
        EXPECT_TRUE(window.Shows(Qt::red) && window.Shows(Qt::green));
        osg::ComputeBoundsVisitor bounds;
        window.view.GetModelRoot()->accept(bounds);
        // The tolerance lets the centre lie between 9.99 and 11.01.
        EXPECT_NEAR(bounds.getBoundingBox().center().x(), 10.5, 0.51);

        window.ClickPreview();
        // Both colours must vanish, so the pick covers the whole element and not just the part
        // that was hit.
        EXPECT_TRUE(window.Shows(Qt::magenta) && !window.Shows(Qt::red) && !window.Shows(Qt::green));
        EXPECT_THAT(window.Properties(), ElementsAre("工程属性/名称=主变", "公共属性/厂家=甲厂"));
        EXPECT_FALSE(window.TypeProperty("名称", "x"));
        SaveScreenshot(window.dialog, "picked");

        QTest::keyClick(&window.view, Qt::Key_Escape);
        // Escape closes a QDialog by default; here it may only undo the pick.
        EXPECT_TRUE(window.dialog.isVisible());
        EXPECT_TRUE(window.Shows(Qt::red));
        EXPECT_THAT(window.Properties(), IsEmpty());
    });
}

TEST_F(Library, ATowerBodyShowsItsTowerAloneAndAFoundationAllItsParts)
{
    WriteTestFile(kModelLibrary.Folder() + "/塔.gim", MakeTowerWithSign().ToBytes());
    Use("CMD_COMMONMODLELIB", [](LibraryWindow& window) {
        window.Select("塔.gim");
        SaveScreenshot(window.dialog, "tower_body");
        // The sign is the only red part, so no red means that the tower body is shown without it.
        EXPECT_FALSE(window.Shows(Qt::red));
        EXPECT_TRUE(window.Shows(Qt::green) && window.Shows(Qt::blue));
        osg::ComputeBoundsVisitor bounds;
        window.view.GetModelRoot()->accept(bounds);
        // The top of the whole scene must be the top of the tower, within 1.
        EXPECT_NEAR(bounds.getBoundingBox().zMax(), test_support::TowerDesign().Height(), 1);
    });
}

TEST_F(Library, ThePreviewPansTurnsZoomsAndFitsAgain)
{
    WriteTestFile(DesignPath("a.gim"), station);
    UseDesigns([](LibraryWindow& window) {
        window.Select("a.gim");
        // The model's extent as seen in the picture, taken from its two colours.
        const auto shown = [&] { return window.AreaOf(Qt::red) | window.AreaOf(Qt::green); };
        const QRect fitted = shown();

        const QPointF middle = window.view.rect().center();
        // One notch of a wheel is 120, so -480 is four notches backwards, which zooms out.
        QWheelEvent wheel(middle, middle, {}, {0, -480}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window.view, &wheel);
        const QRect far = shown();
        EXPECT_LT(far.width(), fitted.width() * 0.7);

        Drag(window.view, Qt::LeftButton, {100, 50});
        const QRect panned = shown();
        // The picture must follow the mouse by the same 100 and 50 pixels; the two deviations
        // together may come to less than 25.
        EXPECT_LT((panned.center() - far.center() - QPoint(100, 50)).manhattanLength(), 25);
        QTest::keyClick(&window.view, Qt::Key_Right);
        // The right arrow key moves the view to the right, so the model shifts to the left in the
        // picture.
        EXPECT_LT(shown().center().x(), panned.center().x() - 20);

        // A drag over half the width has to turn the model until green lies to the left of red.
        Drag(window.view, Qt::MiddleButton, {window.view.width() / 2, 0});
        EXPECT_LT(window.AreaOf(Qt::green).center().x(), window.AreaOf(Qt::red).center().x());

        QTest::mouseDClick(&window.view, Qt::MiddleButton);
        // Fitting again must give exactly the first rectangle, whatever zoom, shift and turn came
        // before.
        EXPECT_EQ(shown(), fitted);
    });
}

TEST_F(Library, ACorruptPackageLeavesNothingOfTheOneBefore)
{
    WriteTestFile(DesignPath("good.gim"), station);
    // The end of the file is cut off, which makes the package unreadable.
    WriteTestFile(DesignPath("bad.gim"), station.left(station.size() - 40));
    UseDesigns([](LibraryWindow& window) {
        window.Select("good.gim");
        // The pick puts magenta and properties on show, so that there is something the next
        // package could wrongly inherit.
        window.ClickPreview();
        window.Select("bad.gim");
        window.ClickPreview();
        EXPECT_FALSE(window.Shows(Qt::red) || window.Shows(Qt::magenta));
        EXPECT_THAT(window.Properties(), IsEmpty());
        EXPECT_NE(Find<QLabel>(window.dialog, "loadFailure").text(), "");
        SaveScreenshot(window.dialog, "corrupt");
    });
}

TEST_F(Library, AnEditIsSavedOnSelectingAFolderAndOnClosingUnderANewName)
{
    auto expected = EntriesOf(WriteTestFile(DesignPath("f/a.gim"), station));
    UseDesigns([&](LibraryWindow& window) {
        window.Select("a.gim");
        ASSERT_TRUE(window.TypeProperty("abc", "7"));
        // Moving to the folder is what saves the edit; nothing else is pressed.
        window.Select("f");
        expected.at("CBM\\station.fam").replace("ABC=1", "ABC=7");
        // Comparing all entries shows that the edit changed this one value and nothing else in the
        // package.
        EXPECT_EQ(EntriesOf(DesignPath("f/a.gim")), expected);

        window.Select("a.gim");
        EXPECT_THAT(window.Properties(), Contains("工程属性/abc=7"));
        window.TypeProperty("abc", "8");
        // Closes the cell editor, so that the rename meets an edit that is complete but not yet
        // saved.
        window.properties.EndEdit();
        window.Rename("a.gim", "b");
    });
    // Continues from the first edit: the value went from 1 to 7 and now to 8, and must end up
    // under the new name.
    expected.at("CBM\\station.fam").replace("ABC=7", "ABC=8");
    EXPECT_EQ(EntriesOf(DesignPath("f/b.gim")), expected);
    EXPECT_FALSE(QFile::exists(DesignPath("f/a.gim")));
}

TEST_F(Library, AnEditThatCannotBeSavedIsKeptIfTheUserWishes)
{
    const CString path = WriteTestFile(DesignPath("a.gim"), station);
    UseDesigns([&](LibraryWindow& window) {
        window.Select("a.gim");
        window.TypeProperty("abc", "7");
        // A folder in the place of the file makes the save fail.
        ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
        app.ExpectQuestion("是否放弃", Answer::No);
        window.Select(kDesignLibrary.name);
        // The answer No keeps the package selected; the library itself, which was clicked, is row
        // 0.
        EXPECT_EQ(window.tree.GetSelectedIndex(), 1);
        EXPECT_THAT(window.Properties(), Contains("工程属性/abc=7"));
        // Clears the path again, so that the save on closing can succeed. The check after the
        // dialog relies on it.
        QDir().rmdir(path);
    });
    EXPECT_TRUE(EntriesOf(path)["CBM\\station.fam"].contains("ABC=7"));
}

TEST_F(Library, RenamingMovesWhatLiesBelowAndNeverOverwritesOrLeavesTheFolder)
{
    WriteTestFile(DesignPath("f/a.gim"), station);
    WriteTestFile(DesignPath("f/b.gim"), "b");
    UseDesigns([&](LibraryWindow& window) {
        // The blanks around the name are dropped, and the files below must then be found under g.
        window.Rename("f", " g ");
        // The three refusals are a name already taken, a path out of the folder and a forbidden
        // character. The row keeps its old name each time, so the next round finds "a.gim" again.
        for (const auto& [name, refusal] : {std::pair("b", "已存在"), {"../x", "不能"}, {"a?", "不能"}}) {
            app.ExpectMessage(refusal);
            window.Rename("a.gim", name);
        }
        window.Rename("a.gim", "plan.GIM");
        // The extension is added even though the typed name ends in .GIM, and the renamed row
        // keeps its place before b.gim.
        EXPECT_THAT(window.Rows(), ElementsAre("通用设计库", "g", "plan.GIM.gim", "b.gim"));

        DoubleClickCell(window.tree, 0, lib_key::kName);
        // No widget in the cell means that no editor opened: the library's own row cannot be
        // renamed.
        EXPECT_FALSE(window.tree.indexWidget(window.tree.GetCellIndex(0, lib_key::kName)));
    });
    EXPECT_EQ(ReadTestFile(DesignPath("g/plan.GIM.gim")), station);
    // The file whose name was refused to the other one still has its own content.
    EXPECT_EQ(ReadTestFile(DesignPath("g/b.gim")), "b");
}
