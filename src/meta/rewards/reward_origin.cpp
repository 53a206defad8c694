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

void DetailedRewardOrigin::AddContext(std::vector<std::string> contexts) {
    _additionalContext.insert(_additionalContext.end(), contexts.begin(), contexts.end());
}

void DetailedRewardOrigin::TryAddCurrentView() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    if (!navigation || !navigation->HasCurrentView()) return;
    std::string viewId = navigation->GetSliceManager().GetAnalyticsId();
    if (!viewId.empty()) AddContext(std::move(viewId));
}

void DetailedRewardOrigin::AddOriginAndContextFrom(DetailedRewardOrigin other) {
    AddContext(EnumName(other._origin));
    AddContext(std::move(other._additionalContext));
}

}  // namespace Brantel::Vovezur
