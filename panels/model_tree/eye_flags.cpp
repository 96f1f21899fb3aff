/*
 * Keeps two things in step: the eye stored with each element and the visibility of its model in
 * the scene. A change is written downwards to a node and all below it, and then the states of the
 * parents are worked out again from their children, across the whole branch. The project or
 * station node at the top leads back to the item whose scene holds the models.
 */
#include "panels/model_tree/eye_flags.h"

#include "host/gim/scene/gim_scene.h"
#include "host/gis_view/gis_common_tool.h"
#include "panels/model_tree/model_node.h"
#include "shared/solution_getters.h"

namespace {

const CString kEyeFlag = u"EyeFlag"_s;

void StoreEye(KNode& node, Eye eye)
{
    BnsNode::ObjectOf(&node)->SetData(kEyeFlag, int(eye));
}

bool BelongsToWires(const KNode& node)
{
    return node.GetTag() == gim_tag::kWireGroup || node.GetTag() == gim_tag::kWireSubDevice;
}

/// Gives every node of the subtree the state of the eyes below it, and returns the node's own.
std::optional<Eye> UpdateParentEyeFlag(KNode& node)
{
    std::optional<Eye> common;
    // Children without an eye are skipped. Shown and Shown give Shown, Shown and Hidden give
    // Partly, and once Partly the result stays so, whatever follows.
    for (KNode* child : node.GetNodeList())
        if (const std::optional<Eye> eye = UpdateParentEyeFlag(*child))
            common = !common || common == eye ? *eye : Eye::Partly;
    // With no eyes below, the node keeps its own state, which may be none.
    if (!common)
        return GetEye(node);
    StoreEye(node, *common);
    return common;
}

// The top node itself has no eye.
void UpdateBranch(KNode& branch)
{
    for (KNode* node : branch.GetNodeList())
        UpdateParentEyeFlag(*node);
}

void SetEyeFlags(const std::vector<KNode*>& nodes, const IGim& item, bool show)
{
    NodeList models;
    for (KNode* node : nodes) {
        StoreEye(*node, show ? Eye::Shown : Eye::Hidden);
        models.emplace_back(item.GetScene()->GetNode(BnsNode::ObjectOf(node)));
    }
    CBusinessCommonTools::ShowModels(models, show);
}

// Climbs to the nearest project or station, so the node must lie in such a branch.
KNode& BranchOf(KNode& node)
{
    return node.GetTag() == gim_tag::kProject || node.GetTag() == gim_tag::kStation ? node
                                                                                    : BranchOf(*node.GetParent());
}

} // namespace

std::optional<Eye> GetEye(KNode& node)
{
    const CAny& flag = BnsNode::ObjectOf(&node)->GetData(kEyeFlag);
    return flag.IsEmpty() ? std::nullopt : std::optional(Eye(flag.ToInt()));
}

void InitEyes(KNode& branch, const IGim& item)
{
    for (KNode* node : branch.GetAllNode()) {
        // Wires stay without an eye until a toggle or reset has given them one; from then on they
        // are read like the rest.
        if (BelongsToWires(*node) && !GetEye(*node))
            continue;
        // A node mask of 0 is how OSG hides a node. Elements without a model keep the eye they
        // have, or start as shown.
        if (const osg::Node* model = item.GetScene()->GetNode(BnsNode::ObjectOf(node)))
            StoreEye(*node, model->getNodeMask() != 0 ? Eye::Shown : Eye::Hidden);
        else if (!GetEye(*node))
            StoreEye(*node, Eye::Shown);
    }
    UpdateBranch(branch);
}

void ResetEyes(KNode& branch, const IGim& item, bool show)
{
    // All nodes get the same state, so the parents need no update.
    SetEyeFlags(branch.GetAllNode(), item, show);
}

void ToggleEye(KNode& node)
{
    const std::optional<Eye> eye = GetEye(node);
    if (!eye)
        return;
    KNode& branch = BranchOf(node);
    IGim& item = *GetCurSolution()->FindGim(BnsNode::ObjectOf(&branch));
    // A partly shown node is shown in full by the first click and hidden by the next.
    const bool show = eye != Eye::Shown;

    std::vector<KNode*> nodes = node.GetAllNode();
    nodes.push_back(&node);
    SetEyeFlags(nodes, item, show);
    UpdateBranch(branch);
    // Showing a part also makes the item visible, while hiding parts leaves the item's own state
    // alone.
    if (show)
        item.SetVisible(true);
}
