/*
 * Keeps on each node a flag telling whether its branch holds a match, and lists a node only when
 * that flag and its display flag are both set. MarkFoundBranches must therefore run on a tree
 * before its rows are asked for.
 */
#include "check_ui/sources/model_color_struct_data_source.h"

#include "check_ui/check_ui_keys.h"
#include "panels/model_tree/model_node.h"

bool MarkFoundBranches(KNode& node, const std::function<bool(KNode&)>& matches)
{
    bool leadsToFinding = matches(node);
    // The `|=` does not short-circuit, so the children after a match are visited too and get a
    // fresh flag.
    for (KNode* child : node.GetNodeList())
        leadsToFinding |= MarkFoundBranches(*child, matches);
    node.SetData(tree_flag::kLeadsToFinding, leadsToFinding);
    return leadsToFinding;
}

bool CModelColorStructDataSource::IsListed(const KNode& node)
{
    return node.GetData(model_key::kDisplay).ToBool() && node.GetData(tree_flag::kLeadsToFinding).ToBool();
}

bool CModelColorStructDataSource::IsExpanded() const
{
    return GetCurNode()->GetData(model_key::kExpanded).ToBool();
}

void CModelColorStructDataSource::GetCellData(const ListCell& cell, CellData& data) const
{
    if (cell.key == kActionColumn && GetCurNode()->GetData(tree_flag::kHasFindings).ToBool())
        data.image = check_image::kHasFindings;
}

CString CModelColorStructDataSource::GetCellText(const ListCell& cell) const
{
    if (cell.key == row_key::kMark)
        return CAny(GetCurNode()->GetData(tree_flag::kTicked).ToBool()).ToString();
    return cell.key == model_key::kName ? GetCurNode()->GetText(model_key::kName) : CString();
}
