#pragma once

#include <string>
#include <utility>

#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// Goes with the view's analytics event.
struct AnalyticsStateInfo : StateInfo {
    explicit AnalyticsStateInfo(std::string trackingData) : TrackingData(std::move(trackingData)) {}

    std::string TrackingData;
};

}  // namespace Brantel::Vovezur
