#include "ads/placements/ad_placements_model.h"

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

DateTime UtcNow() {
    return AppCore::Time().UTCTime();
}

/// The cloud's copy into the local one. Of two days' counters the later day's count; within one day the copy that
/// watched more daily videos. Taking the earlier day's, as an older rule did, brought yesterday's counts back and let
/// the reset that follows the merge wipe today's caps.
class AdPlacementModelMerger final : public ModelMerger<AdPlacementsModel> {
    void MergeInner(AdPlacementsModel& source, const AdPlacementsModel& other, const MergeGameSnapshot&) override {
        if (other.MultipleReviveTimestamp > source.MultipleReviveTimestamp) {
            source.MultipleReviveTimestamp = other.MultipleReviveTimestamp;
            source.MultipleReviveCount = other.MultipleReviveCount;
        }

        const DateTime sourceReset = source.AdPlacementsDailyViews.LastCapReset;
        const DateTime otherReset = other.AdPlacementsDailyViews.LastCapReset;
        if (otherReset > sourceReset || (otherReset == sourceReset && other.TotalDailyCount > source.TotalDailyCount)) {
            source.AdPlacementsDailyViews = other.AdPlacementsDailyViews;
            source.TotalDailyCount = other.TotalDailyCount;
            source.DailyVideoRewardIndex = other.DailyVideoRewardIndex;
            source.DailyVideoRewardsSeed = other.DailyVideoRewardsSeed;
            source.GlobalAdViewsPerDay = other.GlobalAdViewsPerDay;
        }

        // The day's interstitial count and its last time stay this device's own. Of two hourly windows the later one
        // wins, for the reason the day's counters do: the earlier window is an hour or more old by the time the next
        // cap reset runs, so taking it would wipe the interstitials of the window that is open now and let the hour's
        // cap start over.
        InterstitialViews& sourceViews = source.InterstitialViews;
        const InterstitialViews& otherViews = other.InterstitialViews;
        if (otherViews.LastHourlyCapReset > sourceViews.LastHourlyCapReset) {
            sourceViews.LastHourlyCapReset = otherViews.LastHourlyCapReset;
            sourceViews.HourlyShowCount = otherViews.HourlyShowCount;
        } else if (otherViews.LastHourlyCapReset == sourceViews.LastHourlyCapReset &&
                   otherViews.HourlyShowCount > sourceViews.HourlyShowCount) {
            sourceViews.HourlyShowCount = otherViews.HourlyShowCount;
        }

        for (const auto& [meterId, count] : other.AdMetersViews.AdsViews) {
            int& mine = source.AdMetersViews.AdsViews[meterId];
            mine = std::max(mine, count);
        }
    }
};

const ModelDeclaration kAdPlacements(&ProfileModel::AdPlacement, 1,
                                     [](ModelRules& rules) { rules.Merger<AdPlacementModelMerger>(); });

}  // namespace

DESCRIBE(AdPlacementsViews) {
    FIELD(AdsShown);
    FIELD(LastCapReset);
    FIELD(LastTimeShown);
}

DESCRIBE(InterstitialViews) {
    FIELD(DailyShowCount);
    FIELD(HourlyShowCount);
    FIELD(LastTimeShown);
    FIELD(LastHourlyCapReset);
}

DESCRIBE(AdMetersViews) {
    FIELD(AdsViews);
}

DESCRIBE(AdPlacementsModel) {
    FIELD(DailyVideoRewardIndex);
    FIELD(DailyVideoRewardsSeed);
    FIELD(AdPlacementsDailyViews);
    FIELD(InterstitialViews);
    FIELD(AdMetersViews);
    FIELD(TotalDailyCount);
    FIELD(MultipleReviveTimestamp);
    FIELD(MultipleReviveCount);
    FIELD(GlobalAdViewsPerDay);
}

void AdPlacementsViews::AddVisualization(const std::string& placementId, DateTime time) {
    ++AdsShown[placementId];
    LastTimeShown = time;
}

void AdPlacementsViews::Reset(DateTime time) {
    AdsShown.Clear();
    LastCapReset = time;
}

void InterstitialViews::ShowNow(DateTime now) {
    if (HourlyShowCount == 0) LastHourlyCapReset = now;
    ++DailyShowCount;
    ++HourlyShowCount;
    LastTimeShown = now;
}

void InterstitialViews::Reset() {
    DailyShowCount = 0;
    LastTimeShown = VovezurTime::MinValueUTC;
}

void InterstitialViews::HourlyCapReset(DateTime now) {
    LastHourlyCapReset = now;
    HourlyShowCount = 0;
}

void InterstitialViews::DebugUpdateDailyCount(int value, DateTime now) {
    LastTimeShown = now;
    DailyShowCount = value;
}

void InterstitialViews::DebugUpdateHourlyCount(int value, DateTime now) {
    HourlyShowCount = value;
    LastTimeShown = now;
}

bool AdMetersViews::AddViews(const std::string& meterId, int max, int& current) {
    int& count = AdsViews[meterId];
    current = count;
    if (count == max) return false;
    current = ++count;
    return true;
}

bool AdPlacementsModel::IsDailyResetDue(DateTime now) const {
    // Whole dates: the day of the year alone would miss the same date a year later.
    return AdPlacementsDailyViews.LastCapReset.Date() != now.Date();  // Both are UTC.
}

void AdPlacementsModel::UpdateVisualizations(const std::string& placementId) {
    AdPlacementsDailyViews.AddVisualization(placementId, UtcNow());
    NotifyChanges();
}

bool AdPlacementsModel::UpdateAdMeterViews(const std::string& meterId, int max, int& current) {
    if (!AdMetersViews.AddViews(meterId, max, current)) return false;
    NotifyChanges();
    return true;
}

void AdPlacementsModel::ResetAdMeter(const std::string& meterId) {
    AdMetersViews.Reset(meterId);
    NotifyChanges();
}

void AdPlacementsModel::Reset() {
    Reset(UtcNow());
}

void AdPlacementsModel::Reset(DateTime now) {
    AdPlacementsDailyViews.Reset(now);
    InterstitialViews.Reset();
    TotalDailyCount = 0;
    DailyVideoRewardIndex = 0;
    DailyVideoRewardsSeed = 0;
    GlobalAdViewsPerDay = 0;
    NotifyChanges();
}

void AdPlacementsModel::HourlyReset(DateTime now) {
    InterstitialViews.HourlyCapReset(now);
    NotifyChanges();
}

void AdPlacementsModel::InterstitialShownAt(DateTime now) {
    InterstitialViews.ShowNow(now);
    NotifyChanges();
}

void AdPlacementsModel::DailyVideoWatched() {
    ++DailyVideoRewardIndex;
    ++TotalDailyCount;
    NotifyChanges();
}

void AdPlacementsModel::ResetDailyVideoRewardIndex() {
    DailyVideoRewardIndex = 0;
    NotifyChanges();
}

void AdPlacementsModel::TrySetDailyVideoSeed(int64_t clientTime) {
    if (DailyVideoRewardsSeed != 0) return;
    DailyVideoRewardsSeed = static_cast<uint32_t>(static_cast<uint64_t>(clientTime) & 0xFFFFFFFFu);
    NotifyChanges();
}

void AdPlacementsModel::VideoWatched() {
    ++GlobalAdViewsPerDay;
    NotifyChanges();
}

int AdPlacementsModel::GetMultipleReviveCount(DateTime now) {
    if (VovezurTime::IsMinValueUTC(MultipleReviveTimestamp)) return 0;
    if ((now - MultipleReviveTimestamp).TotalDays() >= 1.0) {
        MultipleReviveTimestamp = now;
        MultipleReviveCount = 0;
        NotifyChanges();
    }
    return MultipleReviveCount;
}

void AdPlacementsModel::UseMultipleRevive() {
    ++MultipleReviveCount;
    NotifyChanges();
}

void AdPlacementsModel::DebugRVDailyCount(int value, DateTime) {
    GlobalAdViewsPerDay = value;
    NotifyChanges();
}

void AdPlacementsModel::DebugInterstitialsDailyCount(int value, DateTime now) {
    InterstitialViews.DebugUpdateDailyCount(value, now);
    NotifyChanges();
}

void AdPlacementsModel::DebugInterstitialsHourlyCount(int value, DateTime now) {
    InterstitialViews.DebugUpdateHourlyCount(value, now);
    NotifyChanges();
}

}  // namespace Brantel::Vovezur
