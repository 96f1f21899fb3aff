/*
 * Paints a text into a picture and shows it as a sign above a point on the globe. From the outside
 * in, a label is a CTextLabel that places it, an LOD that limits the distance, an AutoTransform
 * that turns and scales it to the screen, and a textured quad. In a label layer, signs are also
 * chosen in each cull traversal, nearest first, so that they don't overlap.
 */
#include "host/gis_view/text_label.h"

#include "host/globe/geo_transform.h"
#include "host/globe/render_order.h"

#include <QGuiApplication>
#include <QPainter>
#include <osg/AutoTransform>
#include <osg/CullStack>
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
constexpr double kLabelGap = 2;

QImage PaintLabel(const CString& text)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTextPixels);
    const QFontMetrics metrics(font);
    const CString shown = metrics.elidedText(text, Qt::ElideRight, kLongestText);
    // The padding is the sum of both sides: a text of 100 by 17 pixels gets a picture of 112 by
    // 21.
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
    // One block can be copied because both formats have four bytes to a pixel in the same order,
    // which leaves no gaps between the rows.
    std::copy_n(picture.constBits(), picture.sizeInBytes(), image->data());
    osg::ref_ptr texture = new osg::Texture2D(image);
    // Resizing to a power of two would blur the text. The linear filter below does without
    // mipmaps.
    texture->setResizeNonPowerOfTwoHint(false);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);

    const float width = float(picture.width());
    // The texture's vertical coordinates run from 1 to 0, since the picture's first row is its top
    // and OpenGL's first row is the bottom.
    osg::ref_ptr sign = osg::createTexturedQuadGeometry({-width / 2, kLift, 0}, {width, 0, 0},
                                                        {0, float(picture.height()), 0}, 0, 1, 1, 0);
    osg::StateSet& state = *sign->getOrCreateStateSet();
    state.setTextureAttributeAndModes(0, texture);
    state.setMode(GL_BLEND, osg::StateAttribute::ON);
    state.setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    // Without a depth test, and in a late bin, the sign is drawn over models that stand in front
    // of it.
    state.setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state.setAttribute(new osg::PolygonMode); // filled also in a wireframe view
    state.setRenderBinDetails(kLabelBin, "DepthSortedBin");
    return sign;
}

// Keeps the picture's size and the reach beside the position, so that the layer can work out where
// a sign will appear before it is drawn.
class CTextLabel : public osgEarth::GeoTransform
{
public:
    CTextLabel(const osgEarth::GeoPoint& point, const QSize& size, float reach)
        : GeoTransform(point), m_size(size), m_reach(reach)
    {
    }

    osg::Vec3d GetAnchor() const { return getMatrix().getTrans(); }
    bool IsInReach(const osg::Vec3d& eye) const { return (GetAnchor() - eye).length() <= m_reach; }

    /// Where the sign covers the window, whose y runs up.
    QRectF GetWindowRect(const osg::Matrixd& toWindow) const
    {
        const osg::Vec3d anchor = GetAnchor() * toWindow;
        // Matches the quad of CreateSign: an anchor at (300, 200) and a picture of 100 by 20 cover
        // x from 250 to 350 and y from 208 to 228.
        return {anchor.x() - m_size.width() / 2.0, anchor.y() + kLift, double(m_size.width()), double(m_size.height())};
    }

private:
    QSize m_size;
    float m_reach;
};

// Signs that overlap would be unreadable, and the nearest is the one that the reviewer is most likely looking for.
class CLabelLayer : public osg::Group
{
public:
    void traverse(osg::NodeVisitor& visitor) override
    {
        // Other visitors, such as those that compute bounds, reach the children as in a plain
        // group.
        if (osg::CullStack* cull = visitor.asCullStack())
            CullOverlapping(visitor, *cull);
        else
            osg::Group::traverse(visitor);
    }

private:
    struct Candidate
    {
        osg::Node* node;
        const CTextLabel* label;
        double distance;
    };

    void CullOverlapping(osg::NodeVisitor& visitor, osg::CullStack& cull)
    {
        // The eye in the layer's own coordinates, in which the anchors of its children are given
        // too.
        const osg::Vec3d eye = cull.getEyeLocal();
        const osg::Matrixd toClip = *cull.getModelViewMatrix() * *cull.getProjectionMatrix();
        const osg::Matrixd toWindow = toClip * cull.getWindowMatrix();

        std::vector<Candidate> candidates;
        for (const osg::ref_ptr<osg::Node>& child : _children) {
            const auto* label = dynamic_cast<const CTextLabel*>(child.get());
            if (!label)
                child->accept(visitor);
            else if (visitor.validNodeMask(*label) && label->IsInReach(eye) && IsInFront(*label, toClip))
                candidates.push_back({child.get(), label, (label->GetAnchor() - eye).length()});
        }
        // A stable sort keeps labels at the same distance in child order, so the choice between
        // them doesn't change from frame to frame.
        std::ranges::stable_sort(candidates, {}, &Candidate::distance);

        std::vector<QRectF> taken;
        for (const Candidate& candidate : candidates) {
            // Both neighbours are widened by 2 pixels at each side, so signs side by side need a
            // gap of 4. Vertically they may touch.
            const QRectF rect = candidate.label->GetWindowRect(toWindow).adjusted(-kLabelGap, 0, kLabelGap, 0);
            // A sign that is dropped takes no room: if B overlaps the nearer A, and C overlaps B
            // alone, A and C are drawn.
            if (std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(rect); })) {
                taken.push_back(rect);
                candidate.node->accept(visitor);
            }
        }
    }

    static bool IsInFront(const CTextLabel& label, const osg::Matrixd& toClip)
    {
        // Behind the eye w is not positive, and the perspective division would mirror the anchor
        // into the window, where its sign could push out a visible one.
        return (osg::Vec4d(label.GetAnchor(), 1) * toClip).w() > 0;
    }
};

} // namespace

osg::ref_ptr<osg::Node> CreateTextLabel(const CString& text, const osgEarth::GeoPoint& point, float reach)
{
    const QImage picture = PaintLabel(text);
    osg::ref_ptr facing = new osg::AutoTransform;
    facing->setAutoRotateMode(osg::AutoTransform::ROTATE_TO_SCREEN);
    facing->setAutoScaleToScreen(true);
    facing->setCullingActive(false); // its size in the world is only known once it has been drawn
    facing->addChild(CreateSign(picture));

    osg::ref_ptr nearby = new osg::LOD;
    // The fixed centre and radius give the LOD a bound that doesn't depend on its child, whose
    // size changes with the camera. The distance is thus measured to the label's own origin.
    nearby->setCenter({});
    nearby->setRadius(1);
    nearby->addChild(facing, 0, reach);

    // Size and reach must be those of the picture and the LOD above, or the layer would reserve
    // room for a sign that looks different or isn't drawn.
    osg::ref_ptr label = new CTextLabel(point, picture.size(), reach);
    label->addChild(nearby);
    label->setNodeMask(osgEarth::kUnpickable);
    return label;
}

osg::ref_ptr<osg::Group> CreateLabelLayer()
{
    return new CLabelLayer;
}
