#include "check_engine/package/file2_key_value_cache.h"
#include "tests/support/key_tables.h"
#include "tests/support/packages/package_builder.h"
#include "tests/support/testing.h"

#include <QScopeGuard>

namespace {

TEST(KeyValueCache, ARenamedFormReadsRenamedKeysAndAnUnchangedOneReadsItsSource)
{
    test_support::CPackageBuilder builder(GimRootType::Substation);
    builder.AddBytes("a.cbm", "Name=y\nNAME=x\nType=t");
    builder.AddBytes("a.fam", "I=电流（A）=5\nJ=电流(A)=6\nV=电压等级=10");
    builder.AddBytes("b.fam", "V=电压等级=10");
    CGimFileReader::SetPackage(builder.Build());
    const auto release = qScopeGuard([] { CGimFileReader::SetPackage(nullptr); });
    CFile2KeyValueCache cache({});
    const auto map = [&](QStringView name, KeyForm form) -> const KeyValueTable& {
        return cache.GetMap(cache.GetFile(GimFolder::Cbm, name), form);
    };

    // Of two keys that become one, the one later in ordinal order wins.
    EXPECT_EQ(DescribeTable(map(u"a.cbm", KeyForm::UpperCase)), "NAME=y|TYPE=t");
    EXPECT_EQ(DescribeTable(map(u"a.cbm", KeyForm::English)), "NAME=x|Name=y|Type=t");
    EXPECT_EQ(DescribeTable(map(u"a.fam", KeyForm::NormalisedChinese)), "电压等级=10|电流(A)=5");
    EXPECT_EQ(DescribeTable(map(u"a.fam", KeyForm::Chinese)), "电压等级=10|电流(A)=6|电流（A）=5");

    EXPECT_EQ(DescribeTable(map(u"b.fam", KeyForm::NormalisedChinese)), "电压等级=10");
    EXPECT_EQ(&map(u"b.fam", KeyForm::NormalisedChinese), &map(u"b.fam", KeyForm::Chinese)) << "shared, not copied";
    EXPECT_EQ(DescribeTable(map(u"b.fam", KeyForm::UpperCase)), "V=10");
    EXPECT_EQ(map(u"absent.cbm", KeyForm::UpperCase).size(), 0u);
}

} // namespace
