#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel {
class JsonContext;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct RequirementsCollection;

/// The popups that the game opens by itself. Game data writes the names, and the profile the numbers.
enum class PopupType {
    None = 0,
    DeferredPayment = 1,
    RateUs = 2,
    NonUsed = 3,
    DataDeletionRequest = 4,
    FTUE_CloudSave = 5,
    FTUE_Connect = 6,
    AppUpdate = 7,
    SeasonOver = 8,
    SeasonStarted = 9,
    Promotions = 10,
    Rewarded_OfflineEarnings = 11,
    Rewarded_TimedRiches = 12,
    Rewarded_SurpriseGift = 13,
    NonUsed_02 = 14,
    ChallengeStarted = 15,
    CrossPromotion = 16,
    Calendar = 17,
    TryPhotoMode = 18,
    External_Request_GenericChallenge = 40,
    External_Request_SeasonHunt = 41,
    External_Request_Calendar = 42,
    External_Request_Promotion = 43,
    External_Request_Offers = 44,
    External_Request_Mail = 45,
    External_Request_TryPhotoMode = 46,
    External_Request_Collections = 47,
};

/// The moments at which popups open; flags.
enum class PopupPlacement {
    None = 0,
    /// On the main menu, before an interstitial ad would be tried.
    Pre = 1,
    /// On the main menu, after an ad or in its absence.
    Post = 2,
    EndRun = 4,
};

constexpr PopupPlacement operator|(PopupPlacement a, PopupPlacement b) {
    return static_cast<PopupPlacement>(static_cast<int>(a) | static_cast<int>(b));
}

/// In the order in which they are searched.
inline constexpr PopupPlacement kPopupPlacements[] = {PopupPlacement::Pre, PopupPlacement::Post,
                                                      PopupPlacement::EndRun};

/// How often one type of popup has been shown. Part of the profile.
struct PopupSeenInfo {
    void CheckIfNeedsDailyReset(DateTime now);
    /// Counts a showing, in a new day if need be.
    void SetSeenAt(DateTime now);
    void CountShowing();
    std::string ToString() const;

    DateTime LastSeenTime;
    int TotalTimesSeen = 0;
    /// On the day of `LastSeenTime`.
    int DailyTimesSeen = 0;
    /// Not saved.
    int SessionTimesSeen = 0;
};

/// The rule for one popup at one placement. A cap or interval of 0 is none.
struct PopupEntry {
    virtual ~PopupEntry() = default;

    /// Whether the caps and the interval allow another showing.
    bool CanSee(const PopupSeenInfo& seen, DateTime now) const;

    PopupType Type = PopupType::None;
    /// Goes before all others, and ignores the interval between popups.
    bool Mandatory = false;
    std::string ViewConfig;
    /// Stands for several popups: it is offered again for as long as its custom requirement holds.
    bool RuntimeGroup = false;
    float PopupIntervalMinutes = 0;
    int SessionCap = 0;
    int DailyCap = 0;
    int TotalCap = 0;
    Shared<RequirementsCollection> Requirements;
    /// Where it was last considered.
    PopupPlacement Placement = PopupPlacement::None;
};

/// The game data section "popups". Each list is in the order of priority.
struct PopupData {
    /// Reads the entries of a type that has a record of its own as that record (`CrossPromotionPopupEntry`).
    static Shared<PopupData> ReadSection(std::string_view json, JsonContext* context);

    /// Empty unless `placement` is exactly one of the three.
    const std::vector<Shared<PopupEntry>>& EntriesOf(PopupPlacement placement) const;
    /// These give the first match, or null.
    Shared<PopupEntry> GetForType(PopupType type) const;
    Shared<PopupEntry> GetForTypeAndPlacement(PopupType type, PopupPlacement placement) const;

    int PopupIntervalSeconds = 0;
    int MaxPopupsPerTime = 0;
    std::vector<Shared<PopupEntry>> PreInterstitialPopups;
    std::vector<Shared<PopupEntry>> PostInterstitialPopups;
    std::vector<Shared<PopupEntry>> EndRunPopups;
};

}  // namespace Brantel::Vovezur
