/*
 * Tests how GIM packages are read, told apart, identified and exported, using files made on the
 * spot. A builder assembles the entries, a case may then cut or alter the bytes, and the result is
 * read back through the static reader, the package class or a service found by name.
 * CGimFileReader is used through static calls, so what it returns depends on the latest
 * DecompressGim. The export case also runs the external 7z program, which must be installed.
 */
#include "host/gim/gim_common_tools.h"
#include "host/gim/gim_services.h"
#include "tests/support/key_tables.h"
#include "tests/support/packages/package_builder.h"
#include "tests/support/testing.h"

#include <QProcess>

using namespace qmr::gim;
using namespace test_support;

namespace {

template <class Service>
std::shared_ptr<Service> FindService()
{
    return sof::framework::CBundleContext::Instance().GetService<Service>(Service::kName);
}

CPackageBuilder StationWithFamily(const QByteArray& family)
{
    CPackageBuilder builder(GimRootType::Substation);
    builder.Add("project.cbm", {"SUBSYSTEM=s.cbm"});
    builder.Add("s.cbm", {"BASEFAMILY=s.fam"});
    builder.AddBytes("s.fam", family);
    builder.AddBytes("中文.stl", QByteArray("\0\1\2\xFF", 4));
    return builder;
}

TEST(GimPackage, FamiliesReadAlikeInEverySpelling)
{
    const QList<FamDatum> expected{{"型号", "TYPE", "a=b"}, {"备注", "NOTE", ""}};
    const CString text = "[设计参数]\n// 注=x=y\n型号=TYPE=a=b\n备注=NOTE=\n";
    // A family line splits at its first two equals signs, so 型号=TYPE=a=b keeps a=b as its value.
    // Heading and comment lines yield no datum, and the two names may come in either order with
    // spaces around the signs.
    for (const QByteArray& bytes : {text.toUtf8(), QByteArray("\xEF\xBB\xBF" + text.toUtf8()), toolkit::ToAnsi(text),
                                    QByteArray("TYPE = 型号 = a=b\r\nNOTE=备注=\r\n")})
        EXPECT_EQ(ReadFamily(bytes), expected) << bytes.toStdString();
    // With a single sign, the one name fills both name fields. An empty first name is filled from
    // the second.
    EXPECT_EQ(ReadFamily("相序=A\n=PHASE=B"), (QList<FamDatum>{{"相序", "相序", "A"}, {"PHASE", "PHASE", "B"}}));
}

TEST(GimPackage, KeyTablesGoByOrdinalKeyLetTheLaterWinAndSurviveMoves)
{
    // Entries come out by character code, so B precedes a and 中 is last. B=5 replaces B=2, spaces
    // around key and value are dropped, and the comment, the keyless =6 and the line without a
    // sign leave no entry.
    KeyValueTable table = ReadKeyValueTable("B=2\n// A=0\r\n a = 1 \r\n\nb=4\nB=5\n=6\nno sign\n中=文=7\n");
    EXPECT_EQ(DescribeTable(table), "B=5|a=1|b=4|中=文=7");
    EXPECT_EQ(table.Find(u"中"), u"文=7");
    EXPECT_EQ(table.Find(u"A"), std::nullopt);

    KeyValueTable moved = std::move(table);
    EXPECT_EQ(DescribeTable(moved), "B=5|a=1|b=4|中=文=7");
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.begin(), table.end());
    moved = ReadKeyValueTable("C=3");
    EXPECT_EQ(moved.Find(u"C"), u"3");

    std::vector<KeyValueTable> tables; // which moves them as it grows
    for (int index = 0; index < 20; ++index)
        tables.push_back(ReadKeyValueTable(u"K=%1"_s.arg(index).toUtf8()));
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(tables[index].Find(u"K"), CString::number(index));

    for (const QByteArray& empty : {QByteArray(), QByteArray("// K=1\n\n=2")})
        EXPECT_EQ(ReadKeyValueTable(empty).begin(), nullptr) << "an empty table holds no memory";
}

TEST(GimPackage, ReaderFindsTheArchiveAtAnyOffsetAndIsEmptyAfterAFailure)
{
    CPackageBuilder builder(GimRootType::Line);
    builder.Add("a.fam", EntryText().Attribute("TYPE", "型号", "X"));
    const QByteArray bytes = builder.ToBytes();
    const CString path = NewTestFolder() + "a.gim";
    const QByteArrayView signature = "7z\xBC\xAF\x27\x1C";
    // Overwrites six header bytes in place with the mark that starts a 7z archive, so later
    // offsets stay as they were. The reader must pass over this false start and find the real one.
    const QByteArray inName = QByteArray(bytes).replace(16, signature.size(), signature);
    // The five files are the package as built, one with eight zero bytes before the archive, the
    // bare archive, one with the false mark, and that last one behind 100 extra bytes.
    for (const QByteArray& file : {bytes, QByteArray(bytes).insert(776, 8, '\0'), bytes.mid(776), inName,
                                   QByteArray(inName).insert(0, 100, '\0')}) {
        ASSERT_TRUE(Succeeds(CGimFileReader::DecompressGim(WriteTestFile(path, file))));
        EXPECT_EQ(CGimFileReader::GetCBMDir(), "Cbm");
        EXPECT_EQ(CGimFileReader::ReadFam("Cbm\\a.fam", FamKeys::English).Find(u"TYPE").value().toString(), "X");
        EXPECT_EQ(CGimFileReader::ReadFam("Cbm\\a.fam", FamKeys::Chinese).Find(u"型号").value().toString(), "X");
        EXPECT_EQ(CGimFileReader::FindFileData("Cbm\\A.fam"), nullptr);
    }
    // Both broken files come after good ones were loaded, so the empty data at the end shows that
    // nothing of an earlier package remains.
    EXPECT_FALSE(CGimFileReader::DecompressGim(WriteTestFile(path, bytes.chopped(20))));
    EXPECT_FALSE(CGimFileReader::DecompressGim(WriteTestFile(path, inName.left(776))));
    EXPECT_TRUE(CGimFileReader::GetDepData().empty());
}

// A package that is whole but locked, or packed with a method that the reader lacks, would be fetched again in vain if
// it were called damaged.
TEST(GimPackage, ALockedPackageOrAnUnknownMethodIsToldApartFromDamage)
{
    const CPackageBuilder builder = StationWithFamily("a=1");
    const QByteArray plain = builder.ToBytesBy7z({});
    QByteArray badChecksum = plain;
    // Inverting a byte is sure to change it and keeps the file size, so this case differs from the
    // one that is cut short.
    badChecksum[badChecksum.size() - 10] = char(~badChecksum[badChecksum.size() - 10]);
    const std::string locked = "GIM包中的7z压缩数据已加密，无法读取";
    const std::string unknownMethod = "GIM包中的7z压缩数据使用了不支持的压缩方法";
    const std::string damaged = "GIM包中的7z压缩数据已损坏或不完整";
    const struct
    {
        const char* what;
        QByteArray file;
        std::string reason;
    } packages[] = {
        {"a password", builder.ToBytesBy7z({"-psecret"}), locked},
        {"a password for the index too", builder.ToBytesBy7z({"-psecret", "-mhe=on"}), locked},
        {"Deflate64", builder.ToBytesBy7z({"-m0=Deflate64"}), unknownMethod},
        {"the ARM64 filter", builder.ToBytesBy7z({"-m0=ARM64", "-m1=LZMA2"}), unknownMethod},
        {"the RISCV filter", builder.ToBytesBy7z({"-m0=RISCV", "-m1=LZMA2"}), unknownMethod},
        {"cut short", plain.left(GimHeader::kSize + 40), damaged},
        {"a bad checksum", badChecksum, damaged},
    };
    const CString path = NewTestFolder() + "a.gim";
    const auto opened = CGimPackage::Open(WriteTestFile(path, plain));
    ASSERT_TRUE(Succeeds(opened));
    EXPECT_THAT((*opened)->FindFileData("CBM\\s.fam"), testing::Pointee(QByteArray("a=1"))) << "made alike, it reads";
    for (const auto& [what, file, reason] : packages) {
        WriteTestFile(path, file);
        EXPECT_THAT(CGimPackage::Open(path).Reason().toStdString(), testing::StartsWith(reason)) << what;
        EXPECT_THAT(FindService<IGIMParserService>()->Parse(path).Reason().toStdString(), testing::StartsWith(reason))
            << what;
    }
}

TEST(GimPackage, KindNeedsOnlyTheHeaderAndIdentityFollowsTheContent)
{
    const QByteArray bytes = StationWithFamily("a=1").ToBytes();
    const CString folder = NewTestFolder();
    // A 7z archive opens with a 32-byte start header. Keeping just that much behind the package
    // header is enough to tell the kind, although no entry could be unpacked.
    const CString cut = WriteTestFile(folder + "cut.gim", bytes.left(776 + 32));
    EXPECT_TRUE(IsSevenZipFile(cut));
    EXPECT_TRUE(CBusinessCommonTools::IsTypeProjectGim(cut, GimRootType::Substation).matches);
    EXPECT_FALSE(CBusinessCommonTools::IsTypeProjectGim(cut, GimRootType::Line).matches);
    EXPECT_FALSE(IsSevenZipFile(WriteTestFile(folder + "header.gim", bytes.left(776))));

    const CString key = *GetIdentityKey(WriteTestFile(folder + "a.gim", bytes));
    EXPECT_EQ(*GetIdentityKey(WriteTestFile(folder + "b.gim", bytes)), key);
    // Overwrites the first path with other content. A key derived from the path would come out the
    // same here.
    EXPECT_NE(*GetIdentityKey(WriteTestFile(folder + "a.gim", StationWithFamily("a=2").ToBytes())), key);
}

TEST(GimPackage, ExportWritesSetValuesThroughAndKeepsEverythingElse)
{
    const CString folder = NewTestFolder();
    const CPackageBuilder builder = StationWithFamily(toolkit::ToAnsi(u"[规模]\r\nSVC规模=SVC=旧\r\n电压等级=V=220kV"));
    ASSERT_TRUE(Succeeds(builder.Write(folder + "in.gim")));
    const auto project = FindService<IGIMParserService>()->Parse(folder + "in.gim");
    ASSERT_TRUE(Succeeds(project));
    FamNode* family = (*project)->GetTopNode()->GetChildren()[0]->GetFamily(gim_family::kBase);
    // The name is matched without regard to case, while the file keeps its own spelling, SVC规模.
    // The line break in the value is written as a space, because a real one would split the entry
    // into two lines.
    family->SetValue("svc规模", "新\n=1");
    // No entry has this name, so a line is appended with the name in both name fields. The last
    // line of the input has no line end, and the export has to add one first.
    family->SetValue("主变", "2台");
    ASSERT_TRUE(Succeeds(FindService<IGIMExportService>()->Export(folder + "out.gim", **project)));

    CGimPackage::Entries expected = builder.Build()->GetEntries();
    expected["CBM\\s.fam"] = toolkit::ToAnsi(u"[规模]\r\nSVC规模=SVC=新 =1\r\n电压等级=V=220kV\r\n主变=主变=2台\r\n");
    EXPECT_EQ((*CGimPackage::Open(folder + "out.gim"))->GetEntries(), expected);
    EXPECT_EQ(ReadTestFile(folder + "out.gim").left(776), builder.ToBytes().left(776));
    EXPECT_EQ(QProcess::execute("7z", {"t", "-bso0", folder + "out.gim"}), 0);
}

} // namespace
