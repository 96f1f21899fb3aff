/*
 * Serves a fixed table of entry pairs as an editable form over one information node. The same
 * class acts as the root, which counts the rows, and as each row, which GetItem creates on the
 * same node. A cell's row picks the pair and its column key the half, so text and edits go
 * straight to the node.
 */
#include "scoring/assist/project_info_data_source.h"

#include "scoring/engine/score_card.h"

namespace {

const std::pair<CString, CString> kRows[] = {
    {info_key::kProject, info_key::kSingleProject},
    {info_key::kOwner, info_key::kStage},
    {info_key::kDesigner, info_key::kTemplate},
    {info_key::kReviewer, info_key::kTotal},
};

constexpr QColor kLabelTint(238, 241, 245);

bool IsLabel(const ListCell& cell)
{
    return cell.key.startsWith(u"名称");
}

} // namespace

CString CProjectInfoDataSource::GetEntry(const ListCell& cell)
{
    // Row 1 gives kOwner for "名称1" and "内容1", and kStage for the two columns that end in 2.
    return cell.key.endsWith(u'1') ? kRows[cell.row].first : kRows[cell.row].second;
}

int CProjectInfoDataSource::GetCount()
{
    return int(std::size(kRows));
}

std::unique_ptr<IListDataSource> CProjectInfoDataSource::GetItem(int index)
{
    return std::make_unique<CProjectInfoDataSource>(m_info, index);
}

void CProjectInfoDataSource::GetCellData(const ListCell& cell, CellData& data) const
{
    const CString entry = GetEntry(cell);
    if (IsLabel(cell)) {
        data.background = kLabelTint;
    } else if (entry == info_key::kTotal) {
        // The total is worked out by CScoreCard::UpdateSelfScore, so it is not typed in.
        data.editor = CellEditor::None;
    } else if (entry == info_key::kStage) {
        data.editor = CellEditor::Choice;
        data.choices = {stage_name::kPreliminary, stage_name::kConstruction};
    } else if (entry == info_key::kTemplate) {
        data.editor = CellEditor::Choice;
        data.choices = GetTemplateNames();
    }
}

CString CProjectInfoDataSource::GetCellText(const ListCell& cell) const
{
    return IsLabel(cell) ? GetEntry(cell) : m_info.GetText(GetEntry(cell));
}

bool CProjectInfoDataSource::SetCellText(const ListCell& cell, const CString& text)
{
    m_info.SetData(GetEntry(cell), text);
    return true;
}

const void* CProjectInfoDataSource::GetKey() const
{
    // The address of a static pair stays the same however often the source of its row is made
    // anew.
    return &kRows[m_row];
}
