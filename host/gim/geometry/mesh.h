// Coloured triangles and lines in metres: what every model file is turned into, and its scene geometry.
#pragma once

#include <osg/BoundingBox>
#include <osg/Geometry>
#include <osg/Matrixd>
#include <osg/Vec4ub>

#include <vector>

namespace qmr::gim {

inline constexpr double kMetresPerMillimetre = 0.001;

using Colour = osg::Vec4ub;
inline const Colour kSteelColour(176, 182, 188, 255);

/// From red, green and blue of 255, and an opacity of `fullOpacity`. An opacity of 0 means that none was set.
Colour MakeColour(const osg::Vec4d& channels, double fullOpacity);

struct Mesh
{
    std::vector<osg::Vec3f> positions;
    std::vector<osg::Vec3f> normals;
    std::vector<Colour> colours;
    std::vector<unsigned> triangles; ///< three vertices each, counter-clockwise seen from outside
    std::vector<unsigned> lines;     ///< two vertices each

    bool IsEmpty() const { return triangles.empty() && lines.empty(); }
    osg::BoundingBox Bounds() const;
    /// The enclosed volume; negative when the triangles face inwards.
    double Volume() const;

    unsigned AddVertex(const osg::Vec3f& position, const osg::Vec3f& normal = osg::Z_AXIS);
    /// A flat triangle with vertices of its own. One without area is left out.
    void AddFacet(const osg::Vec3f& a, const osg::Vec3f& b, const osg::Vec3f& c);
    void AddLine(const osg::Vec3f& from, const osg::Vec3f& to);
    void Append(const Mesh& other, const osg::Matrixd& placement = {});

    void Paint(const Colour& colour);
    void TurnInsideOut();
};

/// One drawable; a mesh with any translucent colour is blended.
osg::ref_ptr<osg::Geometry> ToGeometry(const Mesh& mesh);

/// A drawable in one colour that shares the vertices of the given one.
osg::ref_ptr<osg::Geometry> Repainted(const osg::Geometry& geometry, const Colour& colour);

/// Everything that ToGeometry made below the node, as one mesh in the node's frame.
Mesh CollectMesh(osg::Node& node);

} // namespace qmr::gim
