// The rules that derive the badges from the features' state. Each reads the current state, keeps nothing, and adds,
// renews and removes the records of its own paths.

#include <algorithm>
#include <unordered_set>

#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/time/vovezur_time.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/quest_model.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/hold.h"
#include "platform/base/shared.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;
using Record = Shared<InGameNotificationInstance>;

/// The category tests also take absent records and those without a path, so that a sweep clears them too.
bool Only(const Record& record, bool (*test)(std::string_view)) {
    return !record || record->Path.empty() || test(record->Path);
}

/// The default skin, under which the sources keep their data.
constexpr std::string_view kDefaultSkin = "default";

ProfileModel& Profile() {
    return *AppManagers::Profiles().Current();
}

}  // namespace

bool InGameNotificationsManager::OnlyAchievementsRelated(const Record& record) {
    return Only(record, &Helper::IsAchievementNotificationPath);
}

bool InGameNotificationsManager::OnlySeasonHuntRelated(const Record& record) {
    return Only(record, &Helper::IsSeasonHuntNotificationPath);
}

bool InGameNotificationsManager::OnlyStoreRelated(const Record& record) {
    return Only(record, &Helper::IsStoreNotificationPath);
}

bool InGameNotificationsManager::OnlyMailRelated(const Record& record) {
    return Only(record, &Helper::IsMailNotificationPath);
}

bool InGameNotificationsManager::OnlyCollectionRelated(const Record& record) {
    return Only(record, &Helper::IsCollectionNotificationPath);
}

bool InGameNotificationsManager::OnlyChallengeRelated(const Record& record) {
    return Only(record, &Helper::IsChallengeNotificationPath);
}

void InGameNotificationsManager::HandleCharacterOwned(const CharacterOutfitIdentifier&, RewardOrigin) {
    HandleCollectionsNotifications();
}

void InGameNotificationsManager::HandleBoardOwned(const BoardUpgradeIdentifier&, RewardOrigin) {
    HandleCollectionsNotifications();
}

void InGameNotificationsManager::HandleItemClaimed(const std::string&, const CollectionItemInstance&) {
    HandleCollectionsNotifications();
}

void InGameNotificationsManager::GatherNotifications() {
    // A time slot that opens or closes makes the game data be processed again, also while the boot has no profile
    // yet: a pass then would throw on the missing store. The profile's own announcement gathers later.
    if (!AppManagers::Profiles().Current()) return;
    _stopBroadcasting = true;
    // A rule that throws must not leave the badges mute for good.
    const ScopeExit resume([this] {
        _stopBroadcasting = false;
        Store().NotifyChanges();
        _pendingNotifications = true;
    });
    const DateTime now = Now();
    RemoveAllNotifications(
        [now](const Record& record) { return !record || record->IsExpired(now) || record->CreationTime > now; });
    RemoveAllNotifications(&OnlyStoreRelated);
    AddAchievementNotifications();
    AddCharacterNotifications();
    AddBoardNotifications();
    AddMeMainNotifications();
    AddFreeLootboxNotifications();
    AddSeasonHuntNotifications();
    RefreshTopRunNotification();
    AddChallengesNotifications();
    AddPromotionNotifications();
    AddOrUpdateMissionsNotification();
    AddAdMetersClaimNotifications();
    HandleQuestNotifications();
    HandleCollectionsNotifications();
}

void InGameNotificationsManager::AddAchievementNotifications() {
    RemoveAllNotifications(&OnlyAchievementsRelated);
    const DateTime tomorrow = Tomorrow();
    for (const Shared<Achievement>& achievement : AppManagers::Achievements().AllAchievements()) {
        if (!achievement || achievement->Progress < achievement->Goal || achievement->IsAchievementCompleted())
            continue;
        AddOrUpdateNotification(achievement->NotificationPath(), UINotificationType::Generic, tomorrow);
    }
}

void InGameNotificationsManager::AddCharacterNotifications() {
    for (const Shared<AvailableCharacter>& character : AppManagers::Characters().GetAvailableCharacters()) {
        if (character) RefreshNotifications(*character);
    }
}

void InGameNotificationsManager::AddBoardNotifications() {
    for (const Shared<AvailableBoard>& board : AppManagers::Boards().GetAvailableBoards()) {
        if (board) RefreshNotifications(*board);
    }
}

bool InGameNotificationsManager::FindSourceBadge(const SkinnableItem& item, bool isBoard, UINotificationType& type,
                                                 DateTime& expiration) const {
    if (item.IsUnclaimedSeasonSource()) {
        const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
        if (!season) return false;
        type = UINotificationType::SeasonHunt;
        expiration = season->TimeSlot.EndTime;
        return true;
    }
    if (item.IsUnclaimedCalendarSource()) {
        const Shared<CalendarInstanceData> calendar =
            AppManagers::Calendars().GetCalendar(item.GetRelatedSourceData(ItemSource::Calendar, kDefaultSkin));
        if (!calendar) return false;
        type = UINotificationType::Calendar;
        expiration = calendar->EndTime;
        return true;
    }
    if (item.CheckDefaultSource(ItemSource::LiveEvent_Multiplier)) {
        LiveEventsManager& events = AppManagers::LiveEvents();
        const std::string eventId = item.GetRelatedSourceData(ItemSource::LiveEvent_Multiplier, kDefaultSkin);
        if (events.IsProductEvent(eventId) && item.IsOwned()) return false;
        type = isBoard ? UINotificationType::Event : UINotificationType::LiveEvent;
        expiration = events.GetTimeStatusForEvent(eventId).EndTime;
        return true;
    }
    if (item.IsUnclaimedChallengeSource()) {
        const Shared<ChallengeInstanceData> challenge =
            AppManagers::Challenges().GetChallenge(item.GetRelatedSourceData(ItemSource::Challenge, kDefaultSkin));
        if (!challenge) return false;
        type = UINotificationType::Challenge;
        expiration = challenge->EndDate;
        return true;
    }
    return false;
}

void InGameNotificationsManager::RefreshNotifications(const AvailableCharacter& character) {
    for (const Shared<OutfitData>& outfit : character.Data->Outfits) {
        if (!outfit) continue;
        const Shared<ProductData> product = character.GetProduct(outfit->ID);
        if (!product || !product->IsFree()) continue;
        RefreshPermanentNotification(Helper::OutfitNotification(character.ID(), outfit->ID), UINotificationType::Gift,
                                     !character.IsOutfitOwned(outfit->ID));
    }
    UINotificationType type = UINotificationType::None;
    DateTime expiration;
    if (FindSourceBadge(character, false, type, expiration)) {
        AddOrUpdateNotification(Helper::CharacterNotification(character.ID()), type, expiration);
    }
}

void InGameNotificationsManager::RefreshNotifications(const AvailableBoard& board) {
    for (const Shared<BoardUpgradeData>& upgrade : board.Data->Upgrades) {
        if (!upgrade) continue;
        const Shared<ProductData> product = board.GetProduct(upgrade->ID);
        if (!product || !product->IsFree()) continue;
        RefreshPermanentNotification(Helper::BoardUpgradeNotification(board.ID(), upgrade->ID),
                                     UINotificationType::Gift, !board.IsUpgradeOwned(upgrade->ID));
    }
    const Shared<ProductData> plain = board.GetProduct(HoverboardConstants::NoUpgrades);
    if (plain && plain->IsFree()) {
        RefreshPermanentNotification(Helper::BoardUpgradeNotification(board.ID(), HoverboardConstants::NoUpgrades),
                                     UINotificationType::Gift, !board.IsOwned());
    }
    UINotificationType type = UINotificationType::None;
    DateTime expiration;
    if (FindSourceBadge(board, true, type, expiration)) {
        AddOrUpdateNotification(Helper::BoardNotification(board.ID()), type, expiration);
    }
}

void InGameNotificationsManager::AddMeMainNotifications() {
    bool charactersPending = false;
    bool boardsPending = false;
    for (const Record& record : Store().CurrentNotifications) {
        if (!record || record->Seen()) continue;
        charactersPending |= Helper::IsCharactersNotificationPath(record->Path);
        boardsPending |= Helper::IsBoardsNotificationPath(record->Path);
        if (charactersPending && boardsPending) break;
    }
    RemoveNotification(Helper::MeCharactersMainPath(), UINotificationType::Generic);
    RemoveNotification(Helper::MeBoardsMainPath(), UINotificationType::Generic);
    const DateTime tomorrow = Tomorrow();
    if (charactersPending)
        AddOrUpdateNotification(Helper::MeCharactersMainPath(), UINotificationType::Generic, tomorrow);
    if (boardsPending) AddOrUpdateNotification(Helper::MeBoardsMainPath(), UINotificationType::Generic, tomorrow);
}

void InGameNotificationsManager::AddFreeLootboxNotifications() {
    ShopManager& shop = AppManagers::Shop();
    const DateTime tomorrow = Tomorrow();
    if (shop.IsFreeLootBoxAvailable()) {
        AddOrUpdateNotification(Helper::FreeLootboxNotification(), UINotificationType::Generic, tomorrow);
    }
    if (!shop.HasCollectedFreeTokenBox() && !AppManagers::Characters().AreAllRequiredTokensOwned()) {
        AddOrUpdateNotification(Helper::FreeTokenBoxGift(), UINotificationType::Generic, tomorrow);
        AddOrUpdateNotification(Helper::FreeTokenBoxMain(), UINotificationType::Generic, tomorrow);
    }
    if (AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook) && Profile().AllowsSocialRewards() &&
        shop.IsFacebookWeeklyGiftAvailable()) {
        AddOrUpdateNotification(Helper::WeeklyFacebookGift(), UINotificationType::Generic, tomorrow);
    }
}

void InGameNotificationsManager::AddSeasonHuntNotifications() {
    RemoveAllNotifications(&OnlySeasonHuntRelated);
    SeasonHuntManager& hunts = AppManagers::SeasonHunt();
    hunts.InitializeIfNotSet(true);
    const Shared<SeasonHunt>& season = hunts.CurrentSeasonHunt();
    if (!season || !season->Data) return;
    const Shared<SeasonHuntTier> current = season->CurrentTier();
    const int currentIndex = current ? current->TierIndex : -1;
    const DateTime tomorrow = Tomorrow();
    for (int index = 0; index <= currentIndex && index < std::ssize(season->Tiers); ++index) {
        const Shared<SeasonHuntTier>& tier = season->Tiers[index];
        if (!tier || !tier->HasBeenUnlocked() || tier->IsMainRewardClaimed()) continue;
        AddOrUpdateNotification(Helper::SeasonHuntRewardNotification(index), UINotificationType::Generic, tomorrow,
                                false);
    }
}

void InGameNotificationsManager::RefreshTopRunNotification() {
    const Shared<TopRunModel>& topRun = Profile().TopRun;
    RefreshPermanentNotification(Helper::TopRunUnclaimedReward(), UINotificationType::Generic,
                                 topRun && topRun->HasUnclaimedReward);
}

void InGameNotificationsManager::OnTopRunModelChanged(ModelBase*) {
    RefreshTopRunNotification();
}

void InGameNotificationsManager::AddChallengesNotifications() {
    RemoveAllNotifications(&OnlyChallengeRelated);
    const LiveEventInstance* daily = AppManagers::LiveEvents().GetActiveDailyEvent();
    if (daily != nullptr && Profile().UISeen && daily->EventId != Profile().UISeen->LastSeenDailyEvent) {
        AddOrUpdateNotification(Helper::NewDailyEventNotification(), UINotificationType::Generic, Tomorrow());
    }
    if (const Shared<ChallengeModel>& model = Profile().Challenge; model && !model->ChallengeSunsets.empty()) {
        AddOrUpdateNotification(Helper::ChallengeInSunset(), UINotificationType::Generic,
                                AppCore::Time().ClientUTCToday() + TimeSpan::FromDays(2));
    }
    ChallengeManager& challenges = AppManagers::Challenges();
    const std::vector<Shared<ChallengeInstanceData>> all = challenges.GetAllChallenges();
    std::unordered_set<std::string> related;
    for (const Shared<ChallengeInstanceData>& challenge : all) {
        if (challenge && !challenge->RelatedChallenge.empty()) related.insert(challenge->RelatedChallenge);
    }
    for (const Shared<ChallengeInstanceData>& challenge : all) {
        if (!challenge) continue;
        const std::string& id = challenge->ChallengeID;
        if (challenge->AccessRequirementsMet() && challenges.IsRunning(*challenge) && !related.contains(id) &&
            !challenge->MarkAsSeen) {
            AddOrUpdateNotification(Helper::NewChallengeAccessNotification(id), UINotificationType::Generic,
                                    challenge->EndDate);
        }
        const bool exclusive = challenge->HasUnclaimedExclusiveReward();
        Shared<ChallengeInstanceData> parent;
        if (exclusive && challenges.IsRelatedChallenge(id, parent) && parent && parent->HasUnclaimedExclusiveReward()) {
            continue;
        }
        const bool actionNeeded = exclusive ||
                                  (challenge->HasUnclaimedEliteReward() && !challenges.IsRunning(*challenge)) ||
                                  challenges.GetEliteChallengeStatus(*challenge) == EliteChallengeStatus::Eligible;
        if (actionNeeded) {
            AddOrUpdateNotification(Helper::ChallengeActionPath(id), UINotificationType::Generic, challenge->EndDate,
                                    false);
        } else {
            RemoveNotification(Helper::ChallengeActionPath(id), UINotificationType::Generic);
        }
    }
}

void InGameNotificationsManager::AddPromotionNotifications() {
    ShopManager& shop = AppManagers::Shop();
    ProfileModel& profile = Profile();
    const DateTime tomorrow = Tomorrow();
    for (const Shared<ScheduledPromotionData>& promotion : shop.GetActivePromotions()) {
        if (!promotion || !promotion->PromotionData) continue;
        const bool owned = shop.ArePromotionProductsOwned(*promotion);
        const DateTime end = SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot(), false).EndTime;
        for (const Shared<ProductData>& product : promotion->PromotionData->ProductsData) {
            if (!product) continue;
            for (const Shared<RewardItemData>& item : product->Items) {
                if (!item) continue;
                if (item->Type == RewardType::Character) {
                    CharacterOutfitIdentifier outfit = item->GetCharacterOutfitId();
                    if (outfit.Outfit.empty()) outfit.Outfit = CharacterOutfitIdentifier::DefaultCharacterOutfit;
                    if (!owned) {
                        AddOrUpdateNotification(Helper::OutfitNotification(outfit),
                                                UINotificationType::LimitedTimeOffer, end);
                    }
                    if (product->ProductType == ProductType::Character && product->IsFree() && profile.Characters &&
                        !profile.Characters->HasOutfit(outfit)) {
                        AddOrUpdateNotification(Helper::OffersFreeNonConsumable(product->Id),
                                                UINotificationType::Generic, tomorrow);
                    }
                } else if (item->Type == RewardType::Hoverboard) {
                    BoardUpgradeIdentifier upgrade = item->GetBoardUpgradeId();
                    if (upgrade.Upgrade.empty()) upgrade.Upgrade = BoardUpgradeIdentifier::DefaultBoardUpgrade;
                    if (!owned) {
                        AddOrUpdateNotification(Helper::BoardUpgradeNotification(upgrade),
                                                UINotificationType::LimitedTimeOffer, end);
                    }
                    if (product->ProductType == ProductType::Hoverboard && product->IsFree() && profile.Boards &&
                        !profile.Boards->HasBoardUpgrade(upgrade)) {
                        AddOrUpdateNotification(Helper::OffersFreeNonConsumable(product->Id),
                                                UINotificationType::Generic, tomorrow);
                    }
                }
            }
        }
    }
}

void InGameNotificationsManager::AddOrUpdateMissionsNotification() {
    const int unclaimed = AppManagers::Missions().UnclaimedCompletedMissions();
    const Shared<MissionsModel>& missions = Profile().Missions;
    const int active = missions ? static_cast<int>(missions->ActiveMissions.size()) : 0;
    // Indexes at or past the count are removed too. Left in place until they expire, they would keep a claimed
    // mission's badge lit until the next midnight, and the missions badge would count one more than is left to claim.
    for (int index = std::max(unclaimed, 0); index < active; ++index) {
        RemoveNotification(Helper::MissionCompletedNotification(index), UINotificationType::Generic);
    }
    const DateTime tomorrow = Tomorrow();
    for (int index = 0; index < unclaimed; ++index) {
        AddOrUpdateNotification(Helper::MissionCompletedNotification(index), UINotificationType::Generic, tomorrow);
    }
}

void InGameNotificationsManager::AddAdMetersClaimNotifications() {
    const Shared<VovezurGameData> data = GameDataManager::Instance().DataObject();
    const Shared<AdPlacementsModel>& model = Profile().AdPlacement;
    if (!data || !data->AdPlacements || !model) return;
    const DateTime tomorrow = Tomorrow();
    for (const auto& [id, meter] : data->AdPlacements->GetAdMeter()) {
        if (!meter) continue;
        const int* views = model->AdMetersViews.AdsViews.Find(meter->Id);
        if (views == nullptr) continue;
        if (*views < meter->AdsRequired) {
            RemoveNotification(Helper::AdMeterClaimNotification(), UINotificationType::AdReward);
        } else {
            AddOrUpdateNotification(Helper::AdMeterClaimNotification(), UINotificationType::AdReward, tomorrow);
        }
    }
}

void InGameNotificationsManager::AddAdMetersClaimNotifications(const std::string&) {
    AddAdMetersClaimNotifications();
}

void InGameNotificationsManager::HandleQuestNotifications() {
    const Shared<VovezurGameData> data = GameDataManager::Instance().DataObject();
    if (!data || !data->Quests || !data->Quests->GlobalData || !data->Quests->GlobalData->Enabled) {
        ClearNotifications(Helper::CategoryQuests);
        return;
    }
    const Shared<QuestModel>& quests = Profile().Quests;
    if (!quests) return;
    if (quests->IsActive(Now()) && quests->LastRefreshDate > quests->LastAccessDate) {
        AddOrUpdateNotification(Helper::QuestNewEntriesNotification(), UINotificationType::Generic,
                                VovezurTime::MaxValueUTC);
    } else {
        RemoveNotification(Helper::QuestNewEntriesNotification(), UINotificationType::Generic);
    }
    HandleUnclaimedQuestNotifications();
}

void InGameNotificationsManager::HandleUnclaimedQuestNotifications() {
    const Shared<QuestModel>& quests = Profile().Quests;
    if (!quests) return;
    const DateTime now = Now();
    for (const auto& [id, section] : quests->QuestInstances) {
        const std::string path = Helper::QuestUnclaimedNotification(id);
        if (section && section->IsClaimable() && section->IsActiveSetRunning(now)) {
            AddOrUpdateNotification(path, UINotificationType::Generic, VovezurTime::MaxValueUTC);
        } else {
            RemoveNotification(path, UINotificationType::Generic);
        }
    }
    if (quests->AreProgressRewardsClaimable()) {
        AddOrUpdateNotification(Helper::QuestUnclaimedMeterNotification(), UINotificationType::Generic,
                                VovezurTime::MaxValueUTC);
    } else {
        RemoveNotification(Helper::QuestUnclaimedMeterNotification(), UINotificationType::Generic);
    }
}

void InGameNotificationsManager::HandleCollectionsNotifications() {
    RemoveNotification(Helper::MeCollectionsMainPath(), UINotificationType::Generic);
    RemoveAllNotifications(&OnlyCollectionRelated);
    CollectionsManager& collections = AppManagers::Collections();
    if (!collections.HasAccess()) return;
    const DateTime expiration = Tomorrow();
    UpdateCollectionsNotifications(collections.GetActiveCollections(), expiration);
    const Shared<VovezurGameData> data = GameDataManager::Instance().DataObject();
    if (data && data->Collections && data->Collections->Common && data->Collections->Common->ShowSeasonal) {
        if (const auto* seasonal = collections.GetActiveSeasonalCollections()) {
            UpdateCollectionsNotifications(*seasonal, expiration);
        }
    }
    if (collections.IsMeterPendingToClaim()) {
        AddOrUpdateNotification(Helper::CollectionRewardUnclaimedNotification(), UINotificationType::Generic,
                                expiration);
        AddOrUpdateNotification(Helper::MeCollectionsMainPath(), UINotificationType::Generic, expiration);
    } else {
        RemoveNotification(Helper::CollectionRewardUnclaimedNotification(), UINotificationType::Generic);
    }
}

void InGameNotificationsManager::UpdateCollectionsNotifications(
    const std::vector<Shared<CollectionInstanceData>>& instances, DateTime expiration) {
    CollectionsManager& collections = AppManagers::Collections();
    const auto pending = [&](const std::string& contentId) {
        AddOrUpdateNotification(Helper::CollectionUpgradeUnclaimedNotification(contentId), UINotificationType::Generic,
                                expiration);
        AddOrUpdateNotification(Helper::MeCollectionsMainPath(), UINotificationType::Generic, expiration);
    };
    for (const Shared<CollectionInstanceData>& collection : instances) {
        if (!collection) continue;
        for (const Shared<CollectionItemInstance>& item : collection->Items) {
            if (!item) continue;
            const std::string contentId = collection->Id + "_" + item->Id;
            if (item->Claimed) {
                RemoveNotification(Helper::CollectionUpgradeUnclaimedNotification(contentId),
                                   UINotificationType::Generic);
            } else if (collections.IsCollectionItemOwned(*item)) {
                pending(contentId);
            }
        }
        for (int level = 0; level < std::ssize(collection->UpgradesState); ++level) {
            const std::string contentId = collection->Id + "_upgrade_" + std::to_string(level);
            if (collection->IsUpgradePendingToClaim(level)) {
                pending(contentId);
            } else {
                RemoveNotification(Helper::CollectionUpgradeUnclaimedNotification(contentId),
                                   UINotificationType::Generic);
            }
        }
    }
}

void InGameNotificationsManager::AddOrUpdateCalendarNotifications() {
    const Shared<CalendarInstanceData> calendar = AppManagers::Calendars().GetActiveCalendar();
    if (!calendar) return;
    const DateTime until = calendar->DeactivationDate();
    if (CalendarManager::IsDailyGiftCollected(calendar)) {
        RemoveNotification(Helper::CalendarDailyGiftUnclaimed(), UINotificationType::Generic);
    } else {
        AddOrUpdateNotification(Helper::CalendarDailyGiftUnclaimed(), UINotificationType::Generic, until);
    }
    if (CalendarManager::IsMegaRewardUnclaimed(calendar)) {
        AddOrUpdateNotification(Helper::CalendarMegaRewardUnclaimed(), UINotificationType::Generic, until);
    } else {
        RemoveNotification(Helper::CalendarMegaRewardUnclaimed(), UINotificationType::Generic);
    }
}

void InGameNotificationsManager::HandleOnMailsUpdated() {
    // Every update makes the mail badges anew, so one that was seen shows again while its mail is unread.
    RemoveAllNotifications(&OnlyMailRelated);
    const int unread = AppManagers::MailBox().GetUnreadMailCount();
    for (int index = 0; index < unread; ++index)
        AddMailNotification(index);
}

void InGameNotificationsManager::AddMailNotification(int index) {
    AddOrUpdateNotification(Helper::MailNotificationPath(index), UINotificationType::Generic, Tomorrow());
}

}  // namespace Brantel::Vovezur
