#pragma once

#include <optional>
#include <string>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"
#include "meta/inventory/characters/character_data.h"

namespace Brantel::Vovezur {

/// A control of the capture preview was used.
class ARContentActionEvent final : public AnalyticsDataEvent {
public:
    enum class ContentTypes { Photo = 0, Video = 1 };
    enum class AssetTypes { Character = 0 };
    enum class Actions { Share = 0, Save = 1, Delete = 2 };

    ARContentActionEvent() : AnalyticsDataEvent("ar_content_action") {}
    /// `duration` in whole seconds, 0 for a photo.
    ARContentActionEvent& Configure(ContentTypes contentType, AssetTypes assetType, const std::string& assetName,
                                    int duration, bool arAvailable, PhotoModeAnimationKey mode, Actions action,
                                    const std::string& backgroundType);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// A save or a share of the capture preview ended.
class ARContentActionResultEvent final : public AnalyticsDataEvent {
public:
    enum class ContentTypes { Photo = 0, Video = 1 };
    enum class AssetTypes { Character = 0 };
    enum class Actions { Share = 0, Save = 1 };

    ARContentActionResultEvent() : AnalyticsDataEvent("ar_content_action_result") {}
    /// `shareTarget` is where a share went, null for a save.
    ARContentActionResultEvent& Configure(ContentTypes contentType, AssetTypes assetType, const std::string& assetName,
                                          int duration, bool arAvailable, const std::optional<std::string>& shareTarget,
                                          PhotoModeAnimationKey mode, Actions action, float averageFPS,
                                          const std::string& backgroundType);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// What the capture preview reports of a capture and what the player did with it.
struct PhotoModeContentFacts {
    bool isVideo = false;
    /// Whole seconds of a video; 0 for a photo.
    int duration = 0;
    /// Of a video's recording; 0 for a photo.
    float averageFramerate = 0;
    /// The courier's id.
    std::string assetName;
    PhotoModeAnimationKey mode = PhotoModeAnimationKey::None;
    bool isAR = false;
    std::string backgroundType;
    ARContentActionEvent::Actions action = ARContentActionEvent::Actions::Share;
    /// Where a share went; absent for a save.
    std::optional<std::string> shareTarget;
};

/// Logs the game's event, and the own pipeline's too while "analytics_app_step_events" is on. A result is reported for
/// a share or a save only.
void PostPhotoModeContentAction(const PhotoModeContentFacts& facts);
void PostPhotoModeContentActionResult(const PhotoModeContentFacts& facts);

}  // namespace Brantel::Vovezur
