/*
 * Builds a marker for a finding on its first selection, then keeps it and only switches its
 * visibility. Locate hides the markers of other findings, and looks the wanted one up or has
 * CreateMarker build it from the matrix and frame texts in the finding. Substations get a small
 * box placed by the package's own frame, while lines get a box or a set of wires placed by the
 * finding's frame. Clear has to run before the findings are destroyed, because the cache is keyed
 * by their addresses.
 */
#include "check_ui/finding_markers.h"

#include "host/gim/gim_common_tools.h"
#include "host/gim/parser/entry_keys.h"
#include "host/gim/scene/element_node.h"
#include "host/gim/scene/wire_tool.h"
#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/high_light_manager.h"
#include "panels/marker_nodes.h"
#include "shared/solution_getters.h"

#include <osg/LOD>
#include <osg/ShapeDrawable>

using namespace qmr::gim;
using CCoordConverter::WorldToWGS84;

namespace {

constexpr double kStationRange = 10;
constexpr double kWireRange = 30;
constexpr double kReselectionRange = 50;
constexpr float kStationBoxSize = 2;
constexpr float kWireReach = 100'000;
const Colour kYellow(255, 255, 0, 255);

// Size of the box that stands in for a missing line object, and the range from which it is first
// viewed.
struct LineBox
{
    double width;
    double height;
    double range;
};

// A tower gets a box 10 wide and 30 high, seen from 50. Tags other than tower and base fall
// through to the thin 0.1 by 1 box, seen from 10.
LineBox GetLineBox(CheckObjectTag tag)
{
    if (tag == CheckObjectTag::Tower)
        return {10, 30, 50};
    return tag == CheckObjectTag::Base ? LineBox{10, 10, 25} : LineBox{0.1, 1, 10};
}

// A frame needs four values, hence exactly three commas: "1,2,3,4" is read, while "1,2,3" or an
// empty text gives nullopt and the caller returns a marker without a node.
std::optional<Blha> ReadFrame(const CheckResultRow& finding, const CString& key)
{
    const CString text = finding.GetText(key);
    return text.count(u',') == 3 ? std::optional(ReadBlha(text)) : std::nullopt;
}

/// In metres, read as the scene reads the place of a model that is there.
osg::Matrixd ReadFindingPlacement(const CheckResultRow& finding, LengthUnit unit)
{
    // Without a readable matrix the identity is used, which puts the box at the origin of its
    // frame.
    return ReadPlacement(finding.GetText(row_key::kMatrix), unit).value_or(osg::Matrixd());
}

FindingMarker PlaceBox(const osg::ref_ptr<osg::Node>& box, const Blha& frame, const osg::Matrixd& matrix, double range)
{
    // OSG multiplies row vectors from the left, so the box's centre goes through the finding's
    // matrix first and the frame second. Swapping the two would move the point the view flies to.
    return {CreateGeoPlacedNode(box, frame.position, frame.angle, matrix),
            osg::Vec3d(box->getBound().center()) * matrix * FrameToWorld(frame), range};
}

FindingMarker CreateStationMarker(const CheckResultRow& finding, const CGimRoot& root)
{
    // Only the translation is kept, so a rotation in the finding's matrix does not tilt the
    // station box.
    const osg::Vec3d place = ReadFindingPlacement(finding, LengthUnit::Millimetre).getTrans();
    return PlaceBox(new osg::ShapeDrawable(new osg::Box({}, kStationBoxSize)), ReadBlha(root.GetBLHA()),
                    osg::Matrixd::translate(place), kStationRange);
}

FindingMarker CreateLineBoxMarker(const CheckResultRow& finding)
{
    const std::optional<Blha> frame = ReadFrame(finding, row_key::kBlha);
    if (!frame)
        return {};
    const auto [width, height, range] = GetLineBox(CheckObjectTag(finding.GetTag()));
    return PlaceBox(CreateBoxNode(width, height), *frame, ReadFindingPlacement(finding, LengthUnit::MetreIfPlausible),
                    range);
}

// The attach points turn with the angle of their end, as those of the wires in the scene do.
FindingMarker CreateWireMarker(const CheckResultRow& finding)
{
    const std::optional<Blha> start = ReadFrame(finding, row_key::kWireStart);
    const std::optional<Blha> end = ReadFrame(finding, row_key::kWireEnd);
    if (!start || !end)
        return {};
    const double k = toolkit::CStringToolkit::StrToDouble(finding.GetText(row_key::kKValue));
    const int split = toolkit::CStringToolkit::StrToIntW(finding.GetText(row_key::kSplit));

    const osg::ref_ptr wires = new osg::LOD;
    // Wires are numbered from 0, and the loop ends at the split count or at the first number
    // without a start matrix. With a split of 4 and matrices for 0 and 1, two wires are read.
    for (int wire = 0; wire < split && finding.HasData(row_key::WireMatrix(0, wire)); ++wire) {
        const osg::Matrixd from = CBusinessCommonTools::GetMatrix(finding.GetText(row_key::WireMatrix(0, wire)));
        const osg::Matrixd to = CBusinessCommonTools::GetMatrix(finding.GetText(row_key::WireMatrix(1, wire)));
        // Two identity matrices give no attach points, and drawing them would join the origins of
        // the two frames.
        if (from.isIdentity() && to.isIdentity())
            continue;
        wires->addChild(CWireTool::CreateWireLineByK(WorldToWGS84(from.getTrans() * FrameToWorld(*start)),
                                                     WorldToWGS84(to.getTrans() * FrameToWorld(*end)), k, kYellow),
                        0, kWireReach);
    }
    // If every wire was skipped, an empty marker is returned, so that Locate neither stores it nor
    // moves the view.
    if (wires->getNumChildren() == 0)
        return {};
    return {wires, CGISCommonTool::GetModelsBound({wires}).center(), kWireRange, true};
}

FindingMarker CreateMarker(const CheckResultRow& finding, const IGim& item)
{
    using enum CheckObjectTag;
    const GimRootType type = GetGimProjectType(&item);
    if (type == GimRootType::Substation)
        return CreateStationMarker(finding, item.GetGimRoot());
    if (type != GimRootType::Line)
        return {};
    const auto tag = CheckObjectTag(finding.GetTag());
    return tag == Conductor || tag == GroundWire || tag == Adss ? CreateWireMarker(finding)
                                                                : CreateLineBoxMarker(finding);
}

void HighlightAndFlyTo(const FindingMarker& marker, double range)
{
    // The highlight of the previously chosen marker goes first. Wires are already drawn in yellow,
    // so only boxes are highlighted.
    GetHighLightManager().Reset();
    if (!marker.isYellow)
        GetHighLightManager().HighLight({marker.node}, highlight_style::kYellow);
    CGISCommonTool::LocateViewPoint(WorldToWGS84(marker.centre), 0, -90, range);
}

} // namespace

void CFindingMarkers::Locate(const CheckResultRow* finding, const IGim& item)
{
    // A null finding equals no owner, so this loop then hides every marker.
    for (const auto& [owner, marker] : m_markers)
        CBusinessCommonTools::ShowModels({marker.node}, owner == finding);
    if (!finding)
        return;

    // A marker that already exists is viewed from 50 whatever its own range: a station box is seen
    // from 10 the first time and from 50 afterwards.
    if (const auto known = m_markers.find(finding); known != m_markers.end()) {
        HighlightAndFlyTo(known->second, kReselectionRange);
    } else if (const FindingMarker marker = CreateMarker(*finding, item); marker.node) {
        m_markers.emplace(finding, marker);
        CGisUpdateNodeTool::AddToModel(marker.node);
        HighlightAndFlyTo(marker, marker.range);
    }
}

void CFindingMarkers::Clear()
{
    // The map is the only list of the nodes added here, so they leave the model before it is
    // emptied.
    for (const FindingMarker& marker : m_markers | std::views::values)
        CGisUpdateNodeTool::DeleteFromModel(marker.node);
    m_markers.clear();
}
