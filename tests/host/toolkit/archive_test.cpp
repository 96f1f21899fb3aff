#include "host/toolkit/archive.h"

#include "host/toolkit/paths.h"
#include "tests/support/testing.h"

#include <QDir>
#include <QProcess>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(Archive, SaysWhetherItIsLockedOrPackedWithAnUnknownMethod)
{
    const CString folder = NewTestFolder();
    WriteTestFile(folder + "图/a.txt", QByteArray("text ").repeated(100));
    const CString locked = u"压缩包已加密，无法解压！"_s;
    const CString unknownMethod = u"压缩包使用了不支持的压缩方法，无法解压！"_s;
    const std::pair<QStringList, CString> archives[] = {
        {{"-psecret"}, locked},
        {{"-psecret", "-mhe=on"}, locked},
        {{"-tzip", "-psecret"}, locked},
        {{"-m0=Deflate64"}, unknownMethod},
        {{"-tzip", "-mm=Deflate64"}, unknownMethod},
        {{"-m0=ARM64", "-m1=LZMA2"}, unknownMethod},
    };
    for (const auto& [switches, reason] : archives) {
        // A name of its own each time: 7z would add to an archive that is there, and ask for its password.
        const CString archive = folder + switches.join(' ') + ".archive";
        ASSERT_EQ(QProcess::execute("7z", QStringList{"a", "-bso0", "-bsp0"} + switches +
                                              QStringList{archive, folder + "图"}),
                  0);
        // The decoder tells it on its own thread, or on the caller's where no second one can be had.
        for (const int threads : {std::numeric_limits<int>::max(), 0}) {
            const auto limit = ThreadsRunOutAfter(threads);
            const auto read = ReadArchiveFile(archive);
            EXPECT_EQ(read.Reason(), reason) << archive << threads;
            EXPECT_EQ(ArchiveFaultOf(read),
                      reason == locked ? ArchiveFault::Encrypted : ArchiveFault::UnsupportedMethod);
        }
    }
    EXPECT_EQ(ArchiveFaultOf(ReadArchive(QByteArray("7z\xBC\xAF\x27\x1C"))), ArchiveFault::Damaged);
    // A zip guards its method fields with no checksum: a number that no method has is damage, not a method unknown.
    QByteArray zip = *WriteArchive(ArchiveFormat::Zip, {{"a.txt", QByteArray("text ").repeated(100)}});
    zip.replace(zip.indexOf("PK\x03\x04") + 8, 2, "1J").replace(zip.indexOf("PK\x01\x02") + 10, 2, "1J");
    EXPECT_EQ(ArchiveFaultOf(ReadArchive(zip)), ArchiveFault::Damaged);
    EXPECT_EQ(ArchiveFaultOf(ReadArchive(*WriteArchive(ArchiveFormat::Zip, {{"a", "1"}}))), std::nullopt);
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

namespace {

/// The entries come whole and in order, and each way of failing is told.
void ExpectToRead(const QByteArray& archive, const std::vector<ArchiveEntry>& entries)
{
    const auto read = ReadArchive(archive);
    ASSERT_TRUE(Succeeds(read));
    ASSERT_EQ(read->size(), entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        ASSERT_EQ(read->at(index).name, entries[index].name);
        ASSERT_EQ(read->at(index).data, entries[index].data) << entries[index].name;
    }

    int polls = 0;
    const struct
    {
        const char* what;
        ArchiveLimits limits;
        CString reason;
    } failures[] = {
        {"too many entries", {.maxEntries = 2500}, u"压缩包解压后过大，无法处理！"_s},
        {"too large within the large entry", {.maxBytes = 2 << 20}, u"压缩包解压后过大，无法处理！"_s},
        {"cancelled", {.isCancelled = [&] { return ++polls > 3; }}, u"解压已取消。"_s},
    };
    EXPECT_EQ(ReadArchive(archive.chopped(100)).Reason(), u"压缩包已损坏、已加密或格式不受支持！"_s);
    for (const auto& [what, limits, reason] : failures) {
        const auto failed = ReadArchive(archive, limits);
        ASSERT_FALSE(failed) << what;
        EXPECT_EQ(failed.Reason(), reason) << what;
    }
}

} // namespace

// Decoding and collecting the entries go on in two threads, which hand data over in pieces of their own size, or in
// the caller's thread alone where no second one can be had.
TEST(Archive, EntriesComeWholeAndInOrderHoweverTheyArePassedOn)
{
    std::vector<ArchiveEntry> entries;
    for (int index = 0; index < 3000; ++index)
        entries.push_back({u"小/%1.cbm"_s.arg(index), QByteArray::number(index).repeated(index % 97 + 1)});
    QByteArray large(3 << 20, 0);
    for (qsizetype at = 0; at < large.size(); ++at)
        large[at] = char(at * 7919 % 251);
    entries.insert(entries.begin() + 1000, {u"大/模型.mod"_s, large});
    entries.insert(entries.begin() + 2000, {CString(300'000, u'长'), "longer than a piece"});
    const QByteArray archive = *WriteArchive(ArchiveFormat::SevenZip, entries);

    for (const int threads : {std::numeric_limits<int>::max(), 0}) {
        SCOPED_TRACE(threads ? "two threads" : "one thread");
        const auto limit = ThreadsRunOutAfter(threads);
        ExpectToRead(archive, entries);
    }
}

TEST(Archive, AFailureHalfWayIsTakenBack)
{
    const CString folder = NewTestFolder();
    WriteTestFile(folder + "a", "old");
    EXPECT_FALSE(UnpackEntries({{"a", "new"}, {"b/c", "new"}, {"a/under-a-file", "new"}}, folder));
    // Hidden entries too, which listings leave out: the unpack's staging must be gone.
    EXPECT_THAT(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), ElementsAre("a"));
    EXPECT_EQ(ReadTestFile(folder + "a"), "old");
}

// A killed unpack leaves set aside the files that it had replaced. No listing may take them for files of the folder,
// and the next sweep sends them to the trash, where the unpack's end would have put them.
TEST(Archive, WhatAKilledUnpackSetAsideIsListedNowhereAndReachesTheTrash)
{
    const CString folder = NewTestFolder();
    WriteTestFile(folder + "图/a.gim", "old");
    const pid_t unpacking = fork();
    if (unpacking == 0) {
        // Writing past this limit ends the process half-way through its last entry, as a kill would.
        const rlimit noCore{0, 0};
        const rlimit fileSize{1 << 20, 1 << 20};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::ignore = UnpackEntries({{"图/a.gim", "new"}, {"large.bin", QByteArray(2 << 20, 'x')}}, folder);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(unpacking, &status, 0), unpacking);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the unpack ended by itself";

    EXPECT_THAT(ReadDirectory(folder, Depth::Recursive, "*.gim"), ElementsAre(folder + "图/a.gim"));
    RemoveLeftOverTemporaries(folder, Depth::Recursive);
    EXPECT_THAT(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("large.bin", "图"));
    EXPECT_EQ(ReadTestFile(folder + "图/a.gim"), "new");
    EXPECT_THAT(TrashedNames(), testing::Contains(GetFileLogicName(folder)));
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
