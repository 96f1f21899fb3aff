#include "tests/library/library_fixture.h"
#include "tests/support/packages/sample_packages.h"

using namespace test_support;
using testing::ElementsAre;

TEST(LibraryTree, ListsFoldersFirstAndPackagesByNumberAndPinyin)
{
    const CString folder = NewTestFolder();
    for (const char* name : {"z/in.GIM", "b.gim", "A10.gim", "a2.gim", "a99999999999999999999.gim", "a003.gim", "1.gim",
                             "北.gim", "安.gim", "阿10.gim", "x.txt", ".hidden.gim"})
        WriteTestFile(folder + name, "");
    ASSERT_TRUE(QFile::link(folder, folder + "z/loop"));

    QStringList names;
    const auto tree = CResLibToolService().BuildLibTree(folder);
    for (const KNode* entry : tree->GetAllNode())
        names.append(entry->GetText(lib_key::kName));
    EXPECT_THAT(names, ElementsAre("z", "in.GIM", "1.gim", "a2.gim", "a003.gim", "A10.gim", "a99999999999999999999.gim",
                                   "b.gim", "阿10.gim", "安.gim", "北.gim"));
}

TEST(LibraryService, IsFoundFromThePlugInsStartToItsStop)
{
    {
        const AppDriver app;
        EXPECT_TRUE(IResLibToolService::Find());
    }
    EXPECT_FALSE(IResLibToolService::Find());
}

TEST(LibraryService, CollectsWhatCanBeBuiltAndPassesOverTheRest)
{
    const AppDriver app;
    const auto service = IResLibToolService::Find();
    ASSERT_TRUE(service);
    const auto libraryOf = [](const CPackageBuilder& package) {
        const CString folder = NewTestFolder();
        WriteTestFile(folder + "a/bad.gim", "no package");
        WriteTestFile(folder + "a/good.gim", package.ToBytes());
        return folder;
    };

    const LibCollection designs = service->CollectDesignItems(libraryOf(MakeSmallStation()));
    ASSERT_EQ(designs.items.size(), 1u);
    EXPECT_EQ(designs.items[0]->GetRoot().GetBLHA(), "31,117,0,0");
    EXPECT_FALSE(designs.items[0]->GetRoot().get()->HasData(lib_key::kPath));

    const CString deviceFolder = libraryOf(MakeSampleDevice());
    const LibCollection devices = service->CollectDeviceItems(deviceFolder, false);
    ASSERT_EQ(devices.items.size(), 1u);
    EXPECT_EQ(EntryPath(*devices.items[0]->GetRoot().get()), deviceFolder + "a/good.gim");
    EXPECT_TRUE(devices.items[0]->FindFirst(gim_tag::kDevice));
    EXPECT_TRUE(service->CollectDeviceItems(deviceFolder, true).items.empty());

    const LibCollection models = service->CollectModelItems(libraryOf(MakeSampleTower()));
    ASSERT_EQ(models.items.size(), 1u);
    EXPECT_TRUE(CGimTowerPackage(models.items[0]->FindFirst(gim_tag::kTowerGroup)).GetTower());
}
