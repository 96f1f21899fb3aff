// Makes the model that flies along a route, a twin-boom survey drone: make-aircraft OUTPUT
//
// Its nose points along +Y and its origin is under the wing. A unit is a pixel: the drone keeps its size on the screen,
// so it can be seen from a kilometre away and still hides nothing close by.
#include "host/gim/geometry/form.h"

#include <osg/AutoTransform>
#include <osg/Geode>
#include <osgDB/WriteFile>

#include <iostream>

using namespace qmr::gim;

namespace {

const Colour kWhite(245, 246, 248, 255);
const Colour kOrange(255, 122, 20, 255);
const Colour kDark(40, 52, 68, 255);

struct Section
{
    osg::Vec3d centre;
    double size;
};

// A round body along Y, from the radii of its sections.
Loft Body(std::initializer_list<Section> sections)
{
    Loft body;
    for (const auto& [centre, radius] : sections) {
        body.sections.push_back(Transformed(Ellipse(radius, radius), osg::Matrixd::rotate(osg::Z_AXIS, osg::Y_AXIS) *
                                                                         osg::Matrixd::translate(centre)));
    }
    return body;
}

// A wing or fin, from the chords of its sections; it is thin in the direction `across`.
Loft Aerofoil(std::initializer_list<Section> sections, const osg::Vec3d& across)
{
    Loft foil;
    for (const auto& [centre, chord] : sections) {
        const osg::Vec3d half(0, chord / 2, 0);
        const osg::Vec3d thickness = across * (chord / 12);
        foil.sections.push_back(
            {centre + half, centre + half / 2 + thickness, centre - half, centre + half / 2 - thickness});
    }
    return foil;
}

Mesh MakeDrone()
{
    Mesh drone;
    const auto add = [&](const Form& form, const Colour& colour) {
        Mesh part = MeshForm(form);
        part.Paint(colour);
        drone.Append(part);
    };

    add(Body({{{0, -14, 0}, 1.5}, {{0, -6, 0}, 4.5}, {{0, 14, 0}, 5}, {{0, 25, -0.5}, 3.5}, {{0, 31, -1}, 0.6}}),
        kWhite);
    add(Body({{{0, 10, 3.5}, 0.5}, {{0, 16, 3.5}, 2.8}, {{0, 21, 2.6}, 2.4}, {{0, 25, 2}, 0.5}}), kDark);
    add(Tube({{-8, -15, 0}, {8, -15, 0}}, 0.7), kDark);
    add(Aerofoil({{{-14, -32, 11}, 8}, {{14, -32, 11}, 8}}, osg::Z_AXIS), kOrange);
    for (const double side : {-1, 1}) {
        add(Aerofoil({{{0, 3, 3}, 17}, {{side * 36, 1, 5}, 12}}, osg::Z_AXIS), kOrange);
        add(Aerofoil({{{side * 36, 1, 5}, 12}, {{side * 48, -2, 8}, 6}}, osg::Z_AXIS), kWhite);
        add(Tube({{side * 14, 10, 2.5}, {side * 14, -32, 2.5}}, 1.3), kWhite);
        add(Aerofoil({{{side * 14, -29, 2}, 11}, {{side * 14, -32, 12}, 7}}, osg::X_AXIS), kDark);
    }
    return drone;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make-aircraft OUTPUT\n";
        return 2;
    }
    osg::ref_ptr shape = new osg::Geode; // the file format keeps only drawables that lie in one
    shape->addDrawable(ToGeometry(MakeDrone()));
    osg::ref_ptr model = new osg::AutoTransform;
    model->setAutoScaleToScreen(true);
    model->setCullingActive(false); // its size in the world is only known once it has been drawn
    model->addChild(shape);
    return osgDB::writeNodeFile(*model, argv[1]) ? 0 : 1;
}
