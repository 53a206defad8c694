#pragma once

#include "analytics/other/other_analytics_events.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Reports one step of the first run's tutorial, "ftue_step" for the mobile SDK and, under the toggle
/// "analytics_app_step_events", the own pipeline's "app_step" of the tutorial's funnel. The tutorial's track carries
/// one where each reported lesson begins, and its trigger sends it.
class SendFTUEStepEvent final : public Component {
    DESCRIBED(SendFTUEStepEvent);

public:
    static constexpr int FTUEStepCount = 9;

    /// Nothing for `None`. Content binds it.
    void SendAnalyticsEvent();

private:
    FTUEStepEvent _ftueStepAnalyticsEvent;
    FTUEStep _subType = FTUEStep::None;
};

}  // namespace Brantel::Vovezur
