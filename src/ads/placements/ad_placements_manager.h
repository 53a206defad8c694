#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/objects/interstitial.h"
#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_model.h"
#include "ads/services/ad_request.h"
#include "libs/core/logging/log.h"
#include "platform/base/cancellation.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class AdPlacementsBannersController;
struct AdMeterData;
struct AdPlacementData;
struct AdPlacementsDataCollection;
struct BannersDataEntry;
struct BaseAdPlacementData;
struct InterstitialPlacementData;
struct InterstitialsGlobalCapData;
struct RequirementsCollection;
struct RewardItemData;
class NavigationContext;
class ProfileModel;

/// The three moments between runs at which an interstitial may show. The name is its placement id.
enum class InterstitialLocation { ReturnFromRun = 0, ReturnToMain = 1, BeforeEndRun = 2 };

/// What the mediation SDK says of its ads; `Unknown` is never answered.
enum class AdNativeStatus { Unknown = 0, Ready = 1, NonReady = 2 };

/// The game's side of ads, reached as `AppManagers::AdPlacements()`. It decides whether a rewarded placement may be
/// offered now (region, library, daily and session caps, chance, interval), counts each watched rewarded ad for the
/// session, the run, the day and the ad meters, hands out the daily video's sequence of prizes, keeps one loaded
/// interstitial for each location and decides whether one may show.
///
/// The daily and hourly counters are reset only when a profile is loaded or merged, when the game data has been
/// processed and by the regional rule: a check reads the stored counts as they are. Cap values of -1 are none and 0
/// means never offered; a placement id without a record is always capped. Main thread only.
class AdPlacementsManager : public Object, public Ads::IInterstitialListener {
public:
    static constexpr int UNCAPPED = -1;
    static constexpr int ALWAYS_CAPPED = 0;
    /// Rewarded views in a day after which the regional rule caps every rewarded placement.
    static constexpr int kRegionalDailyAdViews = 7;

    AdPlacementsManager();
    ~AdPlacementsManager() override;
    void Initialize();
    /// The daily reset once the UTC date has changed, and the hourly one an hour after the window opened.
    void ResetAdPlacementsCap();

    // Rewarded placements.

    Shared<AdPlacementData> GetAdPlacementData(const AdPlacementOptionsId& id) const;
    Shared<AdPlacementData> GetAdPlacementByPlacementId(std::string_view placementId) const;
    /// x2, x3, x4 and then x5 or more for every higher index.
    Shared<AdPlacementData> GetAdPlacementForMultiplier(int index) const;
    static bool IsMultiplierAdPlacement(std::string_view placementId);
    /// `secondsSinceLastShown` of 0 means unknown, which no interval refuses.
    bool IsAdPlacementCapped(const AdPlacementOptionsId& id, double secondsSinceLastShown = 0);
    bool IsAdPlacementCapped(std::string_view placementId, double secondsSinceLastShown = 0);
    bool IsAdPlacementCapped(const Shared<BaseAdPlacementData>& data, double secondsSinceLastShown = 0);
    bool IsAdPlacementCapped(const BaseAdPlacementData* data, double secondsSinceLastShown = 0);
    bool IsAdCappedByRegion() const;
    /// Does nothing, and raises nothing, while the ad library is not initialized.
    void RequestRewardedVideo(std::string placement, Ads::RequestType type,
                              std::optional<CancellationTokenSource> tokenSource, Ads::AdResponseCallback callback,
                              bool notify);
    /// Counts a watched rewarded ad for the session, the run, the day and the meters.
    void NotifyRewardedAdShown(const AdPlacementData& data);
    /// The daily video's next prize, the fixed reward, or a roll of the loot table; null for none.
    Shared<RewardItemData> GetNextVideoReward(const AdPlacementData& data);

    int GetSessionViews(std::string_view placementId) const {
        return _adPlacementsSessionViews.GetAdsShown(placementId);
    }
    void AddSessionVisualization(const std::string& placementId);
    void ResetSessionVisualization(std::string_view placementId) { _adPlacementsSessionViews.Reset(placementId); }
    int GetInRunViews() const;
    /// Counts it for the run if it is a multiplier on the end of a run's screen or an in-run placement while playing.
    void AddInRunView(const std::string& placementId);
    void AddInRunVisualization(const std::string& placementId) { ++_adPlacementsInRunViews[placementId]; }
    void ResetInRunViews() { _adPlacementsInRunViews = {}; }
    AdNativeStatus GetRVNativeStatus() const;
    AdNativeStatus GetInterstitialNativeStatus() const;

    void DebugUpdateRVDailyViews(int value, DateTime now);
    void DebugUpdateInterstitialsSessionViews(int value, DateTime now);
    void DebugUpdateInterstitialsDailyViews(int value, DateTime now);
    void DebugUpdateInterstitialsHourlyViews(int value, DateTime now);

    // The daily video.

    int DailyVideoFixedPrizesCount();
    /// From the game data, every time.
    int GetDailyVideoFixedPrizes() const;
    bool HasDailyVideoFixedPrizeLeft();
    /// The length of a cycle: the fixed prizes and one more.
    int DailyVideoRewardsToPreload() { return DailyVideoFixedPrizesCount() + 1; }
    const std::vector<Shared<RewardItemData>>& GetPreloadedDailyVideoRewards();
    Shared<RewardItemData> GetNextDailyVideoReward();
    void HandleDailyVideoWatchedSuccessfully();
    void SetNextDailyVideoRewardIndex();
    int GetDailyVideoEndRunCap() const;

    // Interstitials.

    static std::string_view LocationName(InterstitialLocation location);
    void PreloadMainMenuInterstitials();
    void ReloadInterstitialLocation(InterstitialLocation location);
    bool IsInterstitialLocationActive(InterstitialLocation location) const;
    Shared<InterstitialPlacementData> GetInterstitialPlacement(std::string_view id) const;
    Shared<InterstitialPlacementData> GetInterstitialActive() const;
    /// The first entry of the game data whose requirements hold, else the fallback caps.
    Shared<InterstitialsGlobalCapData> GetInterstitialGlobalCapData() const;
    bool ShouldShowInterstitial(std::string_view placementId);
    void InterstitialShownAt(std::string_view locationId, DateTime time);
    bool IsInGracePeriod(DateTime now) const;
    int InterstitialsSessionCount = 0;
    const OrderedMap<InterstitialLocation, Shared<Ads::AbstractInterstitial>>& InterstitialStatus() const {
        return _interstitialStatus;
    }

    void OnInterstitialClosed(Ads::InterstitialStatus status) override;
    void OnInterstitialWatchFailure() override;

    // Ad meters.

    Shared<AdMeterData> GetAdsMeterData(std::string_view meterId) const;
    int GetCurrentMeter(const AdMeterData& meter) const;
    int GetCurrentMeterById(std::string_view meterId) const;
    void TryUpdateAdMeterVisualizations(const std::string& placementId);
    void UpdateAdMeterViews(const AdMeterData& meter);
    void NotifyAdMeterProgress(const std::string& meterId) { OnAdMeterProgressUpdated.Invoke(meterId); }
    /// Empties the meter and gives its rewards in the reward view; the caller has checked that it is full.
    void ClaimAdMeterRewards(const std::string& meterId);

    // Banners.

    /// Shows, preloads or destroys the banner that the game data gives the view now shown; hides it elsewhere and
    /// for players to whom interstitials may not show. Its work ends a frame or more later.
    Task<> OnNavigationDone(Shared<NavigationContext> context);
    /// Loads the entry's banner without showing it; a newer load cancels this one.
    Task<> LoadBanner(Shared<BannersDataEntry> entry);
    Task<> LoadAndShowBanner(Shared<BannersDataEntry> entry);
    /// Also cancels a banner load under way.
    void HideBanner();
    AdPlacementsBannersController& BannersController();

    Event<std::string> OnRewardedAdRequested;
    Event<std::string> OnInterstitialRequested;
    Event<std::string> OnAdVisualizationFinished;
    Event<std::string> OnAdMeterProgressUpdated;
    Event<> OnDailyVideoWatched;

private:
    static const std::vector<AdPlacementOptionsId>& MultiplierVideoPlacementIds();
    static const std::vector<std::string_view>& InRunVideoPlacementIds();
    static AdPlacementsModel& Model();
    static const AdPlacementsDataCollection* Data();

    void OnProfileLoaded(const Shared<ProfileModel>& profile);
    void OnFirstBootstrapCompleted();
    Task<> LoadBannerOf(Shared<BannersDataEntry> entry, bool show);
    void CancelBannerLoad();
    void HandleOnGameDataProcessed();
    void EnsureVideoRewardsAreReady();
    void OnInterstitialResponse(InterstitialLocation location, const Ads::AdResponse& response);
    void SendAdMeterUnlockAnalyticsEvent(const std::string& meterId);
    void SendAdMeterClaimAnalyticsEvent(const std::string& meterId);

    int _dailyVideoFixedPrizesCount = -1;
    std::vector<Shared<RewardItemData>> _dailyVideoLootableEntries;
    AdPlacementsViews _adPlacementsSessionViews;
    OrderedMap<std::string, int> _adPlacementsInRunViews;
    OrderedMap<InterstitialLocation, Shared<Ads::AbstractInterstitial>> _interstitialStatus;
    Log _logger;
    Shared<RequirementsCollection> _defaultInterstitialsRequirements;
    std::unique_ptr<AdPlacementsBannersController> _bannersController;
    std::optional<CancellationTokenSource> _bannersCancellationTokenSource;
};

}  // namespace Brantel::Vovezur
