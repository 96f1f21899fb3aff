#include "host/gis_view/text_label.h"

#include "host/globe/geo_transform.h"
#include "host/globe/render_order.h"

#include <QGuiApplication>
#include <QPainter>
#include <osg/AutoTransform>
#include <osg/Geometry>
#include <osg/LOD>
#include <osg/PolygonMode>
#include <osg/Texture2D>

namespace {

constexpr int kTextPixels = 14;
constexpr QSize kPadding(12, 4);
constexpr int kLift = 8;
constexpr int kLongestText = 480;
constexpr int kLabelBin = 100;

QImage PaintLabel(const CString& text)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTextPixels);
    const QFontMetrics metrics(font);
    const CString shown = metrics.elidedText(text, Qt::ElideRight, kLongestText);
    QImage picture(metrics.size(Qt::TextSingleLine, shown) + kPadding, QImage::Format_RGBA8888);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 45, 65, 200));
    painter.drawRoundedRect(picture.rect(), 4, 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, shown);
    return picture;
}

// One unit to a pixel, standing on the origin.
osg::ref_ptr<osg::Node> CreateSign(const QImage& picture)
{
    osg::ref_ptr image = new osg::Image;
    image->allocateImage(picture.width(), picture.height(), 1, GL_RGBA, GL_UNSIGNED_BYTE);
    std::copy_n(picture.constBits(), picture.sizeInBytes(), image->data());
    osg::ref_ptr texture = new osg::Texture2D(image);
    texture->setResizeNonPowerOfTwoHint(false);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);

    const float width = float(picture.width());
    osg::ref_ptr sign = osg::createTexturedQuadGeometry({-width / 2, kLift, 0}, {width, 0, 0},
                                                        {0, float(picture.height()), 0}, 0, 1, 1, 0);
    osg::StateSet& state = *sign->getOrCreateStateSet();
    state.setTextureAttributeAndModes(0, texture);
    state.setMode(GL_BLEND, osg::StateAttribute::ON);
    state.setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    state.setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state.setAttribute(new osg::PolygonMode); // filled also in a wireframe view
    state.setRenderBinDetails(kLabelBin, "DepthSortedBin");
    return sign;
}

} // namespace

osg::ref_ptr<osg::Node> CreateTextLabel(const CString& text, const osgEarth::GeoPoint& point, float reach)
{
    osg::ref_ptr facing = new osg::AutoTransform;
    facing->setAutoRotateMode(osg::AutoTransform::ROTATE_TO_SCREEN);
    facing->setAutoScaleToScreen(true);
    facing->setCullingActive(false); // its size in the world is only known once it has been drawn
    facing->addChild(CreateSign(PaintLabel(text)));

    osg::ref_ptr nearby = new osg::LOD;
    nearby->setCenter({});
    nearby->setRadius(1);
    nearby->addChild(facing, 0, reach);

    osg::ref_ptr label = new osgEarth::GeoTransform(point);
    label->addChild(nearby);
    label->setNodeMask(osgEarth::kUnpickable);
    return label;
}
