/*
 * Reads and updates the state that layer nodes carry: whether they are shown, whether a search
 * hides them and where the view flies to. Show states travel up the tree, the search goes down it
 * and brings its answers back.
 */
#include "terrain/layers/layer_node.h"

#include "host/gis_view/gis_common_tool.h"

Qt::CheckState GetShowState(const KNode& node)
{
    return Qt::CheckState(node.GetData(layer_key::kShow).ToInt());
}

void PropagateShowUp(KNode& group)
{
    std::optional<Qt::CheckState> common;
    // Once two children differ, the state stays partly checked whatever follows. A group without
    // children becomes unchecked.
    for (const KNode* child : group.GetNodeList())
        common = !common || common == GetShowState(*child) ? GetShowState(*child) : Qt::PartiallyChecked;
    group.SetData(layer_key::kShow, int(common.value_or(Qt::Unchecked)));
    if (group.GetParent())
        PropagateShowUp(*group.GetParent());
}

bool ApplySearchFilter(KNode& node, const CString& text)
{
    bool stays = text.isEmpty() || node.GetText(layer_key::kName).contains(text, Qt::CaseInsensitive);
    // The operator does not short-circuit, so every child gets its own flag even after one has
    // matched.
    for (KNode* child : node.GetNodeList())
        stays |= ApplySearchFilter(*child, text);
    node.SetData(layer_key::kFilteredOut, !stays);
    return stays;
}

void LocateLayer(const KNode& layer)
{
    constexpr double kPitch = -60;
    const osg::Vec3d point = layer.GetData(layer_key::kLocatePoint).ToVec3d();
    // Looking at height 0 from close by would put the eye under high ground.
    const double ground = CGISCommonTool::GetAccurateAlt(point.x(), point.y()).value_or(0);
    CGISCommonTool::LocateViewPoint({point.x(), point.y(), ground}, 0, kPitch, point.z());
}
