/*
 * Paints the sky and the ground as full-screen quads whose fragment shaders derive a colour from
 * each pixel's viewing ray. CreateScreenPass builds both, joining the shared vertex shader and
 * prologue with one fragment shader. Its cull callback refreshes the uniforms from the matrices of
 * the camera being culled, then lets the traversal go on to the quad.
 */
#include "host/globe/backdrop.h"

#include "host/globe/render_order.h"

#include <osg/Geometry>
#include <osg/Program>
#include <osgUtil/CullVisitor>

namespace osgEarth {
namespace {

// Metres above the plain. At height zero the plain shader's c and reach would be zero, and all
// pixels would show the same place.
constexpr double kLowestEye = 0.2;

// `ray` is the pixel's direction in the east-north-up frame at the eye.
constexpr auto kVertexShader = R"(#version 120
uniform mat4 screenToRay;
varying vec3 ray;
void main()
{
    ray = (screenToRay * vec4(gl_Vertex.xy, -1.0, 0.0)).xyz;
    gl_Position = vec4(gl_Vertex.xy, 0.0, 1.0);
})";

constexpr auto kFragmentPrologue = R"(#version 120
uniform vec3 eye;
varying vec3 ray;
const vec3 haze = vec3(0.86, 0.90, 0.93);
)";

constexpr auto kSkyShader = R"(
void main()
{
    float rise = max(normalize(ray).z, 0.0);
    gl_FragColor = vec4(mix(haze, vec3(0.36, 0.58, 0.86), sqrt(rise)), 1.0);
})";

// Meets the ray with a sphere. The nearer root is written as c / (b + sqrt(...)), because b -
// sqrt(...) would subtract two almost equal numbers. Looking straight down from 100 m, it gives
// reach = 100. Derivatives are taken before the discard, where they are still defined. Grid lines
// vanish when their spacing falls to 6 pixels and are full from 46.
constexpr auto kPlainShader = R"(
const float radius = 6371000.0;

float grid(vec2 place, vec2 pixel, float spacing)
{
    vec2 pixelsOff = abs(fract(place / spacing + 0.5) - 0.5) * spacing / pixel;
    float line = max(1.0 - min(pixelsOff.x, pixelsOff.y), 0.0);
    return line * clamp(spacing / max(pixel.x, pixel.y) / 40.0 - 0.15, 0.0, 1.0);
}

void main()
{
    vec3 direction = normalize(ray);
    float b = -direction.z * (radius + eye.z);
    float c = eye.z * (2.0 * radius + eye.z);
    float reach = c / (b + sqrt(max(b * b - c, 0.0)));
    vec2 place = eye.xy + direction.xy * reach;
    vec2 pixel = fwidth(place) + 1e-6;
    if (b <= 0.0 || b * b < c)
        discard;

    float lines = max(grid(place, pixel, 10.0), max(grid(place, pixel, 100.0), grid(place, pixel, 1000.0)));
    vec3 ground = vec3(0.66, 0.72, 0.60) * (1.0 - 0.10 * lines);
    gl_FragColor = vec4(mix(haze, ground, clamp(sqrt(-direction.z) * 2.0, 0.15, 1.0)), 1.0);
})";

// Tells the shaders where the camera is, in numbers that are small enough for single precision.
class CameraUniforms : public osg::NodeCallback
{
public:
    CameraUniforms(const GeoPoint& origin, osg::StateSet& state)
        : m_originHeight(origin.z()), m_worldToOrigin(osg::Matrixd::inverse(origin.createLocalToWorld())),
          m_screenToRay(state.getOrCreateUniform("screenToRay", osg::Uniform::FLOAT_MAT4)),
          m_eye(state.getOrCreateUniform("eye", osg::Uniform::FLOAT_VEC3))
    {
    }

    void operator()(osg::Node* node, osg::NodeVisitor* visitor) override
    {
        osgUtil::CullVisitor& cull = *visitor->asCullVisitor();
        const osg::Matrixd viewToWorld = osg::Matrixd::inverse(*cull.getModelViewMatrix());
        const GeoPoint eye = GeoPoint::fromWorld(viewToWorld.getTrans());
        const osg::Matrixd& projection = *cull.getProjectionMatrix();
        // The scale turns clip coordinates into slopes: with projection(0, 0) = 2, the right edge
        // has slope 0.5. The product is formed in double precision, where the earth-sized
        // translations cancel, and only then narrowed.
        m_screenToRay->set(osg::Matrixf(osg::Matrixd::scale(1 / projection(0, 0), 1 / projection(1, 1), 1) *
                                        viewToWorld * osg::Matrixd::inverse(eye.createLocalToWorld())));

        // Only east and north come from the flat frame. Its height would be wrong far out: 10 km
        // from the origin the globe has dropped about 8 m below it.
        const osg::Vec3d offset = viewToWorld.getTrans() * m_worldToOrigin;
        m_eye->set(osg::Vec3f(offset.x(), offset.y(), std::max(eye.z() - m_originHeight, kLowestEye)));
        traverse(node, visitor);
    }

private:
    double m_originHeight;
    osg::Matrixd m_worldToOrigin;
    osg::ref_ptr<osg::Uniform> m_screenToRay;
    osg::ref_ptr<osg::Uniform> m_eye;
};

osg::ref_ptr<osg::Node> CreateScreenPass(const char* fragmentShader, int bin, const GeoPoint& origin)
{
    osg::ref_ptr screen = osg::createTexturedQuadGeometry({-1, -1, 0}, {2, 0, 0}, {0, 2, 0});
    screen->setComputeBoundingBoxCallback(new osg::Drawable::ComputeBoundingBoxCallback); // lies nowhere in the world
    // The corners are clip coordinates, which a frustum test would mistake for a place near the
    // earth's centre.
    screen->setCullingActive(false);

    osg::ref_ptr program = new osg::Program;
    program->addShader(new osg::Shader(osg::Shader::VERTEX, kVertexShader));
    program->addShader(new osg::Shader(osg::Shader::FRAGMENT, std::string(kFragmentPrologue) + fragmentShader));

    osg::ref_ptr pass = new osg::Group;
    pass->addChild(screen);
    pass->setNodeMask(kUnpickable);
    osg::StateSet& state = *pass->getOrCreateStateSet();
    state.setAttribute(program);
    // With the test off, OpenGL writes no depth either.
    state.setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state.setRenderBinDetails(bin, "RenderBin");
    pass->setCullCallback(new CameraUniforms(origin, state));
    return pass;
}

} // namespace

osg::ref_ptr<osg::Node> createSky()
{
    return CreateScreenPass(kSkyShader, render_bin::kSky, {});
}

osg::ref_ptr<osg::Node> createPlain(const GeoPoint& origin)
{
    return CreateScreenPass(kPlainShader, render_bin::kPlain, origin);
}

} // namespace osgEarth
