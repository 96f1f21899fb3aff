/*
 * Sets up fixed-function lighting on the scene root: an ambient level and pairs of opposite
 * directional lights, held in camera space. It adds light nodes on each call, so it is meant to
 * run once for a scene root.
 */
#include "host/views/lighting.h"

#include <osg/BlendFunc>
#include <osg/LightModel>
#include <osg/LightSource>

namespace {

struct Lamp
{
    osg::Vec3 direction; // towards the lamp, as the camera sees it
    float strength;
};

const Lamp kLamps[] = {{{-0.45f, 0.65f, 0.6f}, 0.52f}, {{0.35f, -0.1f, 1}, 0.22f}};
const osg::Vec4 kAmbient(0.36f, 0.36f, 0.38f, 1);

} // namespace

void LightFromCamera(osg::View& view, osg::Group& sceneRoot)
{
    // Turns off the view's own light, which would add to the lamps below.
    view.setLightingMode(osg::View::NO_LIGHT);
    osg::StateSet& state = *sceneRoot.getOrCreateStateSet();
    state.setMode(GL_LIGHTING, osg::StateAttribute::ON);
    // Scaled models have scaled normals, which would change their brightness.
    state.setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    // Transparent models must not make the picture itself transparent to the window behind it.
    state.setAttribute(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE));

    osg::ref_ptr model = new osg::LightModel;
    model->setAmbientIntensity(kAmbient);
    state.setAttribute(model);

    int number = 0;
    for (const Lamp& lamp : kLamps) {
        for (const float side : {1.0f, -1.0f}) {
            osg::ref_ptr source = new osg::LightSource;
            source->setReferenceFrame(osg::LightSource::ABSOLUTE_RF);
            osg::Light& light = *source->getLight();
            light.setLightNum(number++);
            // A w of 0 makes this a direction, not a place. Of two opposite lamps only one reaches
            // a given normal, so a face and its reversed twin get the same light.
            light.setPosition({lamp.direction * side, 0});
            light.setAmbient({0, 0, 0, 1});
            light.setDiffuse({lamp.strength, lamp.strength, lamp.strength, 1});
            light.setSpecular({0, 0, 0, 1});
            source->setStateSetModes(state, osg::StateAttribute::ON);
            sceneRoot.addChild(source);
        }
    }
}
