/*
 * Builds the line once, in the constructor: each stretch is cut into pieces, and each vertex is
 * lifted over the terrain and stored relative to the first point, where the base class places the
 * node. A vertex shader then applies the depth bias at drawing time. The terrain is not kept, so
 * later changes to its heights do not move the line.
 */
#include "host/globe/feature_node.h"

#include "host/globe/geo_math.h"
#include "host/globe/render_order.h"

#include <osg/Geometry>
#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/Program>

namespace osgEarth::Annotation {
namespace {

// Moves each vertex along its ray towards the eye, which changes its depth but not its pixel.
constexpr char kDepthBiasShader[] = R"(
uniform float depthBias;
void main()
{
    vec4 vertex = gl_ModelViewMatrix * gl_Vertex;
    gl_ClipVertex = vertex;
    vertex.xyz *= max(1.0 - depthBias / length(vertex.xyz), 0.5);
    gl_Position = gl_ProjectionMatrix * vertex;
    gl_FrontColor = gl_Color;
})";

GeoPoint OverGround(const Terrain& terrain, const GeoPoint& from, const GeoPoint& to, double fraction)
{
    const auto groundAt = [&](const GeoPoint& point) { return terrain.getHeight(point.x(), point.y()); };
    const GeoPoint point = GeoMath::interpolate(from, to, fraction);
    const auto ground = groundAt(point);
    // Without ground here, the height interpolated between the two ends is used as it is.
    if (!ground)
        return point;
    const auto first = groundAt(from);
    const auto last = groundAt(to);
    // Blends the clearances, not the heights: with ends 10 m and 20 m above their ground, the
    // middle runs 15 m above its own, even over a hill. An end below the ground counts as lying on
    // it.
    const double clearance = first && last
                                 ? std::lerp(std::max(from.z() - *first, 0.0), std::max(to.z() - *last, 0.0), fraction)
                                 : std::max(point.z() - *ground, 0.0);
    return {point.x(), point.y(), *ground + clearance};
}

void ApplyStyle(osg::Geometry& line, const LineStyle& style)
{
    line.setColorArray(new osg::Vec4Array(1, &style.color), osg::Array::BIND_OVERALL);
    osg::ref_ptr program = new osg::Program;
    program->addShader(new osg::Shader(osg::Shader::VERTEX, kDepthBiasShader));

    osg::StateSet& state = *line.getOrCreateStateSet();
    state.setAttribute(program);
    // In metres: a bias of 2 draws a vertex 100 m away at 98 m. The shader's limit of 0.5 keeps
    // near vertices from being pulled past the eye.
    state.addUniform(new osg::Uniform("depthBias", style.depthBias));
    state.setAttribute(new osg::LineWidth(style.width));
    if (style.stipple != LineStyle::kSolid)
        state.setAttributeAndModes(new osg::LineStipple(1, style.stipple));
}

} // namespace

FeatureNode::FeatureNode(const Terrain& terrain, std::span<const GeoPoint> points, const LineStyle& style)
    : GeoTransform(points.front())
{
    // Vertices are single precision, which at the earth's radius has steps of half a metre.
    const osg::Matrixd worldToLocal = osg::Matrixd::inverse(getMatrix());
    osg::ref_ptr vertices = new osg::Vec3Array;
    for (size_t next = 1; next < points.size(); ++next) {
        // Later stretches skip piece 0, which is the end of the one before: three points with a
        // tessellation of 4 give 5 + 4 = 9 vertices.
        for (int piece = next == 1 ? 0 : 1; piece <= style.tessellation; ++piece) {
            const double fraction = double(piece) / style.tessellation;
            vertices->push_back(OverGround(terrain, points[next - 1], points[next], fraction).toWorld() * worldToLocal);
        }
    }

    osg::ref_ptr line = new osg::Geometry;
    line->setVertexArray(vertices);
    line->addPrimitiveSet(new osg::DrawArrays(GL_LINE_STRIP, 0, int(vertices->size())));
    ApplyStyle(*line, style);
    addChild(line);
    setNodeMask(kUnpickable);
}

} // namespace osgEarth::Annotation
