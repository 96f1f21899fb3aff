/*
 * Builds Open CASCADE solids from forms, combines them and turns them into triangles. MakeSolid
 * places each form, sends it to the Solid overload for its type and fuses the pieces through
 * Combine; MeshSolid reads the triangles back face by face. The helpers let Standard_Failure
 * escape, and the three public functions catch it and return an empty result.
 */
#include "host/gim/geometry/solid.h"

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <algorithm>

namespace qmr::gim {
namespace {

/// The largest turn of a curved surface within one triangle, in radians.
constexpr double kAngularDeflection = 0.6;

gp_XYZ Xyz(const osg::Vec3d& v)
{
    return {v.x(), v.y(), v.z()};
}

TopoDS_Wire Polygon(const Loop& loop)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (const osg::Vec3d& point : loop)
        polygon.Add(gp_Pnt(Xyz(point)));
    // Adds the edge from the last point to the first, so a loop needn't repeat its start.
    polygon.Close();
    return polygon.Wire();
}

TopoDS_Face Face(const Loop& outline, const std::vector<Loop>& holes = {})
{
    // The area normal gives the plane its direction, and a zero vector has none. The throw ends in
    // MakeSolid, which then returns a null shape.
    const osg::Vec3d normal = AreaNormal(outline);
    if (normal.length2() == 0)
        throw Standard_Failure("outline without area");
    BRepBuilderAPI_MakeFace face(gp_Pln(gp_Pnt(Xyz(outline.front())), gp_Dir(Xyz(normal))), Polygon(outline));
    // A hole must run against the outline's sense; one that runs the same way is reversed.
    for (const Loop& hole : holes)
        face.Add(AreaNormal(hole) * normal > 0 ? TopoDS::Wire(Polygon(hole).Reversed()) : Polygon(hole));
    return face.Face();
}

TopoDS_Shape Solid(const Prism& prism)
{
    // Zero when the outline has no area or the sweep lies in its plane, as neither encloses a
    // volume.
    if (prism.sweep * AreaNormal(prism.outline) == 0)
        return {};
    return BRepPrimAPI_MakePrism(Face(prism.outline, prism.holes), gp_Vec(Xyz(prism.sweep))).Shape();
}

/// One face where the four corners lie in a plane, two triangles otherwise.
void AddQuad(BRepBuilderAPI_Sewing& sewing, Loop corners)
{
    // Quads and triangles that have collapsed to a line or point are skipped, because Face would
    // throw on them.
    const auto add = [&](Loop loop) {
        if (AreaNormal(loop).length2() > 0)
            sewing.Add(Face(loop));
    };
    osg::Vec3d normal = AreaNormal(corners);
    normal.normalize();
    // The area normal of a quad is perpendicular to both diagonals, so this is the distance
    // between them, which is 0 when the corners are coplanar.
    if (std::abs((corners[1] - corners[0]) * normal) < Precision::Confusion()) {
        add(corners);
    } else {
        add({corners[0], corners[1], corners[2]});
        add({corners[0], corners[2], corners[3]});
    }
}

TopoDS_Shape Solid(const Loft& loft)
{
    const size_t rows = loft.sections.size();
    if (rows < 2)
        return {};
    BRepBuilderAPI_Sewing sewing;
    // A ring also joins the last section to the first. Points are paired by index, so neighbouring
    // sections need the same number of points.
    for (size_t row = 0; row < (loft.ring ? rows : rows - 1); ++row) {
        const Loop &low = loft.sections[row], &high = loft.sections[(row + 1) % rows];
        // Starting with the last point as the previous one also makes the quad that closes the
        // outline.
        for (size_t i = 0, previous = low.size() - 1; i < low.size(); previous = i++)
            AddQuad(sewing, {low[previous], low[i], high[i], high[previous]});
    }
    // Only an open loft gets end caps, and an end that shrinks to a point needs none.
    for (const Loop& end : {loft.sections.front(), loft.sections.back()}) {
        if (!loft.ring && AreaNormal(end).length2() > 0)
            sewing.Add(Face(end));
    }
    // Sewing joins the separate faces along their common edges into the shell that a solid is made
    // from.
    sewing.Perform();
    const TopExp_Explorer shell(sewing.SewedShape(), TopAbs_SHELL);
    if (!shell.More())
        return {};
    TopoDS_Solid solid = BRepBuilderAPI_MakeSolid(TopoDS::Shell(shell.Current())).Solid();
    // Sections may run either way round, so the faces could point inwards; this turns the solid so
    // that its inside is the bounded part.
    BRepLib::OrientClosedSolid(solid);
    return solid;
}

TopoDS_Shape Solid(const Lathe& lathe)
{
    const auto direction = [&](const osg::Vec3d& axis) { return osg::Matrixd::transform3x3(axis, lathe.placement); };
    const osg::Vec3d x = direction(osg::X_AXIS), y = direction(osg::Y_AXIS);
    osg::Vec3d axis = x ^ y;
    // A circle stays one only if the images of X and Y are equally long and perpendicular. Scaling
    // X by 2 alone gives 4 against 1, far above the tolerance, and the lathe is faceted, since a
    // revolution can't make an ellipse.
    const bool staysRound = std::abs(x.length2() - y.length2()) + std::abs(x * y) < 1e-4 * x.length2();
    if (!staysRound)
        return Solid(Faceted(lathe));

    // Matrices come with few decimals, and a profile must lie exactly in a plane with its axis.
    osg::Vec3d height = direction(osg::Z_AXIS);
    axis.normalize();
    // Keeps only the part along the axis. The sign survives, so a mirrored placement still puts
    // the heights on the right side.
    height = axis * (height * axis);
    const osg::Vec3d origin = lathe.placement.getTrans();
    Loop profile;
    for (const osg::Vec2d& point : lathe.profile)
        profile.push_back(origin + x * point.x() + height * point.y());
    // The axis is X cross Y, so a partial turn starts at the placed X and goes towards Y.
    return BRepPrimAPI_MakeRevol(Face(profile), gp_Ax1(gp_Pnt(Xyz(origin)), gp_Dir(Xyz(axis))), lathe.angle).Shape();
}

BOPAlgo_Operation Operation(BooleanKind kind)
{
    return kind == BooleanKind::Difference ? BOPAlgo_CUT : kind == BooleanKind::Union ? BOPAlgo_FUSE : BOPAlgo_COMMON;
}

void AddTriangulation(Mesh& mesh, const TopoDS_Face& face)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
    if (triangulation.IsNull())
        return;
    // Each face gets vertices of its own, so normals are smoothed within a face while edges
    // between faces stay sharp.
    const size_t first = mesh.positions.size();
    for (int i = 1; i <= triangulation->NbNodes(); ++i) {
        // Nodes are stored in the face's local frame, and the location brings them into the
        // shape's.
        const gp_Pnt point = triangulation->Node(i).Transformed(location);
        mesh.AddVertex(osg::Vec3d(point.X(), point.Y(), point.Z()), {});
    }
    for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
        // Nodes count from 1 and mesh vertices from 0: node 1 of a face becomes vertex `first`.
        const auto corner = [&](int k) { return unsigned(first + triangulation->Triangle(i).Value(k) - 1); };
        // Triangles follow the underlying surface, so a reversed face needs two corners swapped to
        // face outwards.
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        const unsigned a = corner(1), b = corner(reversed ? 3 : 2), c = corner(reversed ? 2 : 3);
        // Left unnormalised: its length grows with the area, so larger triangles weigh more in the
        // vertex normals.
        const osg::Vec3f normal = (mesh.positions[b] - mesh.positions[a]) ^ (mesh.positions[c] - mesh.positions[a]);
        for (const unsigned vertex : {a, b, c}) {
            mesh.triangles.push_back(vertex);
            mesh.normals[vertex] += normal;
        }
    }
    for (size_t i = first; i < mesh.normals.size(); ++i)
        mesh.normals[i].normalize();
}

} // namespace

TopoDS_Shape MakeSolid(const Forms& forms, const osg::Matrixd& placement)
try {
    TopoDS_Shape whole;
    for (const Form& form : forms) {
        const TopoDS_Shape piece =
            std::visit([](const auto& each) { return Solid(each); }, Transformed(form, placement));
        // The first piece is taken as it is, because Combine with a null shape gives null. For the
        // same reason one null piece makes the whole null.
        whole = &form == &forms.front() ? piece : Combine(BooleanKind::Union, whole, piece);
    }
    return whole;
} catch (const Standard_Failure&) {
    return {};
}

TopoDS_Shape Combine(BooleanKind kind, const TopoDS_Shape& first, const TopoDS_Shape& second)
try {
    if (first.IsNull() || second.IsNull())
        return {};
    TopTools_ListOfShape arguments, tools;
    arguments.Append(first);
    tools.Append(second);
    BRepAlgoAPI_BooleanOperation operation;
    operation.SetOperation(Operation(kind));
    operation.SetArguments(arguments);
    operation.SetTools(tools);
    // Only the resulting shape is read, so no record of changed faces is needed.
    operation.SetToFillHistory(false);
    operation.SetCheckInverted(false);
    operation.Build();
    return operation.HasErrors() ? TopoDS_Shape() : operation.Shape();
} catch (const Standard_Failure&) {
    return {};
}

Mesh MeshSolid(const TopoDS_Shape& shape, double deflection)
try {
    Mesh mesh;
    if (shape.IsNull())
        return mesh;
    // The constructor does the meshing and stores the triangles in the shape's faces, so it must
    // run before the loop. The `false` makes the deflection an absolute length.
    const BRepMesh_IncrementalMesh mesher(shape, deflection, false, kAngularDeflection);
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
        AddTriangulation(mesh, TopoDS::Face(faces.Current()));
    return mesh;
} catch (const Standard_Failure&) {
    return {};
}

} // namespace qmr::gim
