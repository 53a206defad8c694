// What `ShopManager` gives away, and when.

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_model.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

struct SocialMediaLink {
    std::string_view word;
    RewardOrigin origin;
};

// Searched from top to bottom, and the first word found wins, so a link that holds two of these
// words gets the origin of the upper row.
constexpr SocialMediaLink kSocialMediaLinks[] = {
    {ShopManager::SocialMediaFacebook, RewardOrigin::SocialFacebook},
    {ShopManager::SocialMediaTwitter, RewardOrigin::SocialTwitter},
    {ShopManager::SocialMediaYoutube, RewardOrigin::SocialYoutube},
    {ShopManager::SocialMediaInstagram, RewardOrigin::SocialInstagram},
    {ShopManager::SocialMediaTiktok, RewardOrigin::SocialTiktok},
    {ShopManager::SocialMediaDuviRoveRud, RewardOrigin::SocialDuviRoveRud},
};

// Needs a current profile: the pointer is followed without a check, so every method here that
// reads or writes claims must run after a profile is loaded.
ShopModel& Model() {
    return *AppManagers::Profiles().Current()->Shop;
}

const FreeStuffData& FreeStuff() {
    return *GameDataManager::Instance().Shop()->FreeStuff;
}

TimeSlotStatus WeeklyGiftStatus() {
    return SchedulerManager::GetTimeSlotStatus(FreeStuff().WeeklyFacebookGiftTimeSlot());
}

}  // namespace

int ShopManager::GetTimeToNextFreeLootBox() const {
    const TimeSpan waited = AppCore::Time().UTCTime() - Model().LastCollectedFreeLootboxTime;
    // With a wait of 3600 seconds, 1000 seconds gone leave 2600, and 4000 gone give -400, which
    // counts as due. A very long wait is clamped to the int range first, and the subtraction runs
    // in 64 bits, so neither step can wrap round to a false countdown.
    return SaturatingCast<int>(int64_t{FreeStuff().FreeLootBoxTime} - SaturatingCast<int>(waited.TotalSeconds()));
}

bool ShopManager::CanGetFreeLootBoxFromAds() const {
    // The comparison is strict: with a maximum of 3, counts 0 to 2 allow another box and 3 does
    // not.
    return Model().AdLootBoxesClaimedCount < FreeStuff().MaxAdLootBoxes;
}

void ShopManager::HandleCollectFreeLootBox() {
    Model().UpdateLastCollectedFreeLootboxTime(AppCore::Time().UTCTime());
}

void ShopManager::HandleCollectFreeAdLootBox() {
    Model().CollectAdLootBox();
}

void ShopManager::SetFreeTokenBoxClaimed() {
    Model().SetFreeTokenClaimed();
}

bool ShopManager::HasCollectedFreeTokenBox() const {
    return Model().FreeTokenBoxClaimed;
}

bool ShopManager::IsFacebookWeeklyGiftAvailable() const {
    const TimeSlotStatus week = WeeklyGiftStatus();
    // Outside the slot the occurrence reads 0, which differs from any week that was collected: compared alone, the
    // gift would be due again between two weeks, once for every player who ever took one.
    return week.Happening && week.Occurrence != Model().LastWeekFacebookGiftWasCollected;
}

void ShopManager::CollectWeeklyFacebookGift() {
    // Call it only while the slot is running: it stores the current occurrence, which makes the
    // availability check false until the next one begins.
    Model().SetLastWeekFacebookGiftWasCollected(WeeklyGiftStatus().Occurrence);
}

bool ShopManager::IsSocialMediaRewardClaimed(std::string_view productId) const {
    return Model().HasClaimedSocialMediaReward(productId);
}

bool ShopManager::AllSocialMediaRewardsClaimed() const {
    return std::ranges::all_of(SocialMediaRewards,
                               [this](std::string_view id) { return IsSocialMediaRewardClaimed(id); });
}

bool ShopManager::SetSocialMediaRewardClaimed(std::string_view productId) {
    const bool isNew = Model().AddSocialMediaRewardsClaimed(productId);
    // Checked after the new claim is added, so the claim that completes the set raises the event
    // itself. A repeated claim raises it again once all are claimed, so listeners must bear more
    // than one call.
    if (AllSocialMediaRewardsClaimed()) OnAllSocialMediaClaimed();
    return isNew;
}

RewardOrigin ShopManager::GetSourceFromSocialMediaLink(std::string_view url) {
    for (const SocialMediaLink& link : kSocialMediaLinks) {
        // Matches the word anywhere in the link, path and query included, and is case-sensitive:
        // "Facebook" does not match "facebook".
        if (url.find(link.word) != std::string_view::npos) return link.origin;
    }
    return RewardOrigin::Default;
}

void ShopManager::TryToClaimSocialMediaProduct(const ProductData& product, std::string_view url) {
    // The claim is both the test and the mark: a second call for the same product stops here,
    // before anything is registered or given.
    if (!SetSocialMediaRewardClaimed(product.Id)) return;
    RewardsManager& rewards = AppManagers::Rewards();
    rewards.RegisterProductAsOwned(product, GetSourceFromSocialMediaLink(url));
    const DerivedRewardResponse response =
        rewards.GiveAndCalculateDerivedRewardsFrom(product.Items, RewardOrigin::Default);
    // The link's claim and its gift land as one: written apart, a kill between them kept the claim and lost the gift.
    AppManagers::Profiles().WriteAllTogether();
    response.ShowAsRewardView();
}

}  // namespace Brantel::Vovezur
