/*
 * Drives the property band through clicks in the globe view, rows of the model tree, tool changes
 * and direct updates, and reads back what the band then lists. The tests on the running program
 * open a sample line or substation first, because towers, systems and linked documents come from
 * the current solution. The last test needs no program: it builds a bare property list and edits
 * it by keyboard.
 */
#include "host/gis_view/gis_common_tool.h"
#include "host/views/tools/sel_tool_manager.h"
#include "panels/files/file_node.h"
#include "panels/property_band/property_band_dlg.h"
#include "tests/panels/panels_fixture.h"

#include <QSignalSpy>

namespace {

class PropertyBand : public PanelsTest
{
protected:
    void ClickOnTower(int number)
    {
        // The view is centred a little above the tower's base, because a click without a position
        // lands in the middle of the widget and so meets the tower.
        CGISCommonTool::LocateViewPoint(Tower(number).GetPosition() + osg::Vec3d(0, 0, 12), 60, -10, 200);
        QTest::mouseClick(&View(), Qt::LeftButton);
    }

    QStringList Documents() const { return ColumnTexts(Tree("linkedDocuments"), file_key::kName); }
};

TEST_F(PropertyBand, FollowsThePickToolAndEmptiesForAnother)
{
    app.OpenProject(MakeSampleLine());
    // The prompt shows that picking is already active after opening, without a command.
    EXPECT_EQ(app.Frame().GetPrompt(), "请选择模型:");
    ClickOnTower(3);
    EXPECT_THAT(Band(), Contains("杆塔编号=N3"));
    EXPECT_TRUE(IsHighlighted(Tower(3).GetTower()));
    QTest::mouseClick(&View(), Qt::RightButton);
    EXPECT_THAT(Band(), IsEmpty());

    ClickOnTower(3);
    // The band may empty a little after the tool is installed, so the check is repeated until it
    // holds.
    CSelToolManager::Instance().InstallSelectTool(new CElementSetTool, ToolRole::Temporary, {});
    EXPECT_TRUE(Eventually([&] { return Band().isEmpty(); }));
}

TEST_F(PropertyBand, ThePickToolEmptiesTheBandAndLeavesTheHighlight)
{
    app.OpenProject(MakeSampleLine());
    // Another tool is installed first, so that CMD_SELECTTOOL below really changes tools while N7
    // is selected through the tree.
    CSelToolManager::Instance().InstallSelectTool(new CElementSetTool, ToolRole::Temporary, {});
    app.RunCommand("CMD_MODELLIST");
    ClickTab(Find(app.Frame(), "modelStructure"), "4");
    CTreeListCtrl& models = Tree("modelTree");
    ClickCell(models, RowOf(models, "N7"), u"模型名称"_s);
    ASSERT_TRUE(IsHighlighted(Tower(7).GetTower()));
    ASSERT_THAT(Band(), Contains("杆塔编号=N7"));
    app.RunCommand("CMD_SELECTTOOL");
    EXPECT_THAT(Band(), IsEmpty());
    EXPECT_TRUE(IsHighlighted(Tower(7).GetTower()));
}

TEST_F(PropertyBand, ListsAndOpensTheDocumentsLinkedToAnEntry)
{
    const CString folder = app.OpenProject(MakeSampleLine());
    // The list names the entry in capitals, so the lookup may not depend on the case of the file
    // name.
    const CString entry = Tower(3).GetTower().GetGimFileName().toUpper();
    // lost.pdf is listed below but not written here; outside.pdf exists, but above the project's
    // folder.
    for (const char* file : {"图纸/a.pdf", "图纸/b.pdf", "c.docx", "../outside.pdf"})
        WriteTestFile(QDir::cleanPath(folder + file), "x");
    // The lines vary on purpose: blanks around the sign, backslashes, a trailing sign after b.pdf,
    // a file that does not exist and a path that leaves the folder. Only a.pdf and c.docx come
    // through.
    const CString list =
        u" %1 = 图纸\\a.pdf\r\n%1=c.docx\r\n%1=图纸\\b.pdf=\r\n%1=lost.pdf\r\n%1=..\\outside.pdf\r\n"_s;
    WriteTestFile(folder + "DOCLIST.INI", toolkit::ToAnsi(list.arg(entry)));
    // The project was open before the list was written, so it is closed and opened again to show
    // it.
    app.CloseProject();
    app.OpenEntry("工程");

    ClickOnTower(3);
    ClickTab(app.Frame(), "关联图纸");
    EXPECT_THAT(Documents(), ElementsAre("项目", "工程", "图纸", "a.pdf", "c.docx"));
    SaveScreenshot(app.Frame(), "linked-documents");
    // Row 2 is the folder 图纸 and opens nothing; row 3 is a.pdf, the one document expected to open.
    ClickCell(Tree("linkedDocuments"), 2, file_key::kName);
    ClickCell(Tree("linkedDocuments"), 3, file_key::kName);
    EXPECT_THAT(app.OpenedDocuments(), ElementsAre(folder + "图纸/a.pdf"));

    // A second project without a list must not go on showing the documents of the first, though
    // its tower N3 has the same properties.
    ASSERT_TRUE(Succeeds(MakeSampleLine().Write(AddLocalProject("项目", "二期", GimRootType::Line) + "模型.gim")));
    app.OpenEntry("二期");
    ClickOnTower(3);
    EXPECT_THAT(Band(), Contains("杆塔编号=N3"));
    EXPECT_THAT(Documents(), IsEmpty());
}

TEST_F(PropertyBand, ShowsASystemsFamilyByLevelAndTheElementOfAProfession)
{
    app.OpenProject(MakeSampleSubstation());
    const CGimBDSystem system = Root().GetBDStation().GetUnitByIndex(1).GetSystemByIndex(0);
    CPropertyBandDlg& band = CPropertyBandDlg::GetInstance();
    // Without a level the system gives an empty band; the second level gives its family
    // properties.
    band.UpdateBand(system);
    EXPECT_THAT(Band(), IsEmpty());
    band.UpdateBand(system, SystemLevel::Second);
    EXPECT_THAT(Band(), ElementsAre("工程属性", "电压等级=AC220kV", "系统名称=1号主变间隔"));

    IGim& item = *GetCurSolution()->GetGims().front();
    CProferssionReviewEventListener::NotifyGimProfressionChanged(item, GimProfession::Station);
    EXPECT_THAT(Band(), Contains("建设地点=东山镇"));
    const CPropList& list = Find<CPropList>(app.Frame(), "properties");
    ASSERT_TRUE(list.isVisible());
    for (QTreeWidgetItemIterator row(const_cast<CPropList*>(&list)); *row; ++row) {
        const CString name = (*row)->text(0);
        if ((*row)->parent()) {
            // Two indentations are added to the text's width, so a name passes only if it fits its
            // column uncut.
            EXPECT_LE(list.fontMetrics().horizontalAdvance(name) + 2 * list.indentation(), list.columnWidth(0)) << name;
        }
    }
    CProferssionReviewEventListener::NotifyGimProfressionChanged(item, GimProfession::Wall);
    EXPECT_THAT(Band(), IsEmpty());
}

TEST(PropList, OnlyTheValuesOfAnEditableGroupCanBeChanged)
{
    CPropList list("list");
    list.AddGroup("固定", {{"甲", "1"}});
    list.AddGroup("可改", {{"乙", "2"}}, CPropList::Access::Editable);
    list.show();
    QSignalSpy changes(&list, &CPropList::PropertyChanged);
    // Selects the group's first row, presses the edit key and looks for a line edit inside the
    // list; null means that no editor opened.
    const auto editorOf = [&](int group) {
        list.setCurrentItem(list.topLevelItem(group)->child(0));
        QTest::keyClick(&list, Qt::Key_F2);
        return list.findChild<QLineEdit*>();
    };
    // The fixed group is tried first: an editor left open by the other group would be found here
    // too.
    EXPECT_EQ(editorOf(0), nullptr);
    QLineEdit* editor = editorOf(1);
    ASSERT_NE(editor, nullptr);
    editor->setText("3");
    list.EndEdit();
    // One signal in all, with the row's name and new value; the value's bold font then marks it as
    // changed.
    EXPECT_THAT(changes, ElementsAre(QVariantList{"乙", "3"}));
    EXPECT_TRUE(list.topLevelItem(1)->child(0)->font(1).bold());
}

} // namespace
