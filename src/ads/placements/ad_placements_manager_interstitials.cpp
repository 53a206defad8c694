// The interstitial side of the placements manager: one loaded ad for each location, and the decision to show one.

#include <algorithm>

#include "ads/ad_manager.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/interstitial_placement_data.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "identity/identity_model.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"

namespace Brantel::Vovezur {
namespace {

/// The global caps when no entry of the game data applies.
constexpr int kDefaultDailyCap = 30;
// In seconds, as ShouldShowInterstitial compares it with TotalSeconds. A placement's own non-zero
// MinInterval takes precedence.
constexpr int kDefaultMinIntervalSeconds = 120;

// The locations refilled after an interstitial closes. A new enum value must be added here as well
// as in LocationName.
constexpr std::array kAllLocations = {InterstitialLocation::ReturnFromRun, InterstitialLocation::ReturnToMain,
                                      InterstitialLocation::BeforeEndRun};

Ads::AdManager& Library() {
    return Ads::AdManager::Instance();
}

// Null while the game data or its ad placements are absent, so callers must check before reading.
Shared<InterstitialsData> Interstitials() {
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    return data && data->AdPlacements ? data->AdPlacements->InterstitialsData : nullptr;
}

}  // namespace

// These names serve as both the placement ids looked up in the game data and the ids sent to the
// ad library, so changing one breaks both uses.
std::string_view AdPlacementsManager::LocationName(InterstitialLocation location) {
    switch (location) {
        case InterstitialLocation::ReturnFromRun:
            return "ReturnFromRun";
        case InterstitialLocation::ReturnToMain:
            return "ReturnToMain";
        case InterstitialLocation::BeforeEndRun:
            return "BeforeEndRun";
    }
    return "";
}

void AdPlacementsManager::PreloadMainMenuInterstitials() {
    ReloadInterstitialLocation(InterstitialLocation::ReturnToMain);
    ReloadInterstitialLocation(InterstitialLocation::BeforeEndRun);
    ReloadInterstitialLocation(InterstitialLocation::ReturnFromRun);
}

// Asks the library for a new ad unless the location is inactive or still holds an ad that hasn't
// finished. The ad is stored later, in OnInterstitialResponse.
void AdPlacementsManager::ReloadInterstitialLocation(InterstitialLocation location) {
    if (!Library().IsInitialized() || !IsInterstitialLocationActive(location)) return;
    if (const auto* held = _interstitialStatus.Find(location); held && *held) {
        const Ads::InterstitialStatus status = (*held)->Status();
        // Only an ad that ended in Success or Failure is replaced. Any other status means that the
        // held ad stays.
        if (status != Ads::InterstitialStatus::Success && status != Ads::InterstitialStatus::Failure) return;
    }
    // The finished ad is dropped before the request, so a failed response leaves the location
    // empty and the next reload asks again.
    _interstitialStatus.Remove(location);
    const std::string id(LocationName(location));
    OnInterstitialRequested.Invoke(id);
    Library().RequestInterstitial(
        id, Ads::RequestType::Multiple, CancellationTokenSource(),
        {this, [this, location](const Ads::AdResponse& response) { OnInterstitialResponse(location, response); }});
}

void AdPlacementsManager::OnInterstitialResponse(InterstitialLocation location, const Ads::AdResponse& response) {
    if (response.Status != Ads::ResponseStatus::Success) return;
    const Shared<Ads::AbstractInterstitial> ad =
        Library().CreateInterstitial(std::string(LocationName(location)), this);
    if (ad) _interstitialStatus.Set(location, ad);
}

bool AdPlacementsManager::IsInterstitialLocationActive(InterstitialLocation location) const {
    const Shared<InterstitialPlacementData> placement = GetInterstitialPlacement(LocationName(location));
    if (!placement || !RequirementsFactory::Validate(placement->InterstitialRequirements)) return false;
    // Only both caps at ALWAYS_CAPPED make the location inactive. With DailyCap at ALWAYS_CAPPED
    // and SessionCap at 3, it still loads.
    return placement->DailyCap != ALWAYS_CAPPED || placement->SessionCap != ALWAYS_CAPPED;
}

// Ids match without regard to case, and the first match in list order wins.
Shared<InterstitialPlacementData> AdPlacementsManager::GetInterstitialPlacement(std::string_view id) const {
    const Shared<InterstitialsData> data = Interstitials();
    if (!data) return nullptr;
    for (const Shared<InterstitialPlacementData>& placement : data->InterstitialPlacements) {
        if (placement && Strings::EqualsIgnoreCase(placement->AdPlacementID, id)) return placement;
    }
    return nullptr;
}

Shared<InterstitialPlacementData> AdPlacementsManager::GetInterstitialActive() const {
    const Shared<InterstitialsData> data = Interstitials();
    return data && !data->InterstitialPlacements.empty() ? data->InterstitialPlacements.front() : nullptr;
}

// The first entry whose requirements pass wins, so the order of the game data is the order of
// precedence. The result is never null: the fallback is a new object whose fields not set below
// keep their type's defaults.
Shared<InterstitialsGlobalCapData> AdPlacementsManager::GetInterstitialGlobalCapData() const {
    if (const Shared<InterstitialsData> data = Interstitials()) {
        for (const Shared<InterstitialsGlobalCapData>& caps : data->GlobalCaps) {
            if (caps && RequirementsFactory::Validate(caps->Requirements)) return caps;
        }
    }
    auto defaults = MakeShared<InterstitialsGlobalCapData>();
    defaults->SessionCap = UNCAPPED;
    defaults->DailyCap = kDefaultDailyCap;
    defaults->MinInterval = kDefaultMinIntervalSeconds;
    return defaults;
}

// Checks run from fixed limits to the random roll, and the first that fails ends the decision.
// Nothing is counted here: InterstitialShownAt does that, so asking twice uses up no cap, though
// the roll may differ.
bool AdPlacementsManager::ShouldShowInterstitial(std::string_view placementId) {
    const Shared<InterstitialPlacementData> placement = GetInterstitialPlacement(placementId);
    if (!placement || !RequirementsFactory::Validate(placement->InterstitialRequirements)) return false;
    const Shared<InterstitialsGlobalCapData> caps = GetInterstitialGlobalCapData();
    const AdPlacementsModel& model = Model();
    const InterstitialViews& views = model.InterstitialViews;

    // Here -1 turns the limit off. With a limit of 5, the fifth rewarded view of the day stops
    // interstitials until the daily reset.
    if (caps->DailyAdViews != -1 && model.GlobalAdViewsPerDay >= caps->DailyAdViews) return false;
    // ALWAYS_CAPPED is a marker and not a number of views, so it is handled before the counts are
    // compared.
    if (caps->DailyCap == ALWAYS_CAPPED || caps->SessionCap == ALWAYS_CAPPED || caps->HourlyCap == ALWAYS_CAPPED) {
        return false;
    }
    if (caps->DailyCap != UNCAPPED && views.DailyShowCount >= caps->DailyCap) return false;
    if (caps->SessionCap != UNCAPPED && InterstitialsSessionCount >= caps->SessionCap) return false;
    if (caps->HourlyCap != UNCAPPED && views.HourlyShowCount >= caps->HourlyCap) return false;

    const double seconds = (AppCore::Time().UTCTime() - views.LastTimeShown).TotalSeconds();
    // A placement interval of 0 means that the global one applies.
    const int minInterval = placement->MinInterval != 0 ? placement->MinInterval : caps->MinInterval;
    // With an interval of 120, a gap of 45 seconds refuses and one of 120 passes. A gap of zero or
    // less also passes, so a clock set back behind the last showing doesn't block ads.
    if (seconds > 0 && seconds < minInterval) return false;

    // The placement's end-run data replaces the global data as a whole; fields aren't merged. With
    // neither, the ad shows without a roll.
    const Shared<EndRunCapData> endRun = placement->EndRunCapData ? placement->EndRunCapData : caps->EndRunCapData;
    if (!endRun) return true;
    // -1 turns the run-time check off. With 60, a run of 45 seconds refuses and one of exactly 60
    // passes.
    if (endRun->RunTimeSeconds != -1 &&
        AppManagers::CoreRunner().RunSessionData().TotalTime() < static_cast<float>(endRun->RunTimeSeconds)) {
        return false;
    }
    float chance = 1.0f;
    if (endRun->GroupThreshold != -1) {
        const bool watched = GetInRunViews() >= endRun->InRunAdViews;
        // With a threshold of 3, daily counts 0 to 2 use the pre-group chances and 3 onwards the
        // post-group ones. A threshold of -1 skips this and leaves the chance at 1.
        if (views.DailyShowCount < endRun->GroupThreshold) {
            chance = watched ? endRun->PreGroupAdWatchedChance : endRun->PreGroupNoneAdWatchedChance;
        } else {
            chance = watched ? endRun->PostGroupAdWatchedChance : endRun->PostGroupNoneAdWatchedChance;
        }
    }
    // Zero needs its own test, since a roll of exactly 0 would satisfy the comparison below. A
    // chance of 0.25 accepts a roll of 0.2 and refuses 0.3.
    if (chance == 0) return false;
    return GlobalRandom().Value() <= chance;
}

// The session count lives in the manager, while the model holds the daily and hourly ones. Both
// must advance here, as ShouldShowInterstitial checks each against its own cap.
void AdPlacementsManager::InterstitialShownAt(std::string_view, DateTime time) {
    ++InterstitialsSessionCount;
    Model().InterstitialShownAt(time);
}

// Every location is tried, whichever ad closed, because ReloadInterstitialLocation itself skips
// those that still hold an unfinished ad.
void AdPlacementsManager::OnInterstitialClosed(Ads::InterstitialStatus) {
    for (const InterstitialLocation location : kAllLocations) {
        ReloadInterstitialLocation(location);
    }
}

void AdPlacementsManager::OnInterstitialWatchFailure() {
    OnInterstitialClosed(Ads::InterstitialStatus::Failure);
}

bool AdPlacementsManager::IsInGracePeriod(DateTime now) const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // No profile yet has no creation date to count from; following the null handle would throw out of the main
    // menu's preload, and a player who has no profile yet is as new as one can be.
    if (!profile) return true;
    const int graceMinutes = GameDataManager::Instance().General()->InterstitialGracePeriodInMinutes;
    // The end is inclusive: with 60 minutes, a profile created at 10:00 is still in its grace
    // period at 11:00.
    return now <= profile->Identity->CreationDate.AddMinutes(graceMinutes);
}

}  // namespace Brantel::Vovezur
