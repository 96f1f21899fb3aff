/*
 * Builds the score workbook of one package in memory and saves it. The writer puts the headings at
 * the top, then walks the score table recursively, one sheet row per node, and last fills the
 * project information with the total that this walk returns. A shared row counter links the
 * recursive calls, so nodes must be written in the order in which they appear.
 */
#include "scoring/sheets/score_sheet.h"

#include "host/office/sheets/xlsx_sheet.h"
#include "host/toolkit/paths.h"
#include "scoring/engine/score_table.h"
#include "shared/review_outputs.h"
#include "shared/solution_getters.h"

using office::CellFormat;
using office::CXlsxSheet;

namespace {

const CellFormat kTitle{.bold = true, .fontSize = 12};
const CellFormat kCentre{.fontSize = 12};
const CellFormat kLeft{.align = CellFormat::Align::Left, .fontSize = 12};
const CellFormat kLeftBold{.align = CellFormat::Align::Left, .bold = true, .fontSize = 12};

// Zero-based, and used as the index into kHeaders and kColumnWidths, so the three must keep the
// same order. ScoreColumn is 4, the column that the formulas call E; moving it means changing that
// letter in WriteChildren too.
enum Column { SerialColumn, TitleColumn, PointsColumn, CriterionColumn, ScoreColumn, ReasonColumn };
const std::array kHeaders{item_key::kSerial,    item_key::kTitle, item_key::kPoints,
                          item_key::kCriterion, item_key::kScore, item_key::kReason};
constexpr std::array kColumnWidths{8, 35, 10, 30, 8, 20};

const std::array kInfoRows{info_key::kProject,  info_key::kSingleProject, info_key::kOwner,
                           info_key::kDesigner, info_key::kReviewer,      info_key::kTotal};
constexpr int kFirstInfoRow = 1;
// Six information rows from row 1 on put the header in row 7, so the table starts in row 8, which
// the spreadsheet shows as 9.
constexpr int kHeaderRow = kFirstInfoRow + kInfoRows.size();
constexpr int kRowHeight = 36;

int RowHeightOf(const KNode& node)
{
    // A height stored on the node wins, and 36 is used otherwise. WriteInfo passes the information
    // node itself, so its rows share one height.
    return node.HasData(item_key::kRowHeight) ? node.GetData(item_key::kRowHeight).ToInt() : kRowHeight;
}

/// An item that has no score yet stays blank.
CXlsxSheet::Value ScoreOf(const KNode& item)
{
    const std::optional<double> score = toolkit::ParseNumber(item.GetText(item_key::kScore));
    return score ? CXlsxSheet::Value(*score) : CString();
}

// The constructor does all the writing, and GetSheet hands out the finished sheet. The card must
// have a table, which ExportScoreSheet checks first.
class ScoreSheetWriter
{
public:
    explicit ScoreSheetWriter(const CScoreCard& card)
        : m_sheet(card.GetProjectTypeName() + card.GetDesignStage() + u"评分"_s)
    {
        WriteHeadings(u"%1三维设计评分表（%2）"_s.arg(card.GetProjectTypeName(), card.GetDesignStage()));
        // WriteChildren runs before the body of WriteInfo because it is an argument. That is how
        // the total is known for a row that lies above the table.
        WriteInfo(card.GetInfo(), WriteChildren(*card.GetTable()));
    }

    const CXlsxSheet& GetSheet() const { return m_sheet; }

private:
    void WriteHeadings(const CString& title)
    {
        m_sheet.Write(0, SerialColumn, title, kTitle);
        m_sheet.Merge(0, SerialColumn, ReasonColumn);
        for (int column = SerialColumn; column <= ReasonColumn; ++column) {
            m_sheet.SetColumnWidth(column, kColumnWidths[size_t(column)]);
            m_sheet.Write(kHeaderRow, column, kHeaders[size_t(column)], kTitle);
        }
        for (const int row : {0, kHeaderRow})
            m_sheet.SetRowHeight(row, kRowHeight);
    }

    void WriteInfo(const KNode& info, const CXlsxSheet::Value& total)
    {
        for (int row = kFirstInfoRow; const CString& name : kInfoRows) {
            m_sheet.Write(row, SerialColumn, name, kTitle);
            m_sheet.Write(row, PointsColumn, name == info_key::kTotal ? total : info.GetText(name), kCentre);
            m_sheet.Merge(row, SerialColumn, TitleColumn);
            m_sheet.Merge(row, PointsColumn, ReasonColumn);
            m_sheet.SetRowHeight(row++, RowHeightOf(info));
        }
    }

    /// Gives the formula that sums them.
    CXlsxSheet::Formula WriteChildren(const KNode& parent)
    {
        // Lists only the direct children, since a child with children of its own already holds
        // their sum. If the child in E9 has items in E10 and E11 and the next child is in E12, the
        // parent gets =SUM(E9,E12) and E9 gets =SUM(E10,E11). Cells with text, such as that of a
        // note, add nothing to such a sum.
        QStringList cells;
        for (const KNode* child : parent.GetNodeList()) {
            // Taken before WriteTableRow, which advances m_nextRow. Formulas count rows from 1,
            // hence the + 1.
            cells.append(u"E%1"_s.arg(m_nextRow + 1));
            WriteTableRow(*child);
        }
        return {u"=SUM(%1)"_s.arg(cells.join(u',')), SumScores(parent)};
    }

    void WriteTableRow(const KNode& node)
    {
        // The row is claimed before the recursion, so a parent stands above its children although
        // its own cells are filled after theirs.
        const int row = m_nextRow++;
        const CXlsxSheet::Value score = node.GetNodeCount() > 0 ? WriteChildren(node) : ScoreOf(node);
        m_sheet.SetRowHeight(row, RowHeightOf(node));
        m_sheet.Write(row, SerialColumn, node.GetText(item_key::kSerial), kCentre);
        m_sheet.Write(row, TitleColumn, node.GetText(item_key::kTitle),
                      node.GetData(item_key::kIsBold).ToBool() ? kLeftBold : kLeft);
        // A note uses the remaining columns for two merged texts, so it must not get the points,
        // score and reason cells below.
        if (node.GetTag() == score_tag::kNote)
            return WriteNote(row, node);

        m_sheet.WriteShownNumber(row, PointsColumn, node.GetData(item_key::kPoints).GetStringValue(2), kCentre);
        m_sheet.Write(row, CriterionColumn, node.GetText(item_key::kCriterion), kCentre);
        m_sheet.Write(row, ScoreColumn, score, kCentre);
        m_sheet.Write(row, ReasonColumn, BuildDeductionText(node), kCentre);
    }

    void WriteNote(int row, const KNode& note)
    {
        m_sheet.Write(row, PointsColumn, note.GetText(item_key::kNoteText), kLeft);
        m_sheet.Write(row, ScoreColumn, u"三维设计成效："_s, kLeft);
        m_sheet.Merge(row, PointsColumn, CriterionColumn);
        m_sheet.Merge(row, ScoreColumn, ReasonColumn);
    }

    CXlsxSheet m_sheet;
    int m_nextRow = kHeaderRow + 1;
};

} // namespace

CString GetScoreSheetPath(const IGim& item)
{
    return GetGimItemDir(&item) + review_output::kAttachmentFolder + GetGimItemBaseName(&item) +
           u"三维设计评分表.xlsx"_s;
}

toolkit::Status ExportScoreSheet(const CScoreCard& card, const CString& path)
{
    if (!card.GetTable())
        return toolkit::Failure{u"没有可导出的评分表，请先选用模板！"_s};
    // The temporary writer lives to the end of this statement, so the reference from GetSheet
    // stays valid during Save.
    const toolkit::Status saved = ScoreSheetWriter(card).GetSheet().Save(path);
    return review_output::ExplainFailedSave(saved, path, toolkit::GetFileLogicName(path));
}
