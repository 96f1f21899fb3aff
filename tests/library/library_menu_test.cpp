#include "host/toolkit/archive.h"
#include "tests/library/library_fixture.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

const CString kRoot = "通用设计库";

QStringList EnabledItems(LibraryWindow& window, const CString& row)
{
    QStringList items;
    window.user.ExpectMenu([&](QMenu& menu) {
        for (const QAction* action : menu.actions())
            if (action->isEnabled() && !action->isSeparator())
                items.append(action->text());
        menu.close();
    });
    RightClickCell(window.tree, RowOf(window.tree, row), lib_key::kName);
    return items;
}

void Import(LibraryWindow& window, const CString& source, const std::function<void(QWidget&)>& useValues)
{
    window.user.ExpectFilePicker(source);
    window.user.ExpectDialog("designValues", useValues);
    window.RunMenu(kRoot, "导入GIM文件");
}

} // namespace

TEST_F(Library, TheMenuOffersWhatSuitsTheEntryAndRemovesToTheTrash)
{
    WriteTestFile(DesignPath("outer/inner/a.gim"), station);
    const CString outside = WriteTestFile(NewTestFolder() + "keep.gim", "keep");
    ASSERT_TRUE(QFile::link(QFileInfo(outside).path(), DesignPath("outer/link")));
    UseDesigns([&](LibraryWindow& window) {
        EXPECT_THAT(EnabledItems(window, kRoot),
                    ElementsAre("新建文件夹", "导入GIM文件", "导出数据库", "导入数据库", "清空"));
        EXPECT_THAT(EnabledItems(window, "outer"), ElementsAre("新建文件夹", "清空", "删除"));
        EXPECT_THAT(EnabledItems(window, "inner"), ElementsAre("导入GIM文件", "清空", "删除"));

        window.Select("a.gim");
        window.TypeProperty("abc", "7");
        window.RunMenu("a.gim", "删除");
        EXPECT_FALSE(window.Shows(Qt::red));
        EXPECT_FALSE(QFile::exists(DesignPath("outer/inner/a.gim")));
        EXPECT_THAT(TrashedNames(), Contains("a.gim"));
        EXPECT_THAT(EnabledItems(window, "inner"), ElementsAre("新建文件夹", "导入GIM文件", "删除"));

        app.ExpectQuestion("是否清空该分类文件夹的模型？", Answer::Yes);
        window.RunMenu("outer", "清空");
        window.RunMenu("outer", "新建文件夹");
        window.RunMenu("outer", "新建文件夹");
        EXPECT_THAT(window.Rows(), ElementsAre(kRoot, "outer", "新增文件夹", "新增文件夹(1)"));
        EXPECT_EQ(QDir(DesignPath("outer")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), window.Rows().mid(2));
    });
    EXPECT_EQ(ReadTestFile(outside), "keep");
}

TEST_F(Library, AnImportCopiesAnUnchangedStationAndWritesChangedValues)
{
    const CString source = WriteTestFile(NewTestFolder() + "站.gim", station);
    const CString target = DesignPath("站.gim");
    UseDesigns([&](LibraryWindow& window) {
        Import(window, source, [](QWidget& values) { values.close(); });
        EXPECT_THAT(window.Rows(), ElementsAre(kRoot));

        Import(window, source, [](QWidget& values) {
            const auto& box = Find<QComboBox>(values, "高压侧出线规模");
            QStringList choices;
            for (int i = 0; i < box.count(); ++i)
                choices.append(box.itemText(i));
            EXPECT_THAT(choices, ElementsAre("2/3回", "2/6回", "4/6回", "4/8回", "4/10回", "6/12回"));
            Type(values, "svc规模", "  ");
            Press(values, "ok");
        });
        EXPECT_EQ(ReadTestFile(target), station);

        app.ExpectQuestion("是否替换现有的模型？", Answer::Yes);
        Import(window, target, [](QWidget& values) { Press(values, "ok"); });
        EXPECT_EQ(ReadTestFile(target), station);

        app.ExpectQuestion("是否替换现有的模型？", Answer::Yes);
        Import(window, target, [](QWidget& values) {
            Choose(values, "高压侧出线规模", "4/8回");
            Type(values, "svc规模", " 2组 ");
            SaveScreenshot(values, "design_values");
            QTest::keyClick(&Find(values, "svc规模"), Qt::Key_Return);
        });
        EXPECT_THAT(window.Rows(), ElementsAre(kRoot, "站.gim"));
        window.Select("站.gim");
        EXPECT_THAT(window.Properties(), ElementsAre("工程属性/abc=1", "工程属性/svc规模=2组",
                                                     "工程属性/电压等级=220kV", "工程属性/高压侧出线规模=4/8回"));
    });
}

TEST_F(Library, AnImportRefusesALineAndADamagedStation)
{
    const std::pair<QByteArray, CString> cases[]{
        {test_support::CPackageBuilder(GimRootType::Line).ToBytes(), "非变电GIM文件！"},
        {station.left(station.size() - 40), ""}};
    UseDesigns([&](LibraryWindow& window) {
        for (const auto& [bytes, message] : cases) {
            app.ExpectFilePicker(WriteTestFile(NewTestFolder() + "a.gim", bytes));
            app.ExpectMessage(message);
            window.RunMenu(kRoot, "导入GIM文件");
        }
        EXPECT_THAT(window.Rows(), ElementsAre(kRoot));
    });
}

TEST_F(Library, AnExportRestoresTheLibraryAndABadArchiveLeavesItAlone)
{
    const CString path = WriteTestFile(DesignPath("户外/站.gim"), station);
    const CString folder = NewTestFolder();
    UseDesigns([&](LibraryWindow& window) {
        app.ExpectFilePicker(folder + "backup.zip");
        app.ExpectMessage("数据库导出成功！");
        window.RunMenu(kRoot, "导出数据库");
        const QByteArray backup = ReadTestFile(folder + "backup.Tysjk");

        app.ExpectQuestion("是否清空所有分类文件夹的模型记录?", Answer::Yes);
        window.RunMenu(kRoot, "清空");
        EXPECT_FALSE(QFile::exists(path));
        app.ExpectMessage("数据库数据为空!");
        window.RunMenu(kRoot, "导出数据库");

        app.ExpectFilePicker(folder + "backup.Tysjk");
        window.RunMenu(kRoot, "导入数据库");
        EXPECT_EQ(ReadTestFile(path), station);

        const auto climbing = toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, {{"../x", "x"}});
        ASSERT_TRUE(Succeeds(climbing));
        for (const auto& [name, bytes] : {std::pair("cut.Tysjk", backup.left(backup.size() / 2)),
                                          {"up.Tysjk", *climbing},
                                          {"backup.zip", backup}}) {
            app.ExpectFilePicker(WriteTestFile(folder + name, bytes));
            app.ExpectQuestion("已有数据库数据，是否全部替换?", Answer::Yes);
            app.ExpectMessage("");
            window.RunMenu(kRoot, "导入数据库");
        }
        EXPECT_THAT(window.Rows(), ElementsAre(kRoot, "户外", "站.gim"));
    });
    EXPECT_EQ(ReadTestFile(path), station);
    EXPECT_FALSE(QFile::exists(DesignPath("../x")));
}
