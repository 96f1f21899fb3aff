/*
 * Builds a made-up lattice tower from a few design numbers and writes it as comma-separated lines
 * of nodes, members and hang points. ModelText drives the work: it stacks panels from the lowest
 * cross-arm down to the ground and then up to the peaks, and adds an arm for each of the
 * HangPoints. CLattice gathers node and member lines in separate buffers, so Records is read after
 * the last arm. Panels and arm roots both take their width from HalfWidth, which keeps the arms on
 * the body's edges. Lengths stay in metres until they are written.
 */
#include "tests/support/packages/tower_design.h"

#include <array>

namespace test_support {
namespace {

constexpr double kArmSpacing = 6.6;
// A third of the spacing, so that panels of this depth have an edge at each cross-arm: 6.6 / 3 =
// 2.2.
constexpr double kArmDepth = kArmSpacing / 3;
constexpr std::array kArmReach{5.4, 6.6, 4.9};
constexpr double kPeakReach = 4.2;

QByteArray Millimetres(const osg::Vec3d& point)
{
    const auto text = [](double metres) { return QByteArray::number(metres * 1000, 'f', 2); };
    return text(point.x()) + ',' + text(point.y()) + ',' + text(point.z());
}

osg::Vec3d Between(const osg::Vec3d& from, const osg::Vec3d& to, double share)
{
    return from + (to - from) * share;
}

class CLattice
{
public:
    explicit CLattice(const TowerDesign& design) : m_design(design) {}

    void AddPanel(double bottom, double top)
    {
        for (int face = 0; face < 4; ++face) {
            const osg::Vec3d a = Corner(face, bottom), b = Corner(face + 1, bottom);
            const osg::Vec3d c = Corner(face + 1, top), d = Corner(face, top);
            AddMember(a, d, bottom < m_design.nominalHeight ? "L180X16" : "L125X10");
            AddMember(d, c, "L75X6");
            AddMember(a, c, "L90X7");
            AddMember(b, d, "L90X7");
            // The whole `||` is the condition. Each step below adds two members, hence the half:
            // with 4, a panel taller than 3 m gets steps at 1/3 and 2/3, and a lower one gets
            // none.
            const int count = top - bottom > 3 || m_design.redundantMembers > 4 ? m_design.redundantMembers / 2 : 0;
            for (int i = 1; i <= count; ++i) {
                const double share = double(i) / (count + 1);
                // Legs and diagonals all run upwards, so equal shares lie at one height and the
                // member is level. It ends on the diagonal that is nearer to its leg in that half.
                AddMember(Between(a, d, share), share < 0.5 ? Between(a, c, share) : Between(b, d, share), "L50X4");
                AddMember(Between(b, c, share), share < 0.5 ? Between(b, d, share) : Between(a, c, share), "L50X4");
            }
        }
    }

    /// Two chords from the level of the tip and two from `otherLevel`, laced together.
    void AddArm(const osg::Vec3d& tip, double otherLevel)
    {
        const auto root = [&](double side, double z) {
            return osg::Vec3d(std::copysign(m_design.HalfWidth(z), tip.x()), side * m_design.HalfWidth(z), z);
        };
        // The order goes round the arm, so that neighbours in the list, the last and first
        // included, bound one side of it.
        const std::array roots{root(1, tip.z()), root(-1, tip.z()), root(-1, otherLevel), root(1, otherLevel)};
        for (size_t i = 0; i < roots.size(); ++i) {
            const osg::Vec3d& next = roots[(i + 1) % roots.size()];
            AddMember(roots[i], tip, "L100X8");
            for (const double share : {0.25, 0.5, 0.75}) {
                AddMember(Between(roots[i], tip, share), Between(next, tip, share), "L50X4");
                // The slanting member starts a quarter further back; at share 0.25 that is the
                // root itself.
                AddMember(Between(roots[i], tip, share - 0.25), Between(next, tip, share), "L50X4");
            }
        }
    }

    QByteArray Records() const { return m_nodes + m_members; }

private:
    osg::Vec3d Corner(int index, double z) const
    {
        const double half = m_design.HalfWidth(z);
        // The signs for 0 to 3 are ++, -+, -- and +-. Index 4 wraps to 0, which closes the fourth
        // face.
        return {(index + 1) % 4 < 2 ? half : -half, index % 4 < 2 ? half : -half, z};
    }

    QByteArray AddNode(const osg::Vec3d& position)
    {
        const QByteArray id = QByteArray::number(++m_nodeCount);
        m_nodes += "P," + id + ',' + Millimetres(position) + "\r\n";
        return id;
    }

    // Each end gets a node of its own even where members meet, so member n joins nodes 2n-1 and
    // 2n.
    void AddMember(const osg::Vec3d& from, const osg::Vec3d& to, const char* section)
    {
        const QByteArray first = AddNode(from);
        m_members += "R," + first + ',' + AddNode(to) + ',' + section +
                     ",Q355,1.000000,0.000000,0.000000,0.000000,1.000000,0.000000\r\n";
    }

    const TowerDesign& m_design;
    QByteArray m_nodes;
    QByteArray m_members;
    int m_nodeCount = 0;
};

} // namespace

CString TowerDesign::Type() const
{
    return (isTension ? u"2E5-SJ1-%1"_s : u"2E2-SZ2-%1"_s).arg(nominalHeight);
}

double TowerDesign::Height() const
{
    return nominalHeight + 2 * kArmSpacing + 2 * kArmDepth;
}

double TowerDesign::HalfWidth(double z) const
{
    const double waist = isTension ? 1.5 : 1.15;
    // Both slopes give the waist at nominalHeight, so the outline has no step there. By default it
    // is 1.15 + 30 * 0.1 = 4.15 at the ground.
    return waist + (nominalHeight - z) * (z < nominalHeight ? (isTension ? 0.13 : 0.1) : 0.03);
}

std::vector<HangPoint> TowerDesign::HangPoints() const
{
    std::vector<HangPoint> points;
    for (const int side : {-1, 1}) {
        const CString prefix = side < 0 ? u"左"_s : u"右"_s;
        for (size_t arm = 0; arm < kArmReach.size(); ++arm) {
            const CString phase = u"CBA"_s.mid(qsizetype(arm), 1);
            points.push_back({prefix + phase, phase, {side * kArmReach[arm], 0, nominalHeight + arm * kArmSpacing}});
        }
        points.push_back({prefix + u"地"_s, {}, {side * kPeakReach, 0, Height()}});
    }
    return points;
}

QByteArray TowerDesign::ModelText() const
{
    CLattice lattice(*this);
    double top = nominalHeight;
    while (top > 0) {
        const double height = 2.1 * HalfWidth(top);
        // A rest below 1.6 panel heights becomes one panel down to the ground, which avoids a
        // sliver at the foot.
        const double bottom = top < 1.6 * height ? 0 : top - height;
        lattice.AddPanel(bottom, top);
        top = bottom;
    }
    // By default eight panels fill the 17.6 m from 30 to 47.6. The metre taken off keeps rounding
    // in z from adding a ninth.
    for (double z = nominalHeight; z < Height() - 1; z += kArmDepth)
        lattice.AddPanel(z, z + kArmDepth);

    QByteArray hangPoints;
    for (const auto& [name, phase, position] : HangPoints()) {
        // The second level lies above a cross-arm but below a peak, since the body ends at the
        // peak's tip.
        lattice.AddArm(position, position.z() + (phase.isEmpty() ? -kArmDepth : kArmDepth));
        hangPoints += (phase.isEmpty() ? "G,G," : "G,C,") + name.toUtf8() + ',' + Millimetres(position) + "\r\n";
    }
    const QByteArray height = QByteArray::number(nominalHeight * 1000);
    return "HNum,1\r\nH," + height + ",Body1,Leg1\r\nBody1\r\nHBody1," + height + "\r\n" + lattice.Records() +
           hangPoints;
}

} // namespace test_support
