#pragma once

#include <string>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {

/// What the capture preview reports of a capture and what the player did with it.
struct PhotoModeContentFacts {
    bool isVideo = false;
    /// Whole seconds of a video; 0 for a photo.
    int duration = 0;
    /// Of a video's recording; 0 for a photo.
    float averageFramerate = 0;
    /// The courier's id.
    std::string assetName;
    std::string mode;
    bool isAR = false;
    std::string backgroundType;
    /// "Share", "Save" or "Delete".
    std::string action;
    /// Where a share went; absent for a save.
    std::optional<std::string> shareTarget;
};

/// A control of the capture preview was used.
class ARContentActionEvent final : public AnalyticsDataEvent {
public:
    ARContentActionEvent() : AnalyticsDataEvent("ar_content_action") {}
    void Configure(const PhotoModeContentFacts& facts);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// A save or a share of the capture preview ended.
class ARContentActionResultEvent final : public AnalyticsDataEvent {
public:
    ARContentActionResultEvent() : AnalyticsDataEvent("ar_content_action_result") {}
    void Configure(const PhotoModeContentFacts& facts);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// Logs the game's event, and the app-step event too while its toggle is on.
void PostPhotoModeContentAction(const PhotoModeContentFacts& facts);
void PostPhotoModeContentActionResult(const PhotoModeContentFacts& facts);

}  // namespace Brantel::Vovezur
