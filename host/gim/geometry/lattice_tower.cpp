/*
 * Reads a tower file record by record and builds the steel of one height variant from it. The
 * constructor keeps nodes, rods, hang points and variants as they come, and a heading changes
 * m_part, which is stamped on the nodes that follow. Nothing is resolved until Build, which picks
 * the nodes whose part is in the variant and joins them by id through the rods. The resulting
 * LatticeTower can then be meshed as full sections or, more cheaply, as lines for its heaviest
 * members.
 */
#include "host/gim/geometry/lattice_tower.h"

#include "host/gim/geometry/form.h"
#include "host/gim/geometry/model_text.h"

#include <algorithm>
#include <unordered_map>

namespace qmr::gim {
namespace {

constexpr double kUsualWidthMillimetres = 63;
/// Darker than the steel itself, because a line is drawn wider than its member would be.
const Colour kLineColour(128, 136, 144, 255);

double TakeNumber(std::string_view& fields)
{
    return LeadingNumber(TakeField(fields, ',')).value_or(0);
}

// Fails as a whole when one coordinate is unreadable, so that the caller drops the record instead
// of placing it at zero.
std::optional<osg::Vec3d> TakePoint(std::string_view& fields)
{
    osg::Vec3d point;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<double> coordinate = LeadingNumber(TakeField(fields, ','));
        if (!coordinate)
            return std::nullopt;
        point[axis] = *coordinate * kMetresPerMillimetre;
    }
    return point;
}

/// The 3 of "Body3", the 140 of "L140X12".
std::optional<double> NumberAfterName(std::string_view text)
{
    // Without a digit the search gives npos, which substr would reject with an exception; the
    // minimum turns that into an empty text and so into no number.
    return LeadingNumber(text.substr(std::min(text.find_first_of("0123456789"), text.size())));
}

bool StartsWith(std::string_view text, std::string_view name)
{
    return EqualsIgnoringCase(text.substr(0, name.size()), name);
}

/// φ, Φ and their like are the only section signs outside ASCII, apart from ∠.
bool IsTubeSection(std::string_view section)
{
    const bool isAngleSign = section.starts_with("∠") || section.starts_with("\xA1\xCF");
    // A first byte above 127 means a sign outside ASCII, whichever encoding the file uses. The
    // cast is needed where char is signed, since such bytes would be negative there.
    return !section.empty() && !isAngleSign &&
           (static_cast<unsigned char>(section.front()) > 127 || section.front() == 'D');
}

/// An angle with its heel on the member's axis, open towards the middle of the tower.
void AddAngle(Mesh& mesh, const LatticeTower::Member& member)
{
    osg::Vec3f axis = member.to - member.from;
    axis.normalize();
    // Points from the middle of the member to the Z axis, horizontally; the next line removes the
    // part along the member, which leaves a perpendicular.
    osg::Vec3f inwards(-member.from.x() - member.to.x(), -member.from.y() - member.to.y(), 0);
    inwards -= axis * (inwards * axis);
    // A member whose middle lies on the Z axis, or that points straight at it, has no inward
    // direction, so any perpendicular will do.
    if (inwards.normalize() < 1e-3f)
        inwards = osg::Matrixd::transform3x3(osg::X_AXIS, osg::Matrixd::rotate(osg::Z_AXIS, axis));
    const osg::Vec3f across = axis ^ inwards;

    // Each flange tip lies at `reach` both inwards and sideways, so the flange is as long as the
    // width: for 0.1 the reach is 0.0707 and the tip is 0.1 from the heel. The inner corner, a
    // quarter of the reach in, gives the flanges their thickness.
    const float reach = member.width * std::numbers::sqrt2_v<float> / 2;
    const osg::Vec3f outline[] = {{}, (inwards - across) * reach, inwards * (reach / 4), (inwards + across) * reach};
    for (int i = 0; i < 4; ++i) {
        const osg::Vec3f &a = outline[i], &b = outline[(i + 1) % 4];
        AddFace(mesh, {{member.from + a, member.from + b, member.to + b, member.to + a}});
    }
}

} // namespace

Mesh LatticeTower::MeshSteel() const
{
    Mesh mesh;
    for (const Member& member : members) {
        if (member.isTube)
            mesh.Append(MeshForm(Tube({member.from, member.to}, member.width / 2)));
        else
            AddAngle(mesh, member);
    }
    return mesh;
}

Mesh LatticeTower::MeshLines(size_t most) const
{
    std::vector<Member> heaviest = members;
    if (most < heaviest.size()) {
        // Width squared times length stands in for weight: a 6 m member of width 0.14 (0.118)
        // outranks a 10 m one of 0.1 (0.1).
        const auto weight = [](const Member& m) { return m.width * m.width * (m.to - m.from).length(); };
        // A partial sort is enough, as the order among the lines kept does not matter. The test
        // above ensures that the position lies inside the vector.
        std::ranges::nth_element(heaviest, heaviest.begin() + ptrdiff_t(most), std::greater(), weight);
        heaviest.resize(most);
    }
    Mesh mesh;
    for (const Member& member : heaviest)
        mesh.AddLine(member.from, member.to);
    mesh.Paint(kLineColour);
    return mesh;
}

bool TowerFile::Recognises(std::string_view text)
{
    return Trimmed(text).starts_with("P,") || text.find("\nP,") != text.npos;
}

TowerFile::TowerFile(std::string_view text)
{
    while (!text.empty())
        ReadRecord(TakeField(text, '\n'));
}

void TowerFile::ReadRecord(std::string_view record)
{
    const std::string_view kind = TakeField(record, ',');
    if (kind == "R") {
        // Declarators are evaluated in order, so `from` takes the first field and `to` the second.
        const int from = int(TakeNumber(record)), to = int(TakeNumber(record));
        const std::string_view section = TakeField(record, ',');
        const double width = NumberAfterName(section).value_or(kUsualWidthMillimetres) * kMetresPerMillimetre;
        m_rods.push_back({from, to, float(width), IsTubeSection(section)});
    } else if (kind == "P") {
        const int id = int(TakeNumber(record));
        if (const auto position = TakePoint(record))
            m_nodes.push_back({id, *position, m_part});
    } else if (kind == "G") {
        TakeField(record, ',');
        const std::string_view name = TakeField(record, ',');
        // A repeated name replaces the earlier point, unlike a repeated node id, where Build keeps
        // the first.
        if (const auto position = TakePoint(record))
            m_hangPoints.insert(toolkit::DecodeText({name.data(), qsizetype(name.size())}), *position);
    } else if (kind == "H") {
        const double height = TakeNumber(record);
        const int bodies = int(NumberAfterName(TakeField(record, ',')).value_or(0));
        m_variants.push_back({height, bodies, int(NumberAfterName(TakeField(record, ',')).value_or(0))});
    } else {
        // Blank and unknown lines end up here too; they match no heading and leave the current
        // part as it is.
        OpenPart(kind);
    }
}

void TowerFile::OpenPart(std::string_view name)
{
    const int number = int(NumberAfterName(name).value_or(0));
    if (StartsWith(name, "Body"))
        m_part = {Part::Kind::Body, number};
    else if (StartsWith(name, "Leg"))
        m_part = {Part::Kind::Leg, number};
    else if (StartsWith(name, "SubLeg"))
        m_part = {Part::Kind::SubLeg, m_part.number, m_part.kind == Part::Kind::SubLeg};
}

int TowerFile::FindVariant(std::optional<double> nominalHeight) const
{
    if (!nominalHeight || m_variants.empty())
        return 0;
    // Either side may be in millimetres, so both are brought to metres before comparing: 30000 and
    // 30 match exactly. On a tie the earlier variant wins.
    const auto inMetres = [](double height) { return height > 1000 ? height * kMetresPerMillimetre : height; };
    const auto error = [&](const Variant& each) { return std::abs(inMetres(each.height) - inMetres(*nominalHeight)); };
    return int(std::ranges::min_element(m_variants, {}, error) - m_variants.begin());
}

std::optional<osg::Vec3d> TowerFile::FindHangPoint(const CString& name) const
{
    const auto found = m_hangPoints.find(name);
    return found == m_hangPoints.end() ? std::nullopt : std::optional(*found);
}

// `variant` must be a valid index unless the file has no variants, in which case it is ignored and
// FindVariant's 0 will do.
bool TowerFile::IsIn(const Part& part, int variant) const
{
    if (m_variants.empty())
        return !part.spare;
    // Bodies stack up, so a variant with 3 bodies has 1, 2 and 3, while it stands on one leg.
    // Nodes ahead of any heading count as body 0 and thus belong to each variant.
    if (part.kind == Part::Kind::Body)
        return part.number <= m_variants[variant].bodies;
    return part.number == m_variants[variant].leg && !part.spare;
}

LatticeTower TowerFile::Build(int variant) const
{
    std::unordered_map<int, osg::Vec3f> positions;
    for (const Node& node : m_nodes) {
        if (IsIn(node.part, variant))
            positions.emplace(node.id, node.position);
    }
    // Members need not follow their part's heading, so they are told apart by their nodes.
    LatticeTower tower;
    for (const Rod& rod : m_rods) {
        const auto from = positions.find(rod.from), to = positions.find(rod.to);
        // A rod with an end outside the variant is dropped, and so is one of no length, which
        // would have no axis to build a section around.
        if (from != positions.end() && to != positions.end() && from->second != to->second)
            tower.members.push_back({from->second, to->second, rod.width, rod.isTube});
    }
    return tower;
}

} // namespace qmr::gim
