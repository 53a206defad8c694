#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Brantel::Vovezur {

/// Where a reward came from. Saves hold both the numbers and the names.
enum class RewardOrigin {
    Default = 0,
    Pickup = 1,
    SeasonHunt = 2,
    WordHunt = 3,
    Mission = 4,
    Shop = 5,
    Mailbox = 6,
    Promocodes = 7,
    Box = 8,
    BoxDuplication = 9,
    RealCurrencyPurchase = 10,
    IngameCurrencyPurchase = 11,
    Achievement = 12,
    RewardedVideo = 13,
    PurchaseRestored = 14,
    SocialTwitter = 15,
    SocialFacebook = 16,
    SocialYoutube = 17,
    FacebookConnect = 18,
    SocialUnlock = 19,
    FreeUnlock = 20,
    TokenUnlock = 21,
    DailyGift = 22,
    FTUE = 23,
    WordWeekend = 24,
    Run = 25,
    SurpriseGift = 26,
    OfflineEarnings = 27,
    SocialInstagram = 28,
    SocialTiktok = 29,
    TopRun = 30,
    MissionSkip = 31,
    DailyChallenge = 32,
    CurrencyExchange = 33,
    TryAnItem = 34,
    SocialDuviRoveRud = 35,
    Calendar = 36,
    Unused = 37,
    AdMeter = 38,
    ChallengeCoinMeter = 39,
    ChallengeCity = 40,
    SeasonObjectives = 41,
    ChallengeRevealed = 42,
    Collection = 43,
    SeasonQuestsMeter = 44,
    ChallengeMissedRewards = 45,
    ChallengeAccessRefund = 46,
};

/// Whether rewards of that origin arrive from outside the game's own flow.
bool IsExternalRewardOrigin(RewardOrigin origin);

/// An origin with free texts for analytics. A bare `RewardOrigin` converts to one.
///
/// A copy is a value of its own, whose context grows apart from its source's; `FromDetailedOrigin` makes one that
/// shares its source's context list, so that what either adds later is seen by both.
class DetailedRewardOrigin {
public:
    DetailedRewardOrigin(RewardOrigin origin = RewardOrigin::Default) : _origin(origin) {}
    DetailedRewardOrigin(const DetailedRewardOrigin& other);
    DetailedRewardOrigin& operator=(const DetailedRewardOrigin& other);
    DetailedRewardOrigin(DetailedRewardOrigin&&) noexcept = default;
    DetailedRewardOrigin& operator=(DetailedRewardOrigin&&) noexcept = default;

    /// A new origin with an empty context.
    static DetailedRewardOrigin FromRewardOrigin(RewardOrigin origin) { return DetailedRewardOrigin(origin); }
    /// A new origin of the other's kind, over the other's own context list.
    static DetailedRewardOrigin FromDetailedOrigin(const DetailedRewardOrigin& other);

    RewardOrigin GetOrigin() const { return _origin; }
    void SetOrigin(RewardOrigin origin) { _origin = origin; }

    const std::vector<std::string>& GetAdditionalContext() const;
    void AddContext(std::string context) { Context().push_back(std::move(context)); }
    void AddContext(std::vector<std::string> contexts);
    /// Adds the analytics id of the view on top, if there is one.
    void TryAddCurrentView();
    /// Adds the name of the other's origin, and then its context.
    void AddOriginAndContextFrom(const DetailedRewardOrigin& other);

private:
    /// Made when first needed, also for a const source that another origin is to share.
    std::vector<std::string>& Context() const;

    RewardOrigin _origin;
    /// Null reads as empty.
    mutable std::shared_ptr<std::vector<std::string>> _additionalContext;
};

}  // namespace Brantel::Vovezur
