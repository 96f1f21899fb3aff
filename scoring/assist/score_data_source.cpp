/*
 * Presents the nodes of a score table to a list, wrapping each child in a source of its own. The
 * children are filtered once, in the constructor, and both the count and GetItem refer to that
 * filtered list, so an index here need not be the child's index in its node. Colours and editors
 * depend on who scored the item.
 */
#include "scoring/assist/score_data_source.h"

#include "host/common_tools/windows/def_image.h"
#include "scoring/engine/score_table.h"
#include "scoring/library/level_tree.h"
#include "scoring/score_keys.h"

namespace {

constexpr QColor kAutoScoredTint(200, 255, 255);
constexpr QColor kScoreTint(255, 255, 200);
constexpr QColor kLinkColor(0, 80, 200);

} // namespace

CScoreDataSource::CScoreDataSource(KNode* node) : CCommonDataSource(node)
{
    // A null node gives a source without rows.
    if (node)
        std::ranges::copy_if(node->GetNodeList(), std::back_inserter(m_children),
                             [](const KNode* child) { return child->GetTag() != score_tag::kNote; });
}

std::unique_ptr<IListDataSource> CScoreDataSource::GetItem(int index)
{
    return std::make_unique<CScoreDataSource>(m_children[size_t(index)]);
}

void CScoreDataSource::GetCellData(const ListCell& cell, CellData& data) const
{
    const bool isAutoScored = IsAutoScored(*GetCurNode());
    if (isAutoScored)
        data.background = kAutoScoredTint;

    if (cell.key == item_key::kScore) {
        // Replaces the tint of an automatically scored item, which therefore shows in its other
        // columns only.
        data.background = kScoreTint;
        if (IsGroup())
            data.editor = CellEditor::None;
    } else if (cell.key == item_key::kReason) {
        if (isAutoScored)
            data.color = kLinkColor;
        else
            data.editor = CellEditor::Text;
    } else if (cell.key == kRulesColumn && GetSubRoot(GetCurNode())) {
        data.icon = CDefImage::LoadIcon(u"view-list-details"_s);
    }
}

CString CScoreDataSource::GetCellText(const ListCell& cell) const
{
    // The sum is taken afresh at each reading and is not stored in the group.
    if (cell.key == item_key::kScore && IsGroup())
        return toolkit::CStringToolkit::DblToStr(SumScores(*GetCurNode()));
    return GetCurNode()->GetData(cell.key).GetStringValue(2);
}
