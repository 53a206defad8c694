#pragma once

#include <map>
#include <string>

#include "analytics/other/session_app_step_data_event.h"
#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// The milestones of a first visit to photo mode, each logged once with the time since the one before.
namespace PhotoModeFunnel {

inline constexpr int Step_1_EnterFeature = 1;
inline constexpr int Step_2_CharacterSwapTooltip = 2;
inline constexpr int Step_3_BackgroundsTooltip = 3;
inline constexpr int Step_4_ARToolTip = 4;
inline constexpr int Step_5_ShowGAIDConsent = 5;
inline constexpr int Step_6_AcceptGAIDConsent = 6;
inline constexpr int Step_7_AcceptCameraPermission = 7;
inline constexpr int Step_8_AcceptARWarning = 8;
inline constexpr int Step_9_PlaceButtonShown = 9;
inline constexpr int Step_10_CharacterPlaced = 10;

}  // namespace PhotoModeFunnel

/// A step of the photo-mode funnel, with the milliseconds since the funnel's step before.
class PhotoModeAppStepDataEvent final : public SessionAppStepDataEvent {
public:
    static constexpr auto Time = "time_ms";
    static constexpr auto TypeFTUE = "quorvane-ftue";
    static constexpr auto SubtypeAR = "ar-mode";
    static constexpr auto SubtypeNonAr = "non-ar-mode";
    /// The AR funnel's steps are numbered up to 10, but it reports 9 steps in all.
    static constexpr int TotalStepsAR = 9;
    static constexpr int TotalStepsNonAr = 3;

    void Configure(const std::string& type, const std::string& subType, int step, int totalSteps,
                   int64_t elapsedMilliseconds);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// The bookkeeping of one visit. A funnel is logged only in the visit in which the player's profile first records
/// its name, and each of its steps once, whichever order they come in.
class PhotoModeFunnelLog {
public:
    void Log(int step);

private:
    /// The funnel allowed in this visit, and the key of each step logged.
    std::map<std::string, bool> _allowedFunnelLogging;
    std::map<std::string, DateTime> _appStepTimes;
};

}  // namespace Brantel::Vovezur
