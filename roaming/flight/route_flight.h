// How far a flight has come along its route. It knows nothing of the view, and reads the time from the clock that it
// is given.
#pragma once

#include "host/globe/geo_point.h"

#include <chrono>
#include <functional>
#include <vector>

using Route = std::vector<osgEarth::GeoPoint>;
using FlightClock = std::function<std::chrono::steady_clock::time_point()>;

class CRouteFlight
{
public:
    explicit CRouteFlight(FlightClock clock) : m_clock(std::move(clock)) {}

    const Route& GetRoute() const { return m_route; }
    /// Also resets the flight. Fewer than two points are no route.
    void SetRoute(Route route);
    /// Back to the first point, paused.
    void Reset();

    /// Goes on from where it is, at so many metres a second.
    void Resume(double speed);
    void Pause() { m_paused = true; }

    /// Moves by the time that has passed, but no further than the next point. At the last one it pauses and answers
    /// true.
    bool Advance();

    /// These need a route.
    osgEarth::GeoPoint GetPosition() const;
    double GetAzimuth() const;
    size_t GetSegmentIndex() const { return m_segment; }

private:
    bool IsSegmentFlown() const;
    bool IsLastSegment() const { return m_segment + 1 >= m_segmentLengths.size(); }
    void LeaveFlownSegments();

    FlightClock m_clock;
    Route m_route;
    std::vector<double> m_segmentLengths;
    size_t m_segment = 0;
    double m_distance = 0; ///< metres flown on the segment
    double m_speed = 0;
    bool m_paused = true;
    FlightClock::result_type m_lastMove;
};
