/*
 * Turns a step number into analytics events, at most once per step in a log object. The player's
 * profile and an in-memory map together decide whether a step passes, and then its time since the
 * previous passed step is measured. The result goes out as a generated app-step event, if that is
 * switched on, and as a session data event.
 */
#include "meta/photo_mode/photo_mode_funnel.h"

#include "analytics/analytics_data_event_validator.h"
#include "analytics/analytics_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/device_capabilities.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/app_events.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kAppStepToggle = "analytics_app_step_events";

}  // namespace

void PhotoModeAppStepDataEvent::Configure(const std::string& type, const std::string& subType, int step, int totalSteps,
                                          int64_t elapsedMilliseconds) {
    SessionAppStepDataEvent::Configure(type, subType, step, totalSteps);
    AddParameter(Time, elapsedMilliseconds);
}

void PhotoModeAppStepDataEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    SessionAppStepDataEvent::ConfigureValidator(validator);
    // Zero still satisfies this, and it is what a funnel's first step sends.
    validator.AddMandatoryNonNull(Time, PropertyKind::Int);
}

void PhotoModeFunnelLog::Log(int step) {
    // The device decides the funnel, not the mode in use.
    const bool ar = DeviceCapabilities::Current().CanAR();
    const std::string funnel = ar ? PhotoModeAppStepDataEvent::SubtypeAR : PhotoModeAppStepDataEvent::SubtypeNonAr;
    const int total = ar ? PhotoModeAppStepDataEvent::TotalStepsAR : PhotoModeAppStepDataEvent::TotalStepsNonAr;

    UISeenModel& seen = *AppManagers::Profiles().Current()->UISeen;
    // Marking the profile closes the funnel for later log objects: they find the name seen, add no
    // entry to their own map and stop at the next check.
    if (!seen.HasBeenSeen(funnel)) {
        seen.AddFTUEPopup(funnel);
        _allowedFunnelLogging[funnel] = true;
    }
    if (!_allowedFunnelLogging.contains(funnel)) return;
    // Step 3 of the AR funnel gives "ar-mode39". Funnel names and step keys share one map.
    const std::string key = funnel + std::to_string(step) + std::to_string(total);
    if (!_allowedFunnelLogging.try_emplace(key, true).second) return;

    const DateTime now = AppCore::Time().UTCTime();
    int64_t elapsed = 0;
    if (const auto last = _appStepTimes.find(funnel); last != _appStepTimes.end()) {
        elapsed = static_cast<int64_t>((now - last->second).TotalMilliseconds());
    }
    // Repeats have returned by now, so they don't restart the clock. With steps at 0 s, 4 s and 9
    // s, the third reports 5000 ms.
    _appStepTimes[funnel] = now;

    // The toggle covers just the generated event; the session event below is logged either way.
    if (FeaturesToggleManager::IsFeatureOn(kAppStepToggle)) {
        Analytics::Generated::AppStepParameters parameters;
        parameters.SetType(PhotoModeAppStepDataEvent::TypeFTUE);
        parameters.SetSubType(funnel);
        parameters.SetSteps(total);
        parameters.SetStepNo(step);
        parameters.SetTotalMs(static_cast<int>(elapsed));
        Analytics::Generated::AnalyticsPostEventHelper::PostAppStepEvent(parameters);
    }
    PhotoModeAppStepDataEvent event;
    event.Configure(PhotoModeAppStepDataEvent::TypeFTUE, funnel, step, total, elapsed);
    AppManagers::Analytics().LogEvent(event);
}

}  // namespace Brantel::Vovezur
