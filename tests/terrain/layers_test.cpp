/*
 * Tests terrain layers from the fitted rasters on disk to the two panes that list them and the
 * ground height in the view. The TerrainLayers fixture prints both panes as marked names, so one
 * comparison covers order and visibility, while Ground() tells which elevation is in force. Most
 * tests put files into the project folder, open or reopen it, run the fit or tick rows, then
 * compare panes, ground and trash. GDAL's own tools make the input rasters and check the written
 * ones.
 */
#include "host/business/update_services.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "panels/files/file_node.h"
#include "shared/listed_data_source.h"
#include "terrain/fitting/fitting_points.h"
#include "terrain/layers/terrain_manager_tool.h"
#include "tests/host/globe/gdal_tools.h"
#include "tests/terrain/terrain_fixture.h"

#include <QFileInfo>

namespace {

// The first tower stands at the point that Ground() reads, so a fit shows there as 120.
const QStringList kTwoTowers{"40,116,120", "40.0003,116.0052,150"};

class TerrainLayers : public TerrainTest
{
protected:
    CTreeListCtrl& Layers() const { return Find<CTreeListCtrl>(app.Frame(), "terrainTree"); }
    CTreeListCtrl& Files() const { return Find<CTreeListCtrl>(app.Frame(), "fileTree"); }
    // The row is looked up anew for each click, since loading and deleting move the rows.
    static void Tick(CTreeListCtrl& tree, const CString& name) { ClickCell(tree, RowOf(tree, name), kActionColumn); }

    /// Each name after "+", "-" or "~", for a box or an eye that is ticked or open, empty or closed, partly ticked
    /// or half open.
    static QStringList Rows(const CTreeListCtrl& tree)
    {
        QStringList rows = ColumnTexts(tree, tree.GetLayout().columns.front().key);
        for (int row = 0; row < rows.size(); ++row) {
            // A fresh CellData for each row, so that no mark is carried over from the row before.
            CellData cell;
            tree.GetItem(row)->GetCellData({kActionColumn}, cell);
            // The check states 0, 1 and 2 index the string, so a ticked box (2) gives "+"; the eye
            // images use the same order. A negative image means no mark, and the name stays bare.
            if (const int state = cell.check ? int(*cell.check) : cell.image; state >= 0)
                rows[row].prepend(QLatin1Char("-~+"[state]));
        }
        return rows;
    }

    // For files that a test adds behind the program's back: opening the project again makes it
    // look for them.
    void Reopen()
    {
        app.CloseProject();
        app.OpenEntry("工程");
        app.RunCommand("CMD_TERRAINMANAGER");
    }

    void Delete(const CString& name)
    {
        // The expected menu is set up before the right click that opens it.
        app.ExpectMenu("删除");
        RightClickCell(Layers(), RowOf(Layers(), name), "图层名称");
        app.WaitUntilAnswered();
    }

    static void AddRaster(const CString& path, int height)
    {
        // Eight by eight pixels over 0.2 degrees each way, centred on the point that Ground()
        // reads, all of the same height.
        const CString options = "-outsize 8 8 -ot Int16 -a_srs EPSG:4326 -a_ullr 115.9 40.1 116.1 39.9 -burn %1";
        WriteTestFile(path, ReadTestFile(CreateRaster(options.arg(height))));
    }

    /// Each node of the layer tree: its name, the file of its path and, for a layer, its kind.
    static QStringList LayerNodes()
    {
        QStringList nodes;
        for (const KNode* node : CTerrainManagerTool::Instance().GetLayerTree().GetAllNode()) {
            EXPECT_TRUE(node->HasData(layer_key::kShow) && node->HasData(layer_key::kFilteredOut));
            // Groups carry no such value, which tells them from layers; their line is the name
            // alone.
            const CAny& isElevation = node->GetData(layer_key::kIsElevation);
            const CString kind = isElevation.IsEmpty() ? "" : isElevation.ToBool() ? "高程" : "影像";
            nodes.append(QStringList{node->GetText(layer_key::kName),
                                     toolkit::GetFileLogicName(node->GetText(layer_key::kPath)), kind}
                             .join(' ')
                             .trimmed());
        }
        return nodes;
    }

    // -1 stands for no elevation at that point; the heights used in these tests are 0 or more, so
    // it cannot be mistaken for one.
    static double Ground() { return CGISCommonTool::GetAccurateAlt(116, 40).value_or(-1); }
    static qsizetype Copies()
    {
        return toolkit::ReadDirectory(CPathConfig::GetAppStartPath() + "Temp/", toolkit::Depth::Children).size();
    }
};

TEST_F(TerrainLayers, AFitIsWrittenShownFoundAgainAndDeleted)
{
    const CString folder = app.OpenProject(MakeLine(kTwoTowers), "X");
    app.RunCommand("CMD_CREATETERRAIN");
    const std::string info = RunGdalTool("gdalinfo", {folder + "X_高程.tif"}).toStdString();
    // The raster reaches 0.01 degrees beyond the towers: 116 - 0.01 to the west and 40.0003 + 0.01
    // to the north.
    EXPECT_THAT(info, AllOf(HasSubstr("Type=Float32"), HasSubstr("ID[\"EPSG\",4326]"),
                            HasSubstr("Upper Left  ( 115.9900000,  40.0103000)")));
    EXPECT_EQ(RunGdalTool("gdallocationinfo", {"-valonly", folder + "X_影像.tif", "511", "300"}), "86\n115\n91\n");
    EXPECT_NEAR(Ground(), 120, 0.01);
    EXPECT_THAT(Rows(Files()), Contains("+X_高程.tif"));

    // The trash is checked at the start of each round, so the second round proves that answering
    // No threw nothing away. The layers are the same after either answer.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        EXPECT_THAT(TrashedNames(), IsEmpty());
        app.ExpectQuestion("当前地形已拟合,是否重新拟合？", answer);
        app.RunCommand("CMD_CREATETERRAIN");
        EXPECT_THAT(Rows(Layers()), ElementsAre("+拟合地形", "+X", "+X_高程", "+X_影像"));
    }
    EXPECT_EQ(Copies(), 2);
    app.CloseProject();
    // The working copies exist only while the project is open.
    EXPECT_EQ(Copies(), 0);

    // A .db without a raster of the same name is no layer: further down it is listed without a
    // mark and outlives the deletion of X.
    WriteTestFile(folder + "Y.db", "stray");
    app.OpenEntry("工程");
    app.RunCommand("CMD_TERRAINMANAGER");
    // The layers come back unticked, so this picture shows the view without them and must differ
    // once one is ticked.
    const QImage flat = View().grabFramebuffer();
    Tick(Layers(), "X_高程");
    EXPECT_THAT(Rows(Layers()), testing::UnorderedElementsAre("~拟合地形", "~X", "+X_高程", "-X_影像"));
    EXPECT_NE(View().grabFramebuffer(), flat);

    Delete("X");
    EXPECT_THAT(Rows(Layers()), IsEmpty());
    EXPECT_THAT(Rows(Files()), ElementsAre("项目", "+工程", "+X.gim", "Y.db"));
    EXPECT_EQ(TrashedNames().size(), 4);
    EXPECT_EQ(Ground(), -1);
}

TEST_F(TerrainLayers, AUsersOwnRastersSurviveAFitAndCoverIt)
{
    const CString folder = app.OpenProject(MakeLine(kTwoTowers), "X");
    AddRaster(folder + "X.tif", 300);
    AddRaster(folder + "Abc.TIFF", 400);
    // Lies beside Abc.TIFF under the same name, so the layer takes its path from here, and
    // deleting the layer has to trash both files.
    WriteTestFile(folder + "Abc.db", "tiles");
    // Named like the fitted image apart from the extension, and unreadable; it must not turn up as
    // a layer.
    WriteTestFile(folder + "X_影像.tiff", "damaged");
    Reopen();
    app.ExpectQuestion("已存在地形数据,是否继续拟合？", Answer::Yes);
    app.RunCommand("CMD_CREATETERRAIN");
    EXPECT_THAT(Rows(Layers()), ElementsAre("-本地地形", "-X", "-Abc", "+拟合地形", "+X", "+X_高程", "+X_影像"));
    EXPECT_THAT(LayerNodes(), ElementsAre("本地地形", "X X.tif 高程", "Abc Abc.db 高程", "拟合地形", "X X_影像.tif",
                                          "X_高程 X_高程.tif 高程", "X_影像 X_影像.tif 影像"));
    CellData eye;
    // Group rows show an eye instead of a box: no check state, and image 0 for closed.
    Layers().GetItem(0)->GetCellData({kActionColumn}, eye);
    EXPECT_EQ(std::pair(eye.check, eye.image), std::pair(std::optional<Qt::CheckState>(), 0))
        << "an eye, as in the model tree";
    Tick(Layers(), "Abc");
    // The fit gives 120 here, so 400 shows that the user's own raster lies on top.
    EXPECT_NEAR(Ground(), 400, 0.01);
    SaveScreenshot(app.Frame(), "terrain-pane");

    QWidget& pane = Find(app.Frame(), "terrainManagement");
    // The search ignores case, and the group shows as partly visible because only Abc is on.
    Type(pane, "searchText", "aB");
    Press(pane, "search");
    EXPECT_THAT(Rows(Layers()), ElementsAre("~本地地形", "+Abc"));
    Press(pane, "search");
    Delete("Abc");
    EXPECT_THAT(TrashedNames(), testing::UnorderedElementsAre("Abc.db", "Abc.TIFF"));
    // Two rows are called X. RowOf takes the upper one, the user's raster, and the fitted group
    // must stay.
    Delete("X");
    EXPECT_THAT(Rows(Layers()), ElementsAre("+拟合地形", "+X", "+X_高程", "+X_影像"));
    EXPECT_EQ(Copies(), 2);
}

TEST_F(TerrainLayers, TheFilePaneShowsHidesAndLocatesTheSameLayers)
{
    const CString folder = app.OpenProject(MakeLine(kTwoTowers), "A");
    // One package name begins with the other, so a raster matched by the start of its name alone
    // would land under the wrong package.
    ASSERT_TRUE(Succeeds(MakeLine(kTwoTowers).Write(folder + "A1.gim")));
    AddRaster(folder + "A_高程.tif", 300);
    AddRaster(folder + "A1_高程.tif", 400);
    Reopen();
    app.ExpectMessage("当前存在多个打开工程");
    app.RunCommand("CMD_CREATETERRAIN");

    Tick(Files(), "A1_高程.tif");
    EXPECT_THAT(Rows(Layers()), testing::IsSupersetOf({"+A1_高程", "-A_高程"}));
    DoubleClickCell(Files(), RowOf(Files(), "A1_高程.tif"), file_key::kName);
    // The focal point lies on the surface of the raster that was double-clicked, not on the 300 of
    // the other one.
    EXPECT_NEAR(View().GetManipulator().getViewpoint().focalPoint.z(), 400, 0.01);

    Tick(Files(), "工程");
    // Rebuilding the pane must not bring the ticks back.
    CallService(&IUpdateFileManager::RefreshFileManager);
    EXPECT_THAT(Rows(Files()), testing::IsSupersetOf({"-工程", "-A1_高程.tif"}));
    EXPECT_EQ(Ground(), -1);
    // Ticking the group in one pane has to reach both rasters in the other.
    Tick(Layers(), "拟合地形");
    EXPECT_THAT(Rows(Files()), testing::IsSupersetOf({"~工程", "+A1_高程.tif", "+A_高程.tif"}));
}

TEST_F(TerrainLayers, TheFilePaneLoadsOtherRastersAndShapefiles)
{
    const CString folder = app.OpenProject(MakeLine(kTwoTowers));
    AddRaster(folder + "资料/山.tif", 300);
    WriteTestFile(folder + "资料/坏.shp", "damaged");
    // A triangle around the point at 116, 40; the first corner is repeated to close the ring.
    const CString plot = R"({"type":"Polygon","coordinates":[[[115.9,39.9],[116.1,39.9],[116,40.1],[115.9,39.9]]]})";
    RunGdalTool("ogr2ogr", {folder + "资料/地块.shp", WriteTestFile(NewTestFolder() + "a.json", plot.toUtf8())});
    CallService(&IUpdateFileManager::RefreshFileManager);

    EXPECT_THAT(Rows(Files()), testing::IsSupersetOf({"-资料", "-山.tif", "-地块.shp"}));
    app.ExpectMessage("坏.shp");
    // Ticking the folder loads all that it can. The damaged file brings up its message and stays
    // unticked, so the folder is only partly ticked.
    Tick(Files(), "资料");
    const QStringList ticked = Rows(Files());
    EXPECT_THAT(ticked, testing::IsSupersetOf({"~资料", "+山.tif", "+地块.shp", "-坏.shp"}));
    CallService(&IUpdateFileManager::RefreshFileManager);
    EXPECT_EQ(Rows(Files()), ticked);
    EXPECT_NEAR(Ground(), 300, 0.01);
    CGISCommonTool::LocateViewPoint({116, 40, 300}, 0, -60, 60'000);
    SaveScreenshot(app.Frame(), "shapefile");
    const QImage drawn = View().grabFramebuffer();
    const QColor middle = drawn.pixelColor(drawn.rect().center() + QPoint(0, 30));
    // The plot is drawn in a reddish colour over the terrain, so red must clearly exceed green
    // just below the middle of the picture.
    EXPECT_GT(middle.red(), middle.green() + 30);
    // A tick on the partly ticked folder switches everything off, and no terrain layer may remain
    // in the map.
    Tick(Files(), "资料");
    EXPECT_THAT(View().GetMapNode()->getMap().getLayers<osgEarth::TerrainLayer>(), IsEmpty());
}

TEST_F(TerrainLayers, AFitThatFailsSaysSoAndMakesNoLayer)
{
    app.OpenProject(MakeLine({}));
    app.ExpectMessage("没有杆塔");
    app.RunCommand("CMD_CREATETERRAIN");

    // A station without any parts gives the fit no usable area, which has a message of its own.
    ASSERT_TRUE(Succeeds(MakeStation({}).Write(AddLocalProject("项目", "空站", GimRootType::Substation) + "a.gim")));
    app.OpenEntry("空站");
    app.ExpectMessage("为空或过小");
    app.RunCommand("CMD_CREATETERRAIN");
    EXPECT_THAT(Rows(Layers()), IsEmpty());
}

TEST_F(TerrainLayers, ACancelAfterTheRastersAreWrittenLoadsNothing)
{
    const CString folder = app.OpenProject(MakeSampleLine(), "X");
    app.ExpectDialog("modalProgress", [&](QWidget& progress) {
        // Waits until the image raster is on disk, so the cancel comes after the writing and
        // before the loading. Both files must then go to the trash and no layer may appear.
        EXPECT_TRUE(Eventually([&] { return QFileInfo::exists(folder + "X_影像.tif"); }));
        Press(progress, "cancel");
    });
    app.RunCommand("CMD_CREATETERRAIN");
    EXPECT_THAT(TrashedNames(), testing::UnorderedElementsAre("X_高程.tif", "X_影像.tif"));
    EXPECT_THAT(Rows(Layers()), IsEmpty());
    EXPECT_THAT(View().GetMapNode()->getMap().getLayers<osgEarth::TerrainLayer>(), IsEmpty());
}

TEST_F(TerrainLayers, TheGroundOfTheSampleLineRisesTowardsItsTowers)
{
    app.OpenProject(MakeSampleLine());
    const auto towers = CGimCommonTools::GetGimTowerPackageListInOrder(Root());
    const IGim& item = *GetCurSolution()->GetGims().front();
    const std::vector<osg::Vec3d> points = CollectFittingPoints(item)->points;
    // One point for each of the 12 towers, then three for each of the 11 spans between them, 45 in
    // all.
    ASSERT_EQ(points.size(), 12u + 11 * 3);
    const osg::Vec3d middle = (towers[0].GetPosition() + towers[1].GetPosition()) / 2;
    // The towers come first, so index 13 is the second of the first span's three points, the one
    // at mid-span.
    EXPECT_NEAR(points[12 + 1].x(), middle.x(), 2e-4);
    // The ground is put 60 m below the wire: 18 - 60 places it 42 m below the mean of the two
    // tower positions.
    EXPECT_NEAR(points[12 + 1].z(), middle.z() + 18 - 60, 5) << "the lowest wire sags to some 18 m";

    app.RunCommand("CMD_CREATETERRAIN");
    SaveScreenshot(app.Frame(), "fitted-line");
    // Dereferences the result unchecked, so it may be asked only for places inside the fitted
    // area.
    const auto groundAt = [](const osg::Vec3d& place) { return *CGISCommonTool::GetAccurateAlt(place.x(), place.y()); };
    // Starts at the second tower because each one is compared with the middle of the span before
    // it. The ground may not bury a tower's foot and must fall away towards mid-span.
    for (size_t i = 1; i < towers.size(); ++i) {
        const osg::Vec3d foot = towers[i].GetPosition();
        EXPECT_LE(groundAt(foot), foot.z() + 0.01);
        EXPECT_GT(groundAt(foot), groundAt((foot + towers[i - 1].GetPosition()) / 2));
    }
    CGISCommonTool::LocateViewPoint(towers[5].GetPosition(), -40, -8, 300);
    SaveScreenshot(app.Frame(), "fitted-towers");
}

TEST_F(TerrainLayers, TheGroundOfASubstationLiesAtItsLowestPointButNotBelowZero)
{
    app.OpenProject(MakeSampleSubstation());
    app.RunCommand("CMD_CREATETERRAIN");
    SaveScreenshot(app.Frame(), "fitted-substation");
    const osg::Vec3d station = CBusinessCommonTools::GetVec3d(Root().GetBLHA());
    // Here the limit at zero applies; the second station lies higher and gets its own height of
    // 48.
    EXPECT_EQ(CGISCommonTool::GetAccurateAlt(station.x(), station.y()), 0);

    const CString folder = AddLocalProject("项目", "高处", GimRootType::Substation);
    ASSERT_TRUE(Succeeds(MakeStation({{"基础", {60, 60, 3}}}).Write(folder + "站/a.gim")));
    app.OpenEntry("高处");
    app.RunCommand("CMD_CREATETERRAIN");
    EXPECT_NEAR(Ground(), 48, 0.01);
    // Going to the other project and back makes the program find the raster again. It comes back
    // unticked.
    app.OpenEntry("工程");
    app.OpenEntry("高处");
    EXPECT_THAT(Rows(Layers()), Contains("-a_高程")) << "it lies beside its package, in a folder of the project";
}

} // namespace
