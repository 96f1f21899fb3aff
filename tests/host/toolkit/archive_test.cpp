#include "host/toolkit/archive.h"

#include "tests/support/testing.h"

#include <QProcess>

using namespace toolkit;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Archive, RoundTripsChineseNamesInBothFormats)
{
    for (const ArchiveFormat format : {ArchiveFormat::Zip, ArchiveFormat::SevenZip}) {
        const auto bytes = WriteArchive(format, {{"目录/文件.txt", "内容"}, {"空.txt", ""}, {"空目录", "", true}});
        ASSERT_TRUE(Succeeds(bytes));
        const CString archive = WriteTestFile(NewTestFolder() + "a", *bytes);
        EXPECT_EQ(QProcess::execute("7z", {"t", "-bso0", archive}), 0);

        const CString folder = NewTestFolder();
        ASSERT_TRUE(Succeeds(UnpackArchiveFile(archive, folder)));
        EXPECT_EQ(ReadTestFile(folder + "目录/文件.txt"), "内容");
        EXPECT_THAT(ReadDirectory(folder, Depth::Children),
                    ElementsAre(folder + "目录", folder + "空.txt", folder + "空目录"));
        EXPECT_FALSE(ReadArchive(bytes->chopped(30))) << "truncated";
    }
}

TEST(Archive, ReadsGbkNamesAndEmptyArchives)
{
    QByteArray bytes = *WriteArchive(ArchiveFormat::Zip, {{"NAME.txt", "x"}, {"φ.txt", "x"}, {"PLAN", "x"}});
    const auto entries = ReadArchive(bytes.replace("NAME", "\xB5\xE7\xC1\xA6").replace("PLAN", "\xCD\xBC\xD6\xBD"));
    ASSERT_TRUE(Succeeds(entries));
    EXPECT_EQ(entries->at(0).name, "电力.txt");
    EXPECT_EQ(entries->at(1).name, "φ.txt");
    EXPECT_EQ(entries->at(2).name, "图纸");
    EXPECT_TRUE(Succeeds(ReadArchive(*WriteArchive(ArchiveFormat::Zip, {}))));
}

TEST(Archive, UnsafeOrOversizedArchivesWriteNothing)
{
    const CString source = NewTestFolder();
    const CString outer = NewTestFolder();
    for (const CString& name : {u"../x"_s, u"a\\..\\..\\x"_s, outer + "x"}) {
        WriteTestFile(source + "bad.zip", *WriteArchive(ArchiveFormat::Zip, {{"good", "1"}, {name, "2"}}));
        EXPECT_FALSE(UnpackArchiveFile(source + "bad.zip", outer + "target")) << name;
    }

    QFile::link("/etc/hostname", source + "link");
    ASSERT_EQ(QProcess::execute("7z", {"a", "-bso0", source + "link.7z", source + "link"}), 0);
    EXPECT_FALSE(UnpackArchiveFile(source + "link.7z", outer + "target"));

    WriteTestFile(source + "bomb.zip", *WriteArchive(ArchiveFormat::Zip, {{"zeros", QByteArray(100'000, 0)}}));
    EXPECT_FALSE(UnpackArchiveFile(source + "bomb.zip", outer + "target", {.maxBytes = 1000}));
    EXPECT_THAT(ReadDirectory(outer, Depth::Children), IsEmpty());
}

TEST(Archive, AFailureHalfWayIsTakenBack)
{
    const CString folder = NewTestFolder();
    WriteTestFile(folder + "a", "old");
    EXPECT_FALSE(UnpackEntries({{"a", "new"}, {"b/c", "new"}, {"a/under-a-file", "new"}}, folder));
    EXPECT_THAT(ReadDirectory(folder, Depth::Children), ElementsAre(folder + "a"));
    EXPECT_EQ(ReadTestFile(folder + "a"), "old");
}

TEST(Archive, ZippingAFolderLeavesOutTheArchiveItself)
{
    const CString folder = NewTestFolder();
    WriteTestFile(folder + "库/a.gim", "x");
    WriteTestFile(folder + "backup.zip", "earlier");
    ASSERT_TRUE(Succeeds(ZipDirectory(folder + "backup.zip", folder)));
    EXPECT_THAT(*ReadArchiveFile(folder + "backup.zip"), ElementsAre(testing::Field(&ArchiveEntry::name, "库"),
                                                                     testing::Field(&ArchiveEntry::name, "库/a.gim")));
}
