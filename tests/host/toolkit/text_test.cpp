/*
 * Checks how text is decoded, split and turned to and from numbers, and that XML survives being
 * written and loaded again.
 */
#include "host/toolkit/text.h"
#include "host/toolkit/xml_document.h"

#include "tests/support/testing.h"

using namespace toolkit;
using namespace toolkit::CStringToolkit;
using testing::ElementsAre;

TEST(Text, DecodesUtf8AndFallsBackToGb18030)
{
    EXPECT_EQ(DecodeText("电力"), u"电力"_s);
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF电力"), u"电力"_s);
    // These bytes are not valid UTF-8, which is what brings in the fallback.
    EXPECT_EQ(DecodeText("\xB5\xE7\xC1\xA6"), u"电力"_s);
    EXPECT_EQ(ToAnsi(u"电力"), QByteArray("\xB5\xE7\xC1\xA6"));
}

TEST(Text, SplitKeepsBlankPieces)
{
    EXPECT_THAT(SplitString("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_TRUE(SplitString("", ",").isEmpty());
}

// StrToIntW and StrToDouble read the number in front and ignore the rest, and StrToIntW clamps
// what is too large. ParseNumber wants the whole text to be one finite number, blanks around it
// aside.
TEST(Text, ReadsAndWritesNumbers)
{
    EXPECT_EQ(StrToIntW(u" +8000/"), 8000);
    EXPECT_EQ(StrToIntW(u"99999999999"), INT_MAX);
    EXPECT_EQ(StrToDouble(u"2.5米"), 2.5);
    EXPECT_EQ(ParseNumber(u" 1E-2 "), 0.01);
    for (const char* text : {"", "2.5米", "nan", "inf", "1e999"})
        EXPECT_FALSE(ParseNumber(CString(text))) << text;
    EXPECT_EQ(DblToStr(12.966 * 3), "38.898");
    EXPECT_EQ(DblToStr(1e6), "1000000");
    EXPECT_EQ(DblToStr(-0.0), "0");
}

TEST(Xml, KeepsAttributeOrderAndLineBreaks)
{
    CXmlDocument written("根");
    // XML readers turn bare line breaks in attributes into spaces, so they must be written
    // escaped. XML 1.0 cannot hold \x01, which is dropped.
    written.GetRoot()->SetAttribute("z", "一\r\n二\t<\"&\x01");
    written.GetRoot()->SetAttribute("a", "1");
    written.GetRoot()->AddChild("子")->SetText("文");

    CXmlDocument read;
    ASSERT_TRUE(Succeeds(read.Load(written.ToBytes())));
    EXPECT_EQ(read.GetRoot()->GetAttributes().at(0).value, "一\r\n二\t<\"&");
    EXPECT_EQ(read.GetRoot()->GetAttributes().at(1).name, "a");
    EXPECT_EQ(read.GetRoot()->FindChild("子")->GetText(), "文");

    ASSERT_TRUE(Succeeds(read.Load("<?xml version='1.0' encoding='GB2312'?><a b='\xB5\xE7\n\xC1\xA6'/>")));
    EXPECT_EQ(read.GetRoot()->GetAttribute("b"), "电\n力");
}

TEST(Xml, DamageIsAnErrorAndChangesNothing)
{
    CXmlDocument document("kept");
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    const QByteArray deep = QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<a><b/>"), QByteArray("<a b='1"), deep})
        EXPECT_FALSE(document.Load(bytes)) << bytes.left(20).constData();
    EXPECT_FALSE(document.LoadFile(NewTestFolder() + "absent.xml"));
    EXPECT_EQ(document.GetRoot()->GetName(), "kept");
}
