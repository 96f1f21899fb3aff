/*
 * Fills the common-problems row of the quality sheet from the question records of the project.
 * Export reads the records, loads a workbook, finds the rows by their title, writes deduction,
 * score and summary into each and saves. Steps pass their failure up as a Status, and nothing
 * reaches the disk before the final save.
 */
#include "scoring/sheets/quality_score_sheet.h"

#include "host/business/solution/project.h"
#include "host/office/sheets/xls_workbook.h"
#include "host/toolkit/path_config.h"
#include "records/document/question_document.h"
#include "shared/review_outputs.h"

using toolkit::Status;

namespace {

using Records = std::vector<QuestionDocRecord>;

const CString kCommonProblems = u"设计常见问题"_s;
constexpr double kFullPoints = 100;

// Zero-based: TitleColumn is 1, which the failure text in Export calls the second column.
enum Column { TitleColumn = 1, DeductionColumn = 4, ScoreColumn = 5, SummaryColumn = 6 };

double TotalScore(const Records& records)
{
    // A negative deduction counts as 0 and the sum stops at 100, so the score in FillRow cannot
    // fall below 0. Deductions of 60, -5 and 55 add up to 115 and give 100.
    double total = 0;
    for (const QuestionDocRecord& record : records)
        total += std::max(0., toolkit::CStringToolkit::StrToDouble(record.deduction));
    return std::min(total, kFullPoints);
}

CString SeveritySummary(const Records& records)
{
    // Every record that is not marked serious counts as general: 5 records with 2 serious ones
    // give 2 and 3.
    const auto serious = std::ranges::count(records, severity::kSerious, &QuestionDocRecord::severity);
    return u"严重问题%1项，一般问题%2项"_s.arg(serious).arg(std::ssize(records) - serious);
}

Status FillRow(office::CXlsWorkbook& workbook, int row, const Records& records)
{
    const double deduction = TotalScore(records);
    // All three cells are written while the list is built; the loop then returns the first
    // failure.
    for (const Status& written : {workbook.WriteNumber(row, DeductionColumn, deduction),
                                  workbook.WriteNumber(row, ScoreColumn, kFullPoints - deduction),
                                  workbook.WriteText(row, SummaryColumn, SeveritySummary(records))})
        if (!written)
            return written;
    return {};
}

} // namespace

CString CQualityScoreSheet::GetPath() const
{
    return m_project.GetFolder() + review_output::kFolder + u"设计质量评分表.xls"_s;
}

CString CQualityScoreSheet::GetTemplatePath() const
{
    const CString kind = IsLineProject(m_project.GetType()) ? u"线路"_s : u"变电"_s;
    return CPathConfig::GetSystemPath() + u"文档模板/%1质量评价模板.xls"_s.arg(kind);
}

Status CQualityScoreSheet::Export() const
{
    const toolkit::Result<Records> records = ReadQuestionRecords(QuestionDocumentPath(m_project.GetFolder()));
    if (!records)
        return records.Error();
    // Starting from the existing sheet keeps what the reviewer entered in the other rows. The
    // template serves only the first export.
    const CString source = QFileInfo::exists(GetPath()) ? GetPath() : GetTemplatePath();
    toolkit::Result<office::CXlsWorkbook> workbook = office::CXlsWorkbook::Load(source);
    if (!workbook)
        return workbook.Error();

    const std::vector<int> rows = workbook->FindRows(TitleColumn, kCommonProblems);
    if (rows.empty())
        return toolkit::Failure{u"“%1”的第2列中没有“%2”一行！"_s.arg(source, kCommonProblems)};
    for (const int row : rows)
        if (Status filled = FillRow(*workbook, row, *records); !filled)
            return filled;
    return workbook->Save(GetPath());
}
