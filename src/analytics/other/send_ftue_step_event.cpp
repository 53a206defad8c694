/*
 * Sends the step held by the component to the analytics manager and then, if the feature toggle is
 * on, as an app step. The toggle affects only the second report.
 */
#include "analytics/other/send_ftue_step_event.h"

#include "analytics/analytics_manager.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/app_events.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kAppStepToggle = "analytics_app_step_events";
constexpr auto kTutorialFunnel = "Tutorial_Init";

}  // namespace

DESCRIBE(SendFTUEStepEvent) {
    FIELD(_subType, "subType");
    METHOD(SendAnalyticsEvent);
}

void SendFTUEStepEvent::SendAnalyticsEvent() {
    if (_subType == FTUEStep::None) return;
    AppManagers::Analytics().LogEvent(_ftueStepAnalyticsEvent.Configure(_subType));
    if (!FeaturesToggleManager::IsFeatureOn(kAppStepToggle)) return;
    Brantel::Analytics::Generated::AppStepParameters parameters;
    parameters.SetType(std::string(kTutorialFunnel));
    parameters.SetSubType(EnumName(_subType));
    // The enum's position doubles as the step number: None is 0, TapToPlay 1 and Left2 9, which
    // equals FTUEStepCount. Inserting a step shifts the later numbers and requires a new count.
    parameters.SetStepNo(static_cast<int32_t>(_subType));
    parameters.SetSteps(FTUEStepCount);
    Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostAppStepEvent(parameters);
}

}  // namespace Brantel::Vovezur
