#include "roaming/flight/route_flight.h"

#include "host/globe/geo_math.h"

#include <utility>

using namespace osgEarth;

void CRouteFlight::SetRoute(Route route)
{
    m_route = route.size() < 2 ? Route() : std::move(route);
    m_segmentLengths.clear();
    for (size_t next = 1; next < m_route.size(); ++next)
        m_segmentLengths.push_back(GeoMath::distance(m_route[next - 1], m_route[next]));
    Reset();
}

void CRouteFlight::Reset()
{
    m_paused = true;
    m_segment = 0;
    m_distance = 0;
    LeaveFlownSegments();
}

void CRouteFlight::Resume(double speed)
{
    m_speed = speed;
    m_paused = m_segmentLengths.empty();
    m_lastMove = m_clock();
}

bool CRouteFlight::Advance()
{
    if (m_paused)
        return false;
    const auto now = m_clock();
    m_distance += m_speed * std::chrono::duration<double>(now - std::exchange(m_lastMove, now)).count();
    LeaveFlownSegments();
    m_paused = IsSegmentFlown();
    return m_paused;
}

GeoPoint CRouteFlight::GetPosition() const
{
    const GeoPoint& next = m_route[m_segment + 1];
    return IsSegmentFlown() ? next
                            : GeoMath::interpolate(m_route[m_segment], next, m_distance / m_segmentLengths[m_segment]);
}

double CRouteFlight::GetAzimuth() const
{
    return GeoMath::bearing(m_route[m_segment], m_route[m_segment + 1]);
}

// Also true of a segment without length, and of one whose length is no number.
bool CRouteFlight::IsSegmentFlown() const
{
    constexpr double kShortestSegment = 0.001;
    return !(m_segmentLengths[m_segment] - m_distance > kShortestSegment);
}

void CRouteFlight::LeaveFlownSegments()
{
    while (!IsLastSegment() && IsSegmentFlown()) {
        ++m_segment;
        m_distance = 0;
    }
}
