/*
 * Builds the globe's scene, registers itself as the active view and passes changes of the
 * selection on to the highlighting. Clear sets the start state, and the constructor uses it too.
 */
#include "host/gis_view/globe_view_port.h"

#include "host/design_file/selection_set_manager.h"
#include "host/gis_view/high_light_manager.h"

#include <QCoreApplication>
#include <osgViewer/View>

namespace {

// Focal point, heading, pitch and range: the camera looks 15 degrees downwards from 150 metres
// away.
const osgEarth::Viewpoint kStartViewpoint{{116.4, 39.9, 0}, 0, -15, 150};

CGlobeViewPort* activeViewPort = nullptr;

void ShowSelection(osg::Node* node, bool selected)
{
    if (selected)
        GetHighLightManager().HighLight({node});
    else
        GetHighLightManager().RemoveHighLight({node});
}

} // namespace

CGlobeViewPort::CGlobeViewPort(QWidget* parent)
    : COsgViewPort(parent), m_mapNode(new osgEarth::MapNode([this] { update(); }))
{
    setObjectName("globeView");
    GetSceneRoot()->addChild(m_mapNode);
    Clear();
    connect(&SelectionSetManager::GetManager(), &SelectionSetManager::SelectionChanged, this, ShowSelection);
    activeViewPort = this;
}

CGlobeViewPort::~CGlobeViewPort()
{
    // A newer view may have taken over by now, and it must stay registered.
    if (activeViewPort == this)
        activeViewPort = nullptr;
}

CGlobeViewPort* CGlobeViewPort::GetActive()
{
    return activeViewPort;
}

osgEarth::Util::EarthManipulator& CGlobeViewPort::GetManipulator() const
{
    // If the camera has no manipulator of this type, the view's own one answers, so callers get a
    // valid reference.
    auto* current = dynamic_cast<osgEarth::Util::EarthManipulator*>(GetView()->getCameraManipulator());
    return current ? *current : *m_manipulator;
}

void CGlobeViewPort::Clear()
{
    // What was posted for the old scene is not to act on the new one.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    GetView()->getEventHandlers().clear();
    GetView()->requestContinuousUpdate(false);
    GetView()->setCameraManipulator(m_manipulator, false);
    m_manipulator->setViewpoint(kStartViewpoint);

    GetModelRoot()->removeChildren(0, GetModelRoot()->getNumChildren());
    m_mapNode->getMap().clear();
    m_mapNode->setPlainOrigin(kStartViewpoint.focalPoint);
    // Child 0 is the ground, which ShowGround may have left hidden.
    m_mapNode->getChild(0)->setNodeMask(~0u);
}
