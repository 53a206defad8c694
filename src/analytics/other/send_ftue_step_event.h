#pragma once

#include "analytics/other/other_analytics_events.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

enum class TutorialSteps;

/// Reports one step of the first run's tutorial, "ftue_step" for the mobile SDK and, under the toggle
/// "analytics_app_step_events", the own pipeline's "app_step" of the tutorial's funnel. An object of the runner's
/// tutorial carries one for each reported step, and sends it once, when the tutorial first shows the step that its
/// data names.
class SendFTUEStepEvent final : public Component {
    DESCRIBED(SendFTUEStepEvent);

public:
    static constexpr int FTUEStepCount = 9;

    /// Nothing for `None`.
    void SendAnalyticsEvent();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStepShown(TutorialSteps step);

    FTUEStepEvent _ftueStepAnalyticsEvent;
    FTUEStep _subType = FTUEStep::None;
    /// The tutorial's step that this one stands for.
    TutorialSteps _tutorialStep{};
    bool _sent = false;
};

}  // namespace Brantel::Vovezur
