#pragma once

#include "runner/character/motor/motor_types.h"

namespace Brantel::Vovezur {

/// Where a flight is to end. `Route_LandingScheduled` asks for a landing at a distance from the route's `StartPos`;
/// `Route_LandingPlaced` answers with a world z.
struct RouteLandingInfo {
    static RouteLandingInfo From(float position, FlightMode mode) { return {position, mode}; }
    static RouteLandingInfo Jetpack(float position) { return {position, FlightMode::Jetpack}; }
    static RouteLandingInfo Headstart(float position) { return {position, FlightMode::Headstart}; }

    float Position = 0;
    FlightMode Mode = FlightMode::None;
};

}  // namespace Brantel::Vovezur
