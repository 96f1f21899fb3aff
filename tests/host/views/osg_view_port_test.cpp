/*
 * Draws a red square in a real window and reads the picture back, to check that a view shows
 * arrays whose buffer objects were released. One corner array serves two squares in turn: the
 * first is shown, taken out and released, and the second must then show from the same array.
 */
#include "host/views/osg_view_port.h"

#include <QTest>
#include <osg/Geometry>
#include <osgViewer/View>

namespace {

osg::ref_ptr<osg::Geometry> RedSquare(osg::Vec3Array* corners)
{
    osg::ref_ptr square = new osg::Geometry;
    // The test is about buffer objects, so display lists are kept out of the way.
    square->setUseDisplayList(false);
    square->setUseVertexBufferObjects(true);
    square->setVertexArray(corners);
    const osg::ref_ptr red = new osg::Vec4Array;
    red->push_back({1, 0, 0, 1});
    square->setColorArray(red, osg::Array::BIND_OVERALL);
    square->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, 4));
    // Protected, so that no state further up can light the square and change its colour.
    square->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
    return square;
}

bool ShowsRed(COsgViewPort& view)
{
    const QImage picture = view.grabFramebuffer();
    const QColor middle = picture.pixelColor(picture.rect().center());
    return middle.red() > 200 && middle.green() < 50;
}

} // namespace

// The corners keep their address while their buffer is deleted and made anew, as they do when another view lets go of
// a shared model.
TEST(OsgViewPort, DrawsArraysWhoseBufferWasMadeAnew)
{
    COsgViewPort view;
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 60'000));
    view.GetView()->getCamera()->setViewMatrixAsLookAt({0, 0, 10}, {}, osg::Y_AXIS);

    const osg::ref_ptr corners = new osg::Vec3Array;
    for (const osg::Vec3 corner : {osg::Vec3(-5, -5, 0), {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}})
        corners->push_back(corner);
    const osg::ref_ptr first = RedSquare(corners);
    view.GetModelRoot()->addChild(first);
    ASSERT_TRUE(ShowsRed(view));

    view.GetModelRoot()->removeChildren(0, 1);
    // Deletes the buffer while the corners live on, held by the pointer above.
    first->releaseGLObjects();
    EXPECT_FALSE(ShowsRed(view));

    view.GetModelRoot()->addChild(RedSquare(corners));
    EXPECT_TRUE(ShowsRed(view));
}
