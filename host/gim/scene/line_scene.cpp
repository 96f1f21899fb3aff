/*
 * Builds the scene of a line in two passes. Layout first walks the tower, wire and cross groups in
 * sequence, records a Leaf for each element it accepts and hangs the leaf's empty group into the
 * scene. Once the library has prepared the devices' files, Build fills the groups in parallel as a
 * wire, a crossing or a solid. A leaf that yields no model keeps its empty group and is still
 * listed.
 */
#include "host/gim/scene/line_scene.h"

#include "host/gim/geometry/crossing.h"
#include "host/gim/geometry/model_text.h"
#include "host/gim/scene/detail_levels.h"
#include "host/gim/scene/span_group.h"

namespace qmr::gim {
namespace {

const CString kNominalHeight = u"NOMINALHEIGHT"_s;
const CString kStart = u"POINT0."_s;
const CString kEnd = u"POINT1."_s;
constexpr int kLargestBundle = 16;

struct Leaf
{
    ElementNode node;
    /// The frame of the leaf's group.
    Blha frame;
    /// Of an insulator string.
    const IGIMNode* tower = nullptr;
    CString hangPoint;

    // Needs an element with a GIM node, which Layout::LeavesOf ensures by dropping the others.
    const IGIMNode& Source() const { return *node.element->GetGIMNode(); }
};

bool IsWire(const IGIMNode& leaf)
{
    // Spacers and dampers carry the same tag as wires, so a leaf counts as a wire by having a
    // position for both ends.
    return !leaf.GetProperty(kStart + gim_key::kBlha).isEmpty() && !leaf.GetProperty(kEnd + gim_key::kBlha).isEmpty();
}

/// The text of the first of the leaf's model files that has the key.
std::string_view FindModelWith(const IGIMNode& leaf, std::string_view key)
{
    if (const IGIMNode* device = leaf.GetDevice()) {
        for (const IGIMNode* model : device->GetChildren()) {
            if (model->GetKind() == NodeKind::Model && !ValueOf(ContentOf(*model), key).empty())
                return ContentOf(*model);
        }
    }
    return {};
}

std::optional<osg::Vec3d> WireEnd(const IGIMNode& wire, const CString& point, int conductor)
{
    // The key is joined from pieces: conductor 2 at the start reads POINT0.MATRIX2. Just the
    // translation is used, and one too long counts as missing.
    const std::optional<osg::Matrixd> offset =
        ReadMatrix(wire.GetProperty(point + u"MATRIX"_s + CString::number(conductor)));
    return offset && offset->getTrans().length() < kLargestCoordinate ? std::optional(offset->getTrans())
                                                                      : std::nullopt;
}

void BuildWire(const Leaf& leaf)
{
    const IGIMNode& wire = leaf.Source();
    const Blha start = ReadBlha(wire.GetProperty(kStart + gim_key::kBlha));
    const Blha end = ReadBlha(wire.GetProperty(kEnd + gim_key::kBlha));
    // OSG multiplies row vectors from the left, so this goes from the end's frame to the world and
    // then into the start's frame, in which both ends of a conductor must lie.
    const osg::Matrixd endToStart = FrameToWorld(end) * osg::Matrixd::inverse(FrameToWorld(start));

    WireSpan span{.k = toolkit::ParseNumber(wire.GetProperty(u"KVALUE")).value_or(0)};
    constexpr std::string_view kDiameter = "OUTSIDEDIAMETER";
    // An empty optional compares as less than 0, so a missing or unreadable diameter leaves the
    // default of WireSpan. A value of 26.8 becomes 0.0268 m.
    if (const auto diameter = LeadingNumber(ValueOf(FindModelWith(wire, kDiameter), kDiameter)); diameter > 0)
        span.diameter = *diameter * kMetresPerMillimetre;
    // A split of 0 counts as 1, and one of 40 as 16.
    const int split = std::clamp(toolkit::CStringToolkit::StrToIntW(wire.GetProperty(u"SPLIT")), 1, kLargestBundle);
    for (int i = 0; i < split; ++i) {
        // A conductor that lacks either end is left out. If none remains, MakeWireNode returns
        // null and the group stays empty.
        if (const auto from = WireEnd(wire, kStart, i), to = WireEnd(wire, kEnd, i); from && to)
            span.conductors.push_back({*from, *to * endToStart});
    }
    if (const auto model = MakeWireNode(std::move(span)))
        leaf.node.Place(start, {}, model);
}

void BuildCrossing(const Leaf& leaf, Crossing crossing)
{
    crossing.height = LeadingNumber(CGimBase(leaf.node.element).GetFamValue(u"HIGH"_s).toStdString()).value_or(0);
    // Build has checked that there is at least one point. The first becomes the origin, and the
    // angle of 90 leaves X pointing east.
    const Blha frame{crossing.points.begin()->second, 90};
    leaf.node.Place(frame, {}, ToGeometry(crossing.MeshAround(frame.position)));
}

std::optional<double> NominalHeightOf(const Leaf& leaf)
{
    const CGimSubDevice element(leaf.node.element);
    if (element.GetSubDeviceType() != gim_sub_device::kTower)
        return std::nullopt;
    // The element's own height goes before that of its object model.
    const CString own = element.GetFamValue(kNominalHeight);
    return LeadingNumber(
        (own.isEmpty() ? element.GetObjectModelPointer().GetFamValue(kNominalHeight) : own).toStdString());
}

/// Some exporters give a string its whole offset from the tower's foot; others only turn it about its hang point.
osg::Matrixd PlacementOf(const Leaf& leaf, CModelLibrary& library)
{
    const osg::Matrixd own = leaf.Source().GetMatrix();
    const IGIMNode* device = leaf.tower ? leaf.tower->GetDevice() : nullptr;
    const std::optional<osg::Vec3d> onTower = device ? library.FindHangPoint(*device, leaf.hangPoint) : std::nullopt;
    if (!onTower)
        return own;
    // Takes the hang point from the tower device's coordinates into the frame of the tower
    // position.
    const osg::Vec3d hangPoint = *onTower * leaf.tower->GetMatrix();
    // With a hang point 30 m up, an own offset of 29.5 m beside it is 0.5 m away and counts as the
    // whole offset. One of 0.2 m is nearly 30 m away, so the string is turned first and then moved
    // to the hang point.
    const bool isWholeOffset = (own.getTrans() - hangPoint).length() < own.getTrans().length();
    return isWholeOffset ? own : own * osg::Matrixd::translate(hangPoint);
}

void BuildSolid(const Leaf& leaf, CModelLibrary& library)
{
    const IGIMNode& source = leaf.Source();
    if (!source.GetPlacement() || !IsUsablePlacement(*source.GetPlacement()))
        return;
    const CString ownFrame = source.GetProperty(gim_key::kBlha);
    // A tower keeps the frame of its position even if it has a frame property; other leaves prefer
    // their own.
    const bool hasOwnFrame = leaf.node.element->GetTag() != gim_tag::kTowerSubDevice && !ownFrame.isEmpty();
    if (const auto model =
            library.GetDeviceNode({.device = source.GetDevice(), .nominalHeight = NominalHeightOf(leaf)}))
        leaf.node.Place(hasOwnFrame ? ReadBlha(ownFrame) : leaf.frame, PlacementOf(leaf, library), model);
}

void Build(const Leaf& leaf, CModelLibrary& library)
{
    if (leaf.node.element->GetTag() == gim_tag::kWireSubDevice && IsWire(leaf.Source()))
        return BuildWire(leaf);
    if (leaf.node.element->GetTag() == gim_tag::kCrossSubDevice) {
        // A crossing without readable points falls through and is built as a solid from its
        // device.
        if (const Crossing crossing = ReadCrossing(FindModelWith(leaf.Source(), "POINTNUM")); !crossing.points.empty())
            return BuildCrossing(leaf, crossing);
    }
    BuildSolid(leaf, library);
}

/// Lists the leaves, and sorts their still empty groups into the scene.
class Layout
{
public:
    explicit Layout(osg::Group& scene) : m_scene(scene) {}

    void AddTowerPosition(const CGimTowerPackage& position)
    {
        QHash<const KNode*, CString> hangPoints;
        for (int i = 0; i < position.GetStringNum(); ++i) {
            const auto [string, hangPoint] = position.GetStringWithPoint(i);
            hangPoints.insert(string.get(), hangPoint);
        }
        osg::Group& cluster = AddCluster(new osg::Group);
        for (KNode* element : LeavesOf(position, gim_tag::kTowerSubDevice)) {
            // The reference points into the vector of leaves and may dangle after the next Add, so
            // it is used up within this round.
            Leaf& leaf = Add(element, {position.GetPosition(), position.GetRotateNorth()}, cluster);
            if (hangPoints.contains(element)) {
                leaf.tower = position.GetTower().GetGIMNode();
                leaf.hangPoint = hangPoints.value(element);
            }
        }
    }

    /// Spacers and dampers lie in the frame in which their wire starts.
    void AddWireGroup(const CGimBase& group)
    {
        const std::vector<KNode*> elements = LeavesOf(group, gim_tag::kWireSubDevice);
        // The first wire found gives the ends for the whole group; without one, the group's own
        // position serves as both ends.
        const auto wire = std::ranges::find_if(elements, [](KNode* each) { return IsWire(*each->GetGIMNode()); });
        const auto endOf = [&](const CString& point) {
            return wire == elements.end() ? group.GetBLHA()
                                          : (*wire)->GetGIMNode()->GetProperty(point + gim_key::kBlha);
        };
        const Blha start = ReadBlha(endOf(kStart));
        // Wire groups with exactly the same start and end share one pair of clusters. References
        // into a std::map stay valid as spans are added.
        Span& span = m_spans[{start.position, ReadBlha(endOf(kEnd)).position}];
        if (!span.wires)
            span = {&AddCluster(new CSpanGroup), &AddCluster(new osg::Group)};
        // Wires receive the start frame too, but BuildWire reads the ends from the wire itself.
        for (KNode* element : elements)
            Add(element, start, IsWire(*element->GetGIMNode()) ? *span.wires : *span.fittings);
    }

    void AddCrossGroup(const CGimBase& group)
    {
        for (KNode* element : LeavesOf(group, gim_tag::kCrossSubDevice))
            Add(element, ReadBlha(group.GetBLHA()), m_scene);
    }

    std::vector<Leaf> leaves;

private:
    struct Span
    {
        osg::Group* wires = nullptr;
        osg::Group* fittings = nullptr;
    };

    static std::vector<KNode*> LeavesOf(const CGimBase& group, int tag)
    {
        std::vector<KNode*> elements = group.get()->GetAllNode(tag);
        std::erase_if(elements, [](const KNode* element) { return !element->GetGIMNode(); });
        return elements;
    }

    osg::Group& AddCluster(osg::Group* cluster)
    {
        // The scene takes ownership here, which keeps the returned reference alive.
        m_scene.addChild(cluster);
        return *cluster;
    }

    Leaf& Add(KNode* element, const Blha& frame, osg::Group& cluster)
    {
        Leaf& leaf = leaves.emplace_back(ElementNode{element}, frame);
        cluster.addChild(leaf.node.group);
        return leaf;
    }

    osg::Group& m_scene;
    // Keyed by the positions of start and end, in that order.
    std::map<std::pair<osg::Vec3d, osg::Vec3d>, Span> m_spans;
};

} // namespace

std::vector<ElementNode> BuildLineScene(const CGimRoot& root, CModelLibrary& library, osg::Group& scene)
{
    Layout layout(scene);
    for (KNode* element : root.get()->GetAllNode()) {
        if (element->GetTag() == gim_tag::kTowerGroup)
            layout.AddTowerPosition(CGimTowerPackage(element));
        else if (element->GetTag() == gim_tag::kWireGroup)
            layout.AddWireGroup(CGimBase(element));
        else if (element->GetTag() == gim_tag::kCrossGroup)
            layout.AddCrossGroup(CGimBase(element));
    }

    std::vector<const IGIMNode*> devices;
    std::vector<ElementNode> built;
    for (const Leaf& leaf : layout.leaves) {
        devices.push_back(leaf.Source().GetDevice());
        // The copy shares its group with the leaf, so what Build adds later shows up in the
        // returned list.
        built.push_back(leaf.node);
    }
    // Must follow the layout, which supplies the devices, and comes before Build so that the
    // leaves find their files already read.
    library.Prepare(devices);
    // No bound has been computed yet, so filling a group writes nothing to the groups above it.
    toolkit::ForEachInParallel(layout.leaves, [&](const Leaf& leaf) { Build(leaf, library); });
    return built;
}

} // namespace qmr::gim
