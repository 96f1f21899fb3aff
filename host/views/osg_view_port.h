// The widget that draws an OpenSceneGraph scene. Drags and the wheel go to the view's camera manipulator, and clicks to
// the active tool. It knows nothing of the globe: whoever makes one gives it a manipulator.
#pragma once

#include "host/views/view_port.h"

#include <QOpenGLWidget>
#include <osgGA/GUIEventAdapter>

#include <optional>

class QSinglePointEvent;
namespace osgViewer {
class GraphicsWindowEmbedded;
class Viewer;
} // namespace osgViewer

class COsgViewPort : public QOpenGLWidget, public IOsgViewPort
{
public:
    static constexpr double kFieldOfView = 45; ///< degrees, from bottom to top

    explicit COsgViewPort(QWidget* parent = nullptr);
    ~COsgViewPort() override;

    QWidget* GetWindow() override { return this; }
    osgViewer::View* GetView() const override;
    osg::Group* GetModelRoot() const override { return m_modelRoot.get(); }
    void RequestRedraw() override { update(); }
    std::vector<osgEarth::SceneHit> GetIntersectorList(const osg::Vec2d& point,
                                                       double tolerance = kPickTolerance) override;
    void SetWireframe(bool on) override;

protected:
    /// Holds the model root and whatever surrounds the models.
    osg::Group* GetSceneRoot() const { return m_sceneRoot.get(); }

    /// A press and release without a drag between them.
    virtual void OnClick(Qt::MouseButton button, const osg::Vec2d& point);
    /// Queues the event for the camera manipulator.
    osgGA::GUIEventAdapter& Forward(osgGA::GUIEventAdapter::EventType type, const QSinglePointEvent& event);

    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FitCameraToWindow();
    osg::Vec2d ToViewPoint(const QPointF& position) const;

    osg::ref_ptr<osgViewer::Viewer> m_viewer;
    osg::ref_ptr<osgViewer::GraphicsWindowEmbedded> m_window;
    osg::ref_ptr<osg::Group> m_sceneRoot = new osg::Group;
    osg::ref_ptr<osg::Group> m_modelRoot = new osg::Group;
    std::optional<QPointF> m_clickStart; // ends when a press becomes a drag
};
