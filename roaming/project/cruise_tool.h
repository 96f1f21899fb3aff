// The view tool of project roaming. In pick mode a click on a tower, or on a substation's equipment or buildings, adds
// a point to the route; a click that meets something else first adds none. It can be steered from its installation
// until it has sent Ended.
#pragma once

#include "host/views/tools/element_set_tool.h"
#include "roaming/flight/roaming_view.h"

class CCruiseTool : public QObject, public CElementSetTool
{
    Q_OBJECT

public:
    explicit CCruiseTool(CGlobeViewPort& viewPort) : m_viewPort(viewPort) {}

    void SetPickMode(bool on);
    const Route& GetRoutePoints() const { return m_points; }
    /// Also stops the flight.
    void ClearRoute();

    FlightState GetState() const { return m_view->GetState(); }
    /// Resumes a paused flight, unless the route has changed since; otherwise it starts at the first point.
    void Fly(const FlightSettings& settings);
    void Pause() { m_view->Pause(); }
    void Stop() { m_view->Stop(); }

    void _OnInstall() override;
    void _PreExitTool() override;
    void _OnDataButton(const ButtonEvent& event) override;
    void _OnResetButton(const ButtonEvent&) override { SetPickMode(false); }

signals:
    void RouteChanged();
    void FlightEnded();
    void Ended();

private:
    void AddPoint(const osgEarth::GeoPoint& point);

    CGlobeViewPort& m_viewPort;
    std::optional<CRoamingView> m_view;
    Route m_points;
    bool m_routeChanged = false; ///< since the flight got its copy
    bool m_pickMode = false;
};
