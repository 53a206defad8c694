#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/time/vovezur_time.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;

/// How an instance's start is found. The numbers are stored.
enum class CalendarType {
    /// At the data's start time.
    Static = 0,
    /// On the day the player is given the calendar, at the data's time of day, but never after the cut-off.
    Rolling = 1,
};

/// Carried from the data into instances; nothing depends on it. The numbers are stored.
enum class CalendarClaimBehaviour { FreeClaim = 0, StreakClaim = 1 };

/// The numbers order the states, and a merge keeps the higher one.
enum class CalendarRewardStatus { Locked = 0, Unclaimed = 1, Claimed = 10 };

/// One day of a calendar. `Day` counts from 1, and the days are listed in that order.
struct CalendarRewardDayData {
    int Day = 0;
    RewardWithFallbackList Rewards;
    /// Its locked tile is drawn as a special day.
    bool IsSpecial = false;
};

/// What unlocks after enough claimed days: the first candidate that the player lacks, or else the fallback.
struct MegaReward {
    int TotalClaimsToUnlock = 1;
    /// The unlock holds only while the instance is active.
    bool ExpirationUnlock = false;
    RewardList MainRewardPool;
    Shared<RewardItemData> FallbackReward;
};

/// How a calendar looks; shared with its instances. An empty text is none.
struct CalendarUI {
    std::string AccesPointIcon;
    std::string HeaderImage;
    std::string HeaderTitleKey;
    std::string SubtitleKey;
    std::string MegaRewardKey;
    std::string DailyGiftTitleKey;
    /// The id of a `CalendarWidgetColorSchema`; empty keeps the screens' own colours.
    std::string ColorSchemaId;
};

/// One calendar of the game data: a daily-login board of `DurationDays` days and a mega reward.
struct CalendarData {
    /// `StartTime` in the player's own time.
    DateTime LocalStartTime() const;

    std::string ID;
    bool Enabled = true;
    DateTime StartTime;
    int DurationDays = 0;
    /// How long after the window an unlocked and unclaimed mega reward keeps the instance alive.
    int SunsetPeriodInSeconds = 0;
    /// The latest start of a rolling instance.
    DateTime CutoffDate = VovezurTime::MinValueUTC;
    CalendarType Type = CalendarType::Static;
    CalendarClaimBehaviour ClaimBehaviour = CalendarClaimBehaviour::FreeClaim;
    /// How many missed days of one instance may be paid by an ad. -1 or 0 offers no ad.
    int AdsClaimCap = -1;
    bool ShowRealDate = false;
    Shared<RequirementsCollection> VisibilityRequirement;
    /// When set, the days are drawn from this table and `RewardDays` is not read.
    std::string LootTableId;
    std::vector<CalendarRewardDayData> RewardDays;
    Shared<Vovezur::MegaReward> MegaReward;
    Shared<CalendarUI> UIData;
    Currency PastRewardClaimCost;
    /// No currency, and the ad placement whose cap counts.
    Currency PastRewardAdsCost;
};

/// The section "calendars".
struct CalendarDataCollection {
    /// The first, ignoring case; null for none.
    Shared<CalendarData> GetById(std::string_view calendarId) const;

    std::vector<Shared<CalendarData>> Calendars;
};

}  // namespace Brantel::Vovezur
