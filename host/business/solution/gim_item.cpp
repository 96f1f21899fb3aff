/*
 * Turns a parsed GIM package into an element tree and a scene, and shows its models in the active
 * design model and on the globe. Load builds the content on the calling thread; Show then
 * publishes it on the UI thread by setting m_loaded, which the content getters test before they
 * touch m_content. Models and labels hang under the one group m_shown, whose node mask is the
 * item's visibility. Show needs a current solution and an active model.
 */
#include "host/business/solution/gim_item.h"

#include "host/business/solution/review_event_listener.h"
#include "host/business/solution/solution_manager_service.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/design_file/model_manager.h"
#include "host/gim/build_k_node_tool.h"
#include "host/gim/gim_common_tools.h"
#include "host/gim/package/gim_header.h"
#include "host/gim/scene/gim_scene.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/toolkit/paths.h"

namespace {

CGimRoot BuildElements(KNode& tree, const IProject& parsed)
{
    const CGimRoot root = CGimRootArr(&tree).AddRoot(parsed.GetRootType());
    CBuildKNodeTool::BuildGimRoot(root, parsed);
    return root;
}

// A click on a part means its equipment.
NodeList PickableNodes(const CGimRoot& root, const CGimScene& scene)
{
    NodeList nodes;
    for (const KNode* element : root.get()->GetAllNode()) {
        if (osg::Node* node = scene.GetNode(element); node && element->GetTag() != gim_tag::kPart)
            nodes.emplace_back(node);
    }
    return nodes;
}

// The plain goes through the lowest station or tower position, so that no model is below it.
void LayPlainUnder(const CSolution& solution, osgEarth::MapNode& globe)
{
    // All items of the solution count, not just the one loaded last: with positions at heights 120
    // and 95 the plain goes through 95. Without a position it stays where it is.
    std::vector<osg::Vec3d> positions;
    for (const IGim* gim : solution.GetGims()) {
        const CGimRoot root = gim->GetGimRoot();
        if (root.GetRootType() == GimRootType::Substation)
            positions.push_back(CBusinessCommonTools::GetVec3d(root.GetBLHA()));
        for (const CGimTowerPackage& tower : CGimCommonTools::GetGimTowerPackageListInOrder(root))
            positions.push_back(tower.GetPosition());
    }
    if (!positions.empty())
        globe.setPlainOrigin(
            osgEarth::GeoPoint(std::ranges::min(positions, {}, [](const auto& at) { return at.z(); })));
}

} // namespace

// Each initializer uses the members above it, so their order must stay. They end in reverse, the
// scene before the tree that it was built from.
struct CGimItem::Content
{
    explicit Content(std::unique_ptr<IProject> package) : parsed(std::move(package)) {}

    std::unique_ptr<IProject> parsed;
    KNode tree{gim_tag::kRootArray};
    CGimRoot root = BuildElements(tree, *parsed);
    CGimScene scene{root};
};

CGimItem::CGimItem(CProject& project, CString path) : m_project(project), m_path(std::move(path)) {}

// Defined here because the unique_ptr needs the complete Content to delete it.
CGimItem::~CGimItem() = default;

CString CGimItem::GetName() const
{
    return toolkit::GetFileBaseName(m_path);
}

CString CGimItem::GetIdentityKey() const
{
    // Threads that ask at the same time wait for one hashing; later calls get the kept key.
    std::call_once(m_hashed, [this] {
        const toolkit::Result<CString> key = qmr::gim::GetIdentityKey(m_path);
        m_identityKey = key ? *key : m_path; // unreadable packages are told apart by their paths
    });
    return m_identityKey;
}

void CGimItem::Load(std::unique_ptr<IProject> parsed)
{
    if (m_loaded)
        return;
    m_content = std::make_unique<Content>(std::move(parsed));
    CSynchronizer::syncExec([this] { Show(); });
}

void CGimItem::Show()
{
    // Must come first: until it is set, GetModelNode gives null and LayPlainUnder finds this
    // item's root empty. The content is complete by now.
    m_loaded = true;
    m_shown->addChild(GetModelNode());
    CGisUpdateNodeTool::AddToModel(m_shown);
    CModelManager::GetInst().GetActiveModel()->AddElements(PickableNodes(m_content->root, m_content->scene));
    if (osgEarth::MapNode* globe = CGISCommonTool::GetActiveMapNode())
        LayPlainUnder(*ISolutionManagerService::FindCurSolution(), *globe);
}

CGimRoot CGimItem::GetGimRoot() const
{
    return m_loaded ? m_content->root : CGimRoot();
}

const CGimScene* CGimItem::GetScene() const
{
    return m_loaded ? &m_content->scene : nullptr;
}

osg::Node* CGimItem::GetModelNode() const
{
    return m_loaded ? m_content->scene.GetRoot() : nullptr;
}

void CGimItem::SetVisible(bool visible)
{
    if (visible == IsVisible())
        return;
    CBusinessCommonTools::ShowModels({m_shown}, visible);
    CProferssionReviewEventListener::NotifyGimVisualChanged(*this, visible);
}

void CGimItem::SetLabels(osg::ref_ptr<osg::Node> labels)
{
    // The exchange stores the new labels and hands back the old ones for removal. Both live in the
    // models' group, so labels set while the item is hidden stay hidden.
    m_shown->removeChild(std::exchange(m_labels, labels));
    m_shown->addChild(labels);
    CGISCommonTool::RequestRedraw();
}
