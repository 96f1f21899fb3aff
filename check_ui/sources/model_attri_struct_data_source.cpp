/*
 * Passes a tick down to all descendants and then recomputes the ancestors from their children.
 */
#include "check_ui/sources/model_attri_struct_data_source.h"

#include "check_ui/check_ui_keys.h"

namespace {

// A child that leads to no finding never holds back its parent's tick.
bool AwaitsTick(const KNode* node)
{
    return node->GetData(tree_flag::kLeadsToFinding).ToBool() && !node->GetData(tree_flag::kTicked).ToBool();
}

void TickDownwards(KNode& node, bool ticked)
{
    node.SetData(tree_flag::kTicked, ticked);
    for (KNode* child : node.GetNodeList())
        TickDownwards(*child, ticked);
}

} // namespace

std::unique_ptr<IListDataSource> CModelAttriStructDataSource::GetItem(int index)
{
    return std::make_unique<CModelAttriStructDataSource>(GetListed(index));
}

bool CModelAttriStructDataSource::SetCellText(const ListCell& cell, const CString& text)
{
    if (cell.key != row_key::kMark)
        return false;
    TickDownwards(*GetCurNode(), text == u"1");
    // This goes from the nearest parent upwards, as each tick depends on the level below. With two
    // children leading to findings, ticking one leaves the parent unticked.
    for (KNode* parent = GetCurNode()->GetParent(); parent; parent = parent->GetParent())
        parent->SetData(tree_flag::kTicked, std::ranges::none_of(parent->GetNodeList(), AwaitsTick));
    return true;
}
