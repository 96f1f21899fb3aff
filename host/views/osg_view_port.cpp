/*
 * Runs an OpenSceneGraph viewer inside a Qt widget. Mouse events are queued as viewer events and a
 * repaint is requested; the next paintGL lets the viewer handle the queue and draw into the
 * widget's framebuffer. Positions change on the way from logical pixels with y downwards to device
 * pixels with y upwards. A press and release without a real drag between them also counts as a
 * click, which goes to the shared operator manager.
 */
#include "host/views/osg_view_port.h"

#include "host/views/lighting.h"
#include "host/views/tools/operator_manager.h"

#include <QApplication>
#include <QMouseEvent>
#include <osg/PolygonMode>
#include <osgViewer/Viewer>

namespace {

using Event = osgGA::GUIEventAdapter;

constexpr int kSamples = 4;
// Parts of the scene that would cover less than this on the screen are not drawn.
constexpr float kSmallestDrawnPixels = 2;

// Turns the redraw requests of manipulators and event handlers into paint events.
class CWidgetViewer : public osgViewer::Viewer
{
public:
    explicit CWidgetViewer(QWidget& widget) : m_widget(widget)
    {
        // Drawing must stay in the thread that calls frame(), where Qt has made the widget's
        // context current.
        setThreadingModel(SingleThreaded);
        // By default the Escape key marks the viewer as done; 0 stands for no key.
        setKeyEventSetsDone(0);
    }

    // update() only schedules a paint, so several requests before the next one cost a single
    // frame.
    void requestRedraw() override { m_widget.update(); }

    void requestContinuousUpdate(bool needed) override
    {
        Viewer::requestContinuousUpdate(needed);
        if (needed)
            m_widget.update();
    }

private:
    QWidget& m_widget;
};

// OpenSceneGraph remembers by address which arrays and buffers it set up last, and skips setting them up again. Once
// a scene has gone, a new array may take the address of an old one, and would then be drawn from a deleted buffer.
class CForgetLastArrays : public osg::Camera::DrawCallback
{
public:
    void operator()(osg::RenderInfo& renderInfo) const override
    {
        osg::State& state = *renderInfo.getState();
        state.unbindVertexBufferObject();
        state.unbindElementBufferObject();
        state.disableAllVertexArrays();
    }
};

// Used both for the one button that caused an event and for all that are held, so the bits are
// combined.
int ButtonMask(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? Event::LEFT_MOUSE_BUTTON : 0) |
           (buttons & Qt::MiddleButton ? Event::MIDDLE_MOUSE_BUTTON : 0) |
           (buttons & Qt::RightButton ? Event::RIGHT_MOUSE_BUTTON : 0);
}

int ModKeyMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? Event::MODKEY_SHIFT : 0) |
           (modifiers & Qt::ControlModifier ? Event::MODKEY_CTRL : 0) |
           (modifiers & Qt::AltModifier ? Event::MODKEY_ALT : 0);
}

} // namespace

COsgViewPort::COsgViewPort(QWidget* parent) : QOpenGLWidget(parent), m_viewer(new CWidgetViewer(*this))
{
    // The format has to be set before the widget creates its context.
    QSurfaceFormat surface = format();
    surface.setSamples(kSamples);
    setFormat(surface);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);

    // An embedded window creates no context of its own and relies on the widget's being current.
    m_window = m_viewer->setUpViewerAsEmbeddedInWindow(0, 0, width(), height());
    osg::Camera& camera = *m_viewer->getCamera();
    camera.setSmallFeatureCullingPixelSize(kSmallestDrawnPixels);
    camera.setClearColor({0.86f, 0.90f, 0.93f, 1});
    camera.setPreDrawCallback(new CForgetLastArrays);
    FitCameraToWindow();

    // The lights hang on the scene root, above the model node, so changes to the models' own state
    // leave them alone.
    LightFromCamera(*m_viewer, *m_sceneRoot);
    m_sceneRoot->addChild(m_modelRoot);
    m_viewer->setSceneData(m_sceneRoot);

    connect(&COperatorManager::GetInst(), &COperatorManager::CursorChanged, this, &QWidget::setCursor);
}

// The scene can outlive the view, and must not keep the names of this context's buffers.
COsgViewPort::~COsgViewPort()
{
    // Releasing buffers needs their context current, so the window is closed and the viewer
    // dropped before doneCurrent.
    makeCurrent();
    m_window->close();
    m_viewer = nullptr;
    doneCurrent();
}

osgViewer::View* COsgViewPort::GetView() const
{
    return m_viewer.get();
}

std::vector<osgEarth::SceneHit> COsgViewPort::GetIntersectorList(const osg::Vec2d& point, double tolerance)
{
    osg::Camera& camera = *m_viewer->getCamera();
    if (auto* manipulator = m_viewer->getCameraManipulator())
        manipulator->updateCamera(camera); // it may have moved since the last frame
    // The point is expected in device pixels, as ToViewPoint gives it, while the tolerance is in
    // logical ones: 3 becomes 6 on a display with a ratio of 2.
    return osgEarth::pickScene(camera, point, tolerance * devicePixelRatioF());
}

void COsgViewPort::SetWireframe(bool on)
{
    const auto mode = on ? osg::PolygonMode::LINE : osg::PolygonMode::FILL;
    // Set on the model node alone. A new polygon mode replaces the one set before.
    m_modelRoot->getOrCreateStateSet()->setAttribute(new osg::PolygonMode(osg::PolygonMode::FRONT_AND_BACK, mode));
    update();
}

void COsgViewPort::paintGL()
{
    // Qt draws the widget into a framebuffer of its own, which can be a different one after a
    // resize, so it is looked up for each frame.
    m_window->setDefaultFboId(defaultFramebufferObject());
    FitCameraToWindow();
    m_viewer->frame();
    // While continuous drawing is wanted, each paint asks for the next.
    if (m_viewer->getRequestContinousUpdate())
        update();
}

void COsgViewPort::resizeEvent(QResizeEvent* event)
{
    FitCameraToWindow();
    QOpenGLWidget::resizeEvent(event);
}

void COsgViewPort::FitCameraToWindow()
{
    // At least one pixel each way, or the aspect ratio below could divide by zero. A widget of 800
    // by 600 at a ratio of 1.5 gives 1200 by 900.
    const QSize pixels = (size() * devicePixelRatioF()).expandedTo({1, 1});
    m_window->resized(0, 0, pixels.width(), pixels.height());
    // The event queue keeps its own window rectangle, against which mouse positions are measured.
    m_window->getEventQueue()->syncWindowRectangleWithGraphicsContext();
    osg::Camera& camera = *m_viewer->getCamera();
    camera.setViewport(0, 0, pixels.width(), pixels.height());
    // Without the conversion to double, 1200 / 900 would be 1 instead of 1.33.
    camera.setProjectionMatrixAsPerspective(kFieldOfView, double(pixels.width()) / pixels.height(), 1, 1e4);
}

void COsgViewPort::mousePressEvent(QMouseEvent* event)
{
    m_clickStart = event->position();
    Forward(Event::PUSH, *event);
}

void COsgViewPort::mouseMoveEvent(QMouseEvent* event)
{
    // Small movements are held back, so a slightly unsteady click neither turns the scene nor
    // stops being a click.
    if (m_clickStart && (event->position() - *m_clickStart).manhattanLength() < QApplication::startDragDistance())
        return;
    // From here on it is a drag, even if the mouse comes back to where it was pressed.
    m_clickStart.reset();
    Forward(Event::DRAG, *event);
}

void COsgViewPort::mouseReleaseEvent(QMouseEvent* event)
{
    Forward(Event::RELEASE, *event);
    // The start is cleared before the click is handled, so one press gives at most one click.
    if (std::exchange(m_clickStart, std::nullopt))
        OnClick(event->button(), ToViewPoint(event->position()));
}

void COsgViewPort::OnClick(Qt::MouseButton button, const osg::Vec2d& point)
{
    COperatorManager::GetInst().OnClick(button, {*this, point});
}

void COsgViewPort::wheelEvent(QWheelEvent* event)
{
    Forward(Event::MOVE, *event); // the viewer gives a scroll the place of the last move
    Forward(Event::SCROLL, *event)
        .setScrollingMotionDelta(0, float(event->angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep));
}

osg::Vec2d COsgViewPort::ToViewPoint(const QPointF& position) const
{
    // In a widget 600 high with a ratio of 2, a y of 100 becomes (600 - 100) * 2 = 1000.
    return osg::Vec2d(position.x(), height() - position.y()) * devicePixelRatioF();
}

// The event is only queued here and handled in the next frame, so wheelEvent can still add the
// scroll distance through the returned reference.
Event& COsgViewPort::Forward(Event::EventType type, const QSinglePointEvent& event)
{
    osgGA::EventQueue& queue = *m_window->getEventQueue();
    const osg::Vec2d point = ToViewPoint(event.position());
    Event* forwarded = queue.createEvent();
    forwarded->setEventType(type);
    forwarded->setTime(queue.getTime());
    forwarded->setMouseYOrientation(Event::Y_INCREASING_UPWARDS);
    forwarded->setX(float(point.x()));
    forwarded->setY(float(point.y()));
    forwarded->setButton(ButtonMask(event.button()));
    forwarded->setButtonMask(ButtonMask(event.buttons()));
    forwarded->setModKeyMask(ModKeyMask(event.modifiers()));
    queue.addEvent(forwarded);
    update();
    return *forwarded;
}
