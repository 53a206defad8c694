/*
 * Decides whether a placement counts as capped and binds each setting to its name in the
 * serialized configuration. Both ad kinds share one capping rule through IsCapped, so they can't
 * drift apart. The descriptions nest: the outer configuration lists three blocks, and each block's
 * own description supplies its fields.
 */
#include "ads/simulation/editor_ad_configuration.h"

#include <cctype>

#include "ads/simulation/editor_ad.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"

namespace Brantel::Ads {
namespace {

// The two reserved words are tested before the name, so they win even over a placement that bears
// the same name. The comparison is exact and case-sensitive: "level_end" caps only "level_end",
// and "all" caps only a placement called "all".
bool IsCapped(std::string_view setting, std::string_view placement) {
    if (setting == EditorAdConfiguration::NoneAdPlacementsCappedOption) return false;
    if (setting == EditorAdConfiguration::AllAdPlacementsCappedOption) return true;
    return setting == placement;
}

}  // namespace

bool EditorRewardedAdRequestConfiguration::IsAdPlacementCapped(std::string_view placement) const {
    return IsCapped(CappedAdPlacement, placement);
}

bool EditorInterstitialRequestConfiguration::IsAdPlacementCapped(std::string_view placement) const {
    return IsCapped(CappedAdPlacement, placement);
}

// The string is the field's serialized name and is independent of the member's name, as with
// Availability and "adAvailability". Renaming a member is harmless to existing data as long as its
// string stays.
DESCRIBE(EditorRewardedAdRequestConfiguration) {
    FIELD(RequestTimeout, "requestTimeout");
    FIELD(Availability, "adAvailability");
    FIELD(WatchDuration, "watchDuration");
    FIELD(RequestTimeoutProbability, "requestTimeoutProbability");
    FIELD(WatchFailureRate, "watchFailureRate");
    FIELD(RequestWaitTime, "requestWaitTime");
    FIELD(AvailabilityChangeDelay, "availabilityChangeDelay");
    FIELD(FailureType, "watchFailureType");
    FIELD(CappedAdPlacement, "cappedAdPlacement");
    FIELD(AdOpenDelay, "adOpenDelay");
    FIELD(AdClosedDelay, "adClosedDelay");
}

DESCRIBE(EditorInterstitialRequestConfiguration) {
    FIELD(RequestTimeout, "requestTimeout");
    FIELD(WatchDuration, "watchDuration");
    FIELD(RequestFailureRate, "requestFailureRate");
    FIELD(WatchFailureRate, "watchFailureRate");
    FIELD(RequestWaitTime, "requestWaitTime");
    FIELD(RequestRestartDelay, "requestRestartDelay");
    FIELD(CappedAdPlacement, "cappedAdPlacement");
    FIELD(AdClosedDelay, "adClosedDelay");
}

DESCRIBE(BannerAdConfiguration) {
    FIELD(AdOpenDelay, "adOpenDelay");
    FIELD(FailureRate, "failureRate");
}

// Lists only the members this class adds to AdConfiguration.
DESCRIBE(EditorAdConfiguration) {
    FIELD(RewardedAdRequestConfig, "rewardedAdRequestConfig");
    FIELD(InterstitialRequestConfig, "interstitialRequestConfig");
    FIELD(BannerAdConfig, "bannerAdConfig");
    FIELD(EditorAdCanvasSortOrder, "editorAdCanvasSortOrder");
}

}  // namespace Brantel::Ads
