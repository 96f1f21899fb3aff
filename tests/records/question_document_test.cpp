#include "records/document/question_document.h"
#include "tests/support/testing.h"

namespace {

// Headings as we write them, and as a reviewer or an older program typed them.
TEST(QuestionHeading, GivesTitleDeductionAndSeverity)
{
    const std::tuple<CString, CString, CString, CString> cases[] = {
        {"管道(直径)(0.00, 严重问题)", "管道(直径)", "", "严重问题"},
        {"间距(2.50, 一般问题)", "间距", "2.50", "一般问题"},
        {"接地(未设置分值, 严重问题)", "接地", "", "严重问题"},
        {"检查项", "检查项", "", "一般问题"},
        {"检查项(1.5)", "检查项", "", "一般问题"},
        {"检查项(1.5, 较重)", "检查项", "1.5", "一般问题"},
        {"检查项)(", "检查项)(", "", "一般问题"},
    };
    for (const auto& [heading, title, deduction, severity] : cases) {
        const QuestionDocRecord record = ParseQuestionHeading(heading);
        EXPECT_EQ(record.title, title) << heading;
        EXPECT_EQ(record.deduction, deduction) << heading;
        EXPECT_EQ(record.severity, severity) << heading;
    }
}

// The deduction stands as it was typed, and only an empty one is written as "0.00".
TEST(QuestionHeading, KeepsTheDeductionAsTyped)
{
    const std::tuple<CString, CString> cases[] = {
        {"", "管道(直径)(0.00, 严重问题)"},     {"  ", "管道(直径)(0.00, 严重问题)"},
        {" 2.5 ", "管道(直径)(2.5, 严重问题)"}, {"1.50", "管道(直径)(1.50, 严重问题)"},
        {"100", "管道(直径)(100, 严重问题)"},
    };
    for (const auto& [deduction, heading] : cases)
        EXPECT_EQ(FormatQuestionHeading("管道(直径)", deduction, "严重问题"), heading) << deduction;
}

// A heading is read back by its last "(" and split at ", ", so a deduction must hold neither.
TEST(QuestionHeading, EveryDeductionThatIsTakenReadsBack)
{
    for (const CString deduction : {"", "2.5", "1.5分", "1)", "100"}) {
        EXPECT_TRUE(Succeeds(CheckDeduction(deduction)));
        const QuestionDocRecord record =
            ParseQuestionHeading(FormatQuestionHeading("管道(直径)", deduction, "严重问题"));
        EXPECT_EQ(record.title, "管道(直径)") << deduction;
        EXPECT_EQ(record.deduction, deduction);
        EXPECT_EQ(record.severity, "严重问题") << deduction;
    }
    for (const CString deduction : {"1(每处)", "2, 5", "2,5", "(1"})
        EXPECT_FALSE(CheckDeduction(deduction)) << deduction;
}

} // namespace
