// A tower .mod file: the nodes, members and hang points of every height variant of one lattice tower.
#pragma once

#include "host/gim/geometry/mesh.h"
#include "host/toolkit/text.h"

#include <QHash>

#include <optional>
#include <string_view>

namespace qmr::gim {

/// One variant, in metres.
struct LatticeTower
{
    struct Member
    {
        osg::Vec3f from;
        osg::Vec3f to;
        float width;
        bool isTube;
    };

    std::vector<Member> members;

    /// Every member as an angle or a tube.
    Mesh MeshSteel() const;
    /// The heaviest members, at most so many, as lines.
    Mesh MeshLines(size_t most) const;
};

class TowerFile
{
public:
    static bool Recognises(std::string_view text);
    explicit TowerFile(std::string_view text);

    /// The variant whose nominal height is nearest, given in metres or millimetres; without a height, the first.
    int FindVariant(std::optional<double> nominalHeight) const;
    LatticeTower Build(int variant) const;
    std::optional<osg::Vec3d> FindHangPoint(const CString& name) const;

private:
    struct Part
    {
        enum class Kind { Body, Leg, SubLeg } kind = Kind::Body;
        int number = 0;     ///< of the body, or of the leg that this is or belongs to
        bool spare = false; ///< a sub-leg that is an alternative to its leg's first
    };
    struct Variant
    {
        double height;
        int bodies;
        int leg;
    };
    struct Node
    {
        int id;
        osg::Vec3f position;
        Part part;
    };
    struct Rod
    {
        int from;
        int to;
        float width;
        bool isTube;
    };

    void ReadRecord(std::string_view record);
    void OpenPart(std::string_view name);
    bool IsIn(const Part& part, int variant) const;

    std::vector<Variant> m_variants;
    std::vector<Node> m_nodes;
    std::vector<Rod> m_rods;
    QHash<CString, osg::Vec3d> m_hangPoints;
    Part m_part; ///< that the next node belongs to
};

} // namespace qmr::gim
