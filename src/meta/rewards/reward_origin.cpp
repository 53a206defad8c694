/*
 * Names the reward origins and implements the origin that carries a list of context texts. The
 * list is created on first use and held by a shared pointer: copying duplicates it, while
 * `FromDetailedOrigin` hands on the same one. The methods that add texts end in `Context()`, so an
 * addition reaches whichever origins share that list.
 */
#include "meta/rewards/reward_origin.h"

#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(RewardOrigin, Default, Pickup, SeasonHunt, WordHunt, Mission, Shop, Mailbox, Promocodes, Box,
              BoxDuplication, RealCurrencyPurchase, IngameCurrencyPurchase, Achievement, RewardedVideo,
              PurchaseRestored, SocialTwitter, SocialFacebook, SocialYoutube, FacebookConnect, SocialUnlock, FreeUnlock,
              TokenUnlock, DailyGift, FTUE, WordWeekend, Run, SurpriseGift, OfflineEarnings, SocialInstagram,
              SocialTiktok, TopRun, MissionSkip, DailyChallenge, CurrencyExchange, TryAnItem, SocialDuviRoveRud,
              Calendar, Unused, AdMeter, ChallengeCoinMeter, ChallengeCity, SeasonObjectives, ChallengeRevealed,
              Collection, SeasonQuestsMeter, ChallengeMissedRewards, ChallengeAccessRefund);

bool IsExternalRewardOrigin(RewardOrigin origin) {
    return origin == RewardOrigin::Mailbox || origin == RewardOrigin::Promocodes ||
           origin == RewardOrigin::RealCurrencyPurchase || origin == RewardOrigin::PurchaseRestored;
}

// A source without a list leaves this one null too, so copying a bare origin allocates no list.
DetailedRewardOrigin::DetailedRewardOrigin(const DetailedRewardOrigin& other) : _origin(other._origin) {
    if (other._additionalContext) {
        _additionalContext = std::make_shared<std::vector<std::string>>(*other._additionalContext);
    }
}

DetailedRewardOrigin& DetailedRewardOrigin::operator=(const DetailedRewardOrigin& other) {
    // The temporary selects the move assignment, so this does not call itself. The target drops
    // its old list for a fresh copy; origins that shared the old list keep it.
    if (this != &other) *this = DetailedRewardOrigin(other);
    return *this;
}

DetailedRewardOrigin DetailedRewardOrigin::FromDetailedOrigin(const DetailedRewardOrigin& other) {
    DetailedRewardOrigin shared(other._origin);
    // Forces the source to have a list before the pointer is copied. Copying a null pointer would
    // leave the two to create separate lists later.
    other.Context();
    shared._additionalContext = other._additionalContext;
    return shared;
}

std::vector<std::string>& DetailedRewardOrigin::Context() const {
    if (!_additionalContext) _additionalContext = std::make_shared<std::vector<std::string>>();
    return *_additionalContext;
}

const std::vector<std::string>& DetailedRewardOrigin::GetAdditionalContext() const {
    // Returned by reference, so it must outlive the call; reading an origin without context thus
    // creates no list.
    static const std::vector<std::string> kNone;
    return _additionalContext ? *_additionalContext : kNone;
}

// Taken by value, so the strings can be moved out, and the argument cannot alias the list that
// grows.
void DetailedRewardOrigin::AddContext(std::vector<std::string> contexts) {
    std::vector<std::string>& list = Context();
    list.insert(list.end(), std::make_move_iterator(contexts.begin()), std::make_move_iterator(contexts.end()));
}

void DetailedRewardOrigin::TryAddCurrentView() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    if (!navigation || !navigation->HasCurrentView()) return;
    std::string viewId = navigation->GetSliceManager().GetAnalyticsId();
    if (!viewId.empty()) AddContext(std::move(viewId));
}

// From an origin `Mission` with the context "a", this adds "Mission" and then "a". This origin's
// own kind stays as it was.
void DetailedRewardOrigin::AddOriginAndContextFrom(const DetailedRewardOrigin& other) {
    // Read before adding: the other may share this origin's list.
    std::vector<std::string> added{std::string(EnumName(other._origin))};
    const std::vector<std::string>& context = other.GetAdditionalContext();
    added.insert(added.end(), context.begin(), context.end());
    AddContext(std::move(added));
}

}  // namespace Brantel::Vovezur
