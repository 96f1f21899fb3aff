#include "host/views/preview/osg_preview_ctrl.h"

#include "host/views/tools/operator_manager.h"

#include <QMouseEvent>
#include <osgViewer/View>

namespace {

using Event = osgGA::GUIEventAdapter;

const std::map<int, Event::KeySymbol> kArrowKeys{{Qt::Key_Left, Event::KEY_Left},
                                                 {Qt::Key_Right, Event::KEY_Right},
                                                 {Qt::Key_Up, Event::KEY_Up},
                                                 {Qt::Key_Down, Event::KEY_Down}};

} // namespace

COsgPreviewCtrl::COsgPreviewCtrl()
{
    COperatorManager::GetInst().disconnect(this); // the cursor of the main view's tool
}

void COsgPreviewCtrl::SetManipulator(osg::ref_ptr<CPreViewManipulator> manipulator)
{
    m_manipulator = std::move(manipulator);
    GetView()->setCameraManipulator(m_manipulator.get());
}

void COsgPreviewCtrl::ShowScene(osg::Node* scene)
{
    osg::Group& root = *GetModelRoot();
    root.removeChildren(0, root.getNumChildren());
    if (scene)
        root.addChild(scene);
    if (m_manipulator)
        m_manipulator->FitView();
    update();
}

void COsgPreviewCtrl::OnClick(Qt::MouseButton button, const osg::Vec2d& point)
{
    if (m_tool && button == Qt::LeftButton)
        m_tool->_OnDataButton({*this, point});
    else if (m_tool && button == Qt::RightButton)
        m_tool->_OnResetButton({*this, point});
}

void COsgPreviewCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    Forward(Event::DOUBLECLICK, *event);
}

void COsgPreviewCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        OnClick(Qt::RightButton, {});
    } else if (const auto arrow = kArrowKeys.find(event->key()); arrow != kArrowKeys.end()) {
        GetView()->getEventQueue()->keyPress(arrow->second);
        update();
    } else {
        COsgViewPort::keyPressEvent(event);
    }
}
