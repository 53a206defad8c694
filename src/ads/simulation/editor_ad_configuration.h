/*
 * Holds the tunable values for the simulated ads, with defaults that apply until something
 * overwrites them. Rewarded ads, interstitials and banners each have their own block, and
 * EditorAdConfiguration gathers the three with one canvas sort order. The two request blocks also
 * serve as the Settings of EditorAdRequest, which keeps its own copy.
 */
#pragma once

#include <functional>
#include <string>

#include "ads/configuration/ad_configuration.h"
#include "ads/data/ad_records.h"
#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "ads/simulation/editor_ad.h"
#include "platform/base/task.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Ads {

/// The simulated ads' settings. "None" caps no placement, "All" every one, and any other value exactly that one.
struct EditorRewardedAdRequestConfiguration {
    DESCRIBED(EditorRewardedAdRequestConfiguration);

public:
    bool IsAdPlacementCapped(std::string_view placement) const;

    // EditorAdRequest passes this to its AdRequest base as the time-out, so a type used as its
    // Settings needs a member of this name.
    int RequestTimeout = 20;
    AdAvailability Availability = AdAvailability::Always;
    int WatchDuration = 5;
    float RequestTimeoutProbability = 0.5f;
    float WatchFailureRate = 0;
    int RequestWaitTime = 3;
    int AvailabilityChangeDelay = 0;
    // ManualClose leaves a failed ad's panel up until it is closed; ForceClose removes it right
    // after the failed roll.
    WatchFailureType FailureType = WatchFailureType::ManualClose;
    std::string CappedAdPlacement = "None";
    float AdOpenDelay = 0;
    // An int, unlike the interstitial's float, so a delay of 0.5 can't be expressed here.
    int AdClosedDelay = 0;
};

// Has no open delay and no failure type, because EditorInterstitial fixes them at 0 and
// ManualClose.
struct EditorInterstitialRequestConfiguration {
    DESCRIBED(EditorInterstitialRequestConfiguration);

public:
    bool IsAdPlacementCapped(std::string_view placement) const;

    int RequestTimeout = 5;
    int WatchDuration = 5;
    float RequestFailureRate = 0;
    float WatchFailureRate = 0;
    int RequestWaitTime = 3;
    float RequestRestartDelay = 5;
    std::string CappedAdPlacement = "None";
    float AdClosedDelay = 0;
};

// Has no duration or close delay, since EditorBannerAd sets both to 0.
struct BannerAdConfiguration {
    DESCRIBED(BannerAdConfiguration);

public:
    float AdOpenDelay = 3;
    float FailureRate = 0;
};

class EditorAdConfiguration final : public AdConfiguration {
    DESCRIBED(EditorAdConfiguration);

public:
    // Matched by exact spelling and reserved: a placement that is itself named "All" or "None"
    // can't be capped on its own.
    static constexpr const char* AllAdPlacementsCappedOption = "All";
    static constexpr const char* NoneAdPlacementsCappedOption = "None";

    EditorRewardedAdRequestConfiguration RewardedAdRequestConfig;
    EditorInterstitialRequestConfiguration InterstitialRequestConfig;
    BannerAdConfiguration BannerAdConfig;
    int EditorAdCanvasSortOrder = 0;
};

}  // namespace Brantel::Ads
