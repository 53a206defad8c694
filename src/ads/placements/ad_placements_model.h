#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// Views by placement id. The model keeps today's; the placements manager keeps one, never stored, for the session.
struct AdPlacementsViews {
    void AddVisualization(const std::string& placementId, DateTime time);
    /// Empties the counts, as of `time`.
    void Reset(DateTime time);
    void Reset(std::string_view placementId) { AdsShown.Remove(placementId); }
    int GetAdsShown(std::string_view placementId) const { return AdsShown.GetOrDefault(placementId, 0); }

    OrderedMap<std::string, int> AdsShown;
    /// The last daily reset.
    DateTime LastCapReset;
    DateTime LastTimeShown;
};

/// The interstitials of the day and of the hourly window, which the first interstitial after a reset opens.
struct InterstitialViews {
    void ShowNow(DateTime now);
    /// The day's count; the hourly window is left alone.
    void Reset();
    void HourlyCapReset(DateTime now);
    void DebugUpdateDailyCount(int value, DateTime now);
    void DebugUpdateHourlyCount(int value, DateTime now);

    int DailyShowCount = 0;
    int HourlyShowCount = 0;
    DateTime LastTimeShown = VovezurTime::MinValueUTC;
    DateTime LastHourlyCapReset = VovezurTime::MinValueUTC;
};

/// The counted views of each ad meter.
struct AdMetersViews {
    /// False, changing nothing, when the count is already `max`; `current` is the count afterwards.
    bool AddViews(const std::string& meterId, int max, int& current);
    bool AddVisualization(const std::string& meterId, int max, int& current) { return AddViews(meterId, max, current); }
    void Reset(const std::string& meterId) { AdsViews.Set(meterId, 0); }
    int GetAdsViews(std::string_view meterId) const { return AdsViews.GetOrDefault(meterId, 0); }

    OrderedMap<std::string, int> AdsViews;
};

/// The player's ad views across sessions: today's rewarded views, the daily video's place in its sequence, the
/// interstitial counters, the ad meters and the multiple revives. `AdPlacementsManager` advances and resets them;
/// "now" is the app clock's UTC time.
class AdPlacementsModel final : public ModelBase {
public:
    std::string_view Identifier() const override { return "adPlacements"; }
    std::string_view FileName() const override { return "ad_placements.json"; }

    /// Whether the daily counters belong to another UTC date than `now`.
    bool IsDailyResetDue(DateTime now) const;

    void UpdateVisualizations(const std::string& placementId);
    bool UpdateAdMeterViews(const std::string& meterId, int max, int& current);
    void ResetAdMeter(const std::string& meterId);
    /// The daily reset.
    void Reset();
    void Reset(DateTime now);
    void HourlyReset(DateTime now);
    void InterstitialShownAt(DateTime now);
    void DailyVideoWatched();
    void ResetDailyVideoRewardIndex();
    /// Only while no seed is set: keeps the low 32 bits.
    void TrySetDailyVideoSeed(int64_t clientTime);
    void VideoWatched();
    /// Starts a new day of multiple revives once a whole day has passed since the last one began.
    int GetMultipleReviveCount(DateTime now);
    void UseMultipleRevive();
    void DebugRVDailyCount(int value, DateTime now);
    void DebugInterstitialsDailyCount(int value, DateTime now);
    void DebugInterstitialsHourlyCount(int value, DateTime now);

    int DailyVideoRewardIndex = 0;
    /// 0 until today's is chosen.
    uint32_t DailyVideoRewardsSeed = 0;
    AdPlacementsViews AdPlacementsDailyViews;
    Vovezur::InterstitialViews InterstitialViews;
    Vovezur::AdMetersViews AdMetersViews;
    /// Daily videos watched today.
    int TotalDailyCount = 0;
    DateTime MultipleReviveTimestamp = VovezurTime::MinValueUTC;
    int MultipleReviveCount = 0;
    /// Rewarded ads of any placement watched today.
    int GlobalAdViewsPerDay = 0;
};

}  // namespace Brantel::Vovezur
