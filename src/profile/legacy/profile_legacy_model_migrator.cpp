/*
 * Fills a fresh profile from the old records, section by section. Both From overloads go through
 * Convert, which passes the sections that are present to small helpers and puts the models they
 * build in place of the profile's own. Fields that lay loose in the old state are written into
 * those models afterwards, because a model swapped in later would drop them. The two hunts also
 * need the clock and the scheduler, which look at the profile as filled so far. Holding the values
 * to their bounds comes last in both overloads, so that it covers whatever was imported.
 */
#include "profile/legacy/profile_legacy_model_migrator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ads/placements/ad_placements_model.h"
#include "ads/placements/rewarded_popup_model.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "identity/identity_model.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/word_hunt_data.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/progress/trophies/trophies_model.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/shop/shop_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/preferences.h"
#include "platform/base/errors.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "privacy/settings/settings_model.h"
#include "profile/cloud/cloud_sync_model.h"
#include "profile/legacy/imported_value_bounds.h"
#include "profile/legacy/profile_legacy_hunts.h"
#include "profile/legacy/profile_legacy_inventory.h"
#include "profile/legacy/profile_legacy_progress.h"
#include "profile/legacy/profile_legacy_prompts.h"
#include "profile/legacy/profile_legacy_records.h"
#include "profile/profile_model.h"
#include "profile/stats/rate_app_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

/// The stored key under which that build's season screen kept the last tier it showed.
constexpr auto kLastSeasonTierSeenKey = "SeasonHunt.LastUnlockedTierSeen";
// The product id that stands for the doubler whichever store sold it. WithOneCoinDoubler puts it
// in place of the two store ids.
constexpr auto kCoinDoubler = "coin_doubler";

/// The earlier build numbered its achievements; these are their ids now, by that number.
constexpr std::array<std::string_view, 26> kAchievementIds = {
    "TrophySet1",
    "TrophySet2",
    "CoinsFromFriends",
    "OwnCharacters",
    "CompleteMissions",
    "CompleteDailyInRow",
    "OwnBoards",
    "TopRunMedal",
    "PickupPowerups",
    "OwnOutfits",
    "ScoreNoCoinsSingleRun",
    "MissionsSingleRun",
    "TopRunRank1",
    "SneakersActive",
    "PickupCoinsSingleRun",
    "PickupKeys",
    "OpenMysteryBoxes",
    "TopRunBeatFriends",
    "ScoreNoDodgeSingleRun",
    "WordWeekendsComplete",
    "WordWeekendsCompleteSingleEvent",
    "Jackpots",
    "OpenSuperMysteryBoxes",
    "TopRunRank0",
    "ScoreSingleLane",
    "WatchAdForKeys",
};

// The comparison is exact, so the shared id does not match. WithOneCoinDoubler relies on that: a
// list that already holds the shared id keeps it through the erase.
bool IsPlatformCoinDoubler(const std::string& productId) {
    return productId == "hollin_coin_doubler_android" || productId == "hollin_coin_doubler_ios";
}

/// The two stores' doublers are one product now.
std::vector<std::string> WithOneCoinDoubler(std::vector<std::string> products) {
    // The erase has to be the left operand: it runs first, and its count tells whether a doubler
    // was owned at all. A list without a store id is returned as it came, and one that already
    // holds the shared id gets no second copy.
    if (std::erase_if(products, IsPlatformCoinDoubler) > 0 &&
        std::ranges::find(products, kCoinDoubler) == products.end()) {
        // Both store ids together still give one entry: a list of "hollin_coin_doubler_android",
        // "x" and "hollin_coin_doubler_ios" becomes "x" and "coin_doubler". The new id goes to the
        // end, so the doubler's old position is lost while the other products keep their order.
        products.emplace_back(kCoinDoubler);
    }
    return products;
}

// The result can be null, and GrantCoinDoubler tests for that before it uses the data.
const VovezurGameData* LoadedGameData() {
    return GameDataManager::Instance().DataObject().Get();
}

// Looks the doubler up in the game data instead of building it here, so the player gets the
// modifiers as they are defined today. If the data, its product list or the doubler's entry is
// missing, the upgrades stay as they were and the import goes on.
void GrantCoinDoubler(UpgradesModel& upgrades) {
    const VovezurGameData* gameData = LoadedGameData();
    if (!gameData || !gameData->Products) return;
    const Shared<ProductModifier> doubler = gameData->Products->GetProductModifier(UpgradesModel::kDoubleCoins);
    if (!doubler) return;
    // One product can carry several modifiers; they are set one by one, and a null entry is passed
    // over without losing the rest.
    for (const Shared<ModifierData>& modifier : doubler->Modifiers) {
        if (modifier) upgrades.SetPermanentModifier(*modifier);
    }
}

// The currencies and the unopened boxes are what the old wallet section held. The opened-box
// counts, the run permissions and the bought products lay outside it, and Convert adds them to the
// result.
Shared<WalletModel> ConvertWallet(const ProfileLegacyWallet& legacy) {
    auto wallet = MakeShared<WalletModel>();
    wallet->Currencies = ExpirableMigratorUtils::ToGenericExpirableDictionary(legacy.CurrencyInventory);
    wallet->LootboxQueue.UnopenedLootBoxes = legacy.LootboxQueue.UnopenedToList();
    return wallet;
}

// The old list of boards becomes a map keyed by id. Null entries and entries without an id are
// dropped, since they could not be looked up. The selected board is copied as it stands, without a
// check that it is among the owned ones.
Shared<BoardsInventoryModel> ConvertBoards(const ProfileLegacyBoardsInventory& legacy) {
    auto boards = MakeShared<BoardsInventoryModel>();
    boards->SelectedBoard = legacy.SelectedBoard;
    for (const Shared<OwnedBoardEntry>& owned : legacy.OwnedBoards) {
        // Today's inventory holds an id once; a repeated one keeps its first entry.
        if (!owned || owned->ID.empty() || boards->OwnedBoards.Contains(owned->ID)) continue;
        // A new entry is built so that the upgrades can be filtered on the way.
        auto entry = MakeShared<OwnedBoardEntry>();
        entry->ID = owned->ID;
        // The flag is copied along with the id, so an upgrade that is owned but switched off stays
        // owned and off. An empty upgrade id is dropped.
        for (const auto& [upgradeId, isOn] : owned->OwnedUpgrades) {
            if (!upgradeId.empty()) entry->OwnedUpgrades.Set(upgradeId, isOn);
        }
        boards->OwnedBoards.Set(entry->ID, entry);
    }
    return boards;
}

// Works like ConvertBoards: a list becomes a map keyed by id, and with two entries for one
// character the first wins. The outfits of the later entry are not merged in.
Shared<CharactersInventoryModel> ConvertCharacters(const ProfileLegacyCharactersInventory& legacy) {
    auto characters = MakeShared<CharactersInventoryModel>();
    characters->SelectedCharacter =
        CharacterOutfitIdentifier(legacy.SelectedCharacter.Character, legacy.SelectedCharacter.Outfit);
    for (const Shared<OwnedCharacterState>& owned : legacy.OwnedCharacters) {
        if (!owned || owned->ID.empty() || characters->OwnedCharacters.Contains(owned->ID)) continue;
        auto state = MakeShared<OwnedCharacterState>();
        state->ID = owned->ID;
        state->OwnedOutfits = owned->OwnedOutfits;
        characters->OwnedCharacters.Set(state->ID, state);
    }
    return characters;
}

// The new model shares the mission entries with the old state instead of copying them. The claimed
// progress set below is therefore visible through the old state too, although that is passed as
// const.
Shared<MissionsModel> ConvertMissions(const ProfileLegacyMissions& legacy) {
    auto missions = MakeShared<MissionsModel>();
    missions->CurrentMissionSet = legacy.CurrentMissionSet;
    for (const Shared<MissionEntry>& entry : legacy.ActiveMissions) {
        if (!entry) continue;
        entry->ClaimedProgress = entry->Progress;  // Nothing of it is left to show.
        missions->ActiveMissions.push_back(entry);
    }
    missions->MissionSetLastAdsCheckUpdateTime = legacy.CurrentCompleteWithAdsMissionSetAt;
    missions->CurrentSkipWithAdsMission = legacy.CurrentSkipWithAdsMission;
    return missions;
}

// Trades the old numbers for today's ids by position in kAchievementIds, so that table must keep
// its order and new ids must not be inserted into it. Type 0 gives "TrophySet1" and type 25
// "WatchAdForKeys". The trophies stored in the same section are left to Convert, as they have a
// model of their own now.
Shared<AchievementsModel> ConvertAchievements(const ProfileLegacyAchievements& legacy) {
    auto achievements = MakeShared<AchievementsModel>();
    for (const Shared<ProfileLegacyAchievementState>& old : legacy.Achievements) {
        // The sign is tested before the cast, because a negative number cast to size_t would turn
        // into a huge one. With 26 ids in the table, -1 and 26 are both skipped, and the remaining
        // achievements are still converted.
        if (!old || old->Type < 0 || static_cast<size_t>(old->Type) >= kAchievementIds.size()) continue;
        auto state = MakeShared<AchievementState>();
        state->Type = std::string(kAchievementIds[static_cast<size_t>(old->Type)]);
        state->Progress = old->Progress;
        state->Tier = old->Tier;
        achievements->Achievements.push_back(std::move(state));
    }
    return achievements;
}

// The friends' runs are not part of this section; Convert puts them into the finished model.
Shared<TopRunModel> ConvertTopRun(const ProfileLegacyTopRun& legacy) {
    auto topRun = MakeShared<TopRunModel>();
    topRun->CurrentCountry = legacy.CurrentCountry;
    topRun->NextCountry = legacy.NextCountry;
    topRun->CurrentScore = legacy.CurrentScore;
    topRun->HasUnclaimedReward = legacy.HasUnclaimedTopRunReward;
    return topRun;
}

// The last tier seen is missing here because it was never in this section. The constructor reads
// it from the preferences, and Convert sets it on the model returned here.
Shared<SeasonHuntModel> ConvertSeasonHunt(const ProfileLegacySeasonHunt& legacy) {
    auto seasonHunt = MakeShared<SeasonHuntModel>();
    seasonHunt->CollectedTokens = legacy.TokensPickedUpThisSeason;
    seasonHunt->ShownNewSeasonPopup = legacy.ShownNewSeasonPopup;
    seasonHunt->CurrentTimeSlotId = legacy.ThisSeasonTimeSlotId;
    for (const Shared<ProfileLegacySeasonHuntRewardState>& old : legacy.RewardsThisSeason) {
        if (!old) continue;
        auto reward = MakeShared<SeasonHuntRewardState>();
        reward->TierIndex = old->TierIndex;
        // The old record has a single status for a tier, which becomes the one entry of today's
        // list.
        reward->MainRewardsStatus = {old->MainRewardStatus};
        seasonHunt->Rewards.push_back(std::move(reward));
    }
    return seasonHunt;
}

/// The live features' own queries read the current profile, which this one is about to become; so their slots are
/// asked against it.
TimeSlotStatus StatusOf(const Shared<TimeSlotData>& slot, const ProfileModel& profile, bool useLocalTime) {
    // A missing slot counts as an event that is not running, so callers need no null test of their
    // own.
    if (!slot) return TimeSlotStatus::NotHappening;
    // The flag picks the clock and is also passed to the scheduler. The two must agree, or a slot
    // in local time would be compared with UTC and seem to start or end hours off.
    const DateTime now = useLocalTime ? AppCore::Time().ClientLocalTime() : AppCore::Time().UTCTime();
    return SchedulerManager::GetDerivedTimeSlotStatus(*slot, profile, useLocalTime, now);
}

// Without word hunt data the index is 0. ConvertWordHunt then takes a stored index above 0 as
// lying ahead of today's.
int CurrentWordIndex(const ProfileModel& profile) {
    const Shared<WordHuntData> data = WordHuntManager::Data();
    return data ? StatusOf(data->TimeSlot(), profile, /*useLocalTime=*/false).Occurrence : 0;
}

// Goes by the player's local time, unlike the word hunt, which goes by UTC. An event id without
// data gives the same answer as an event that is not running.
TimeSlotStatus CharacterHuntStatus(const ProfileModel& profile) {
    const CharacterHuntManager& characterHunt = AppManagers::CharacterHunt();
    const Shared<LiveEventData> event = AppManagers::LiveEvents().GetEventData(characterHunt.CharacterHuntEventId());
    return event ? StatusOf(event->TimeSlot(), profile, /*useLocalTime=*/true) : TimeSlotStatus::NotHappening;
}

/// The earlier build counted the day's word by its index; today's counts the day on which the letters started.
Shared<WordHuntModel> ConvertWordHunt(const ProfileLegacyWordHunt& legacy, const ProfileModel& profile) {
    // The difference in word indexes is used as a number of days. With today's index at 120, a
    // stored 118 gives -2 and the date two days ago, and a stored 120 gives today. An index ahead
    // of today's, such as 125, cannot be a real check, so it counts as yesterday. The subtraction
    // is done in 64 bits so that a damaged index cannot overflow it.
    auto wordHunt = MakeShared<WordHuntModel>();
    const int64_t behind = int64_t{legacy.LastCheckedWordIndex} - CurrentWordIndex(profile);
    // Held to a century back: a damaged index far below today's would put the date before the calendar's first day,
    // whose arithmetic throws, and the whole import would fail for one field.
    const int64_t days = behind <= 0 ? std::max<int64_t>(behind, -36'500) : -1;
    wordHunt->LastCheckedDate = AppCore::Time().ClientUTCToday().AddDays(static_cast<double>(days));
    wordHunt->CurrentStreak = legacy.CurrentStreak;
    wordHunt->CurrentLetterIndex = legacy.CurrentLetterIndex;
    return wordHunt;
}

// The old record names the event by its occurrence number, today's model by its start date. The
// date can be worked out just for the occurrence running now; for another one it stays at the
// model's default, while the letters, words and pending rewards are still carried over.
Shared<CharacterHuntModel> ConvertCharacterHunt(const ProfileLegacyCharacterHunt& legacy, const ProfileModel& profile) {
    auto characterHunt = MakeShared<CharacterHuntModel>();
    characterHunt->CurrentLetterIndex = legacy.CurrentLetterIndex;
    const TimeSlotStatus status = CharacterHuntStatus(profile);
    // Both tests are needed: a matching number alone does not show that the event is running, and
    // a running event may be a later occurrence than the one the player's letters belong to.
    if (status.Happening && status.Occurrence == legacy.CurrentOccurrence) {
        characterHunt->CurrentEventStart = status.StartTime.Date();
    }
    characterHunt->CurrentWordIndex = legacy.CurrentWordIndex;
    characterHunt->PendingCharacterRewards = legacy.PendingCharacterRewards;
    characterHunt->HasCompletedPreviousCharacter = legacy.HasCompletedPreviousCharacter;
    return characterHunt;
}

// A tutorial that was not finished leaves no trace: the player gets a new model, even if a
// hoverboard flag was set. For a finished one the old completion time is kept, and either of the
// two hoverboard flags is enough to count the board as used.
Shared<TutorialModel> ConvertTutorial(const ProfileLegacyTutorial& legacy) {
    auto tutorial = MakeShared<TutorialModel>();
    if (legacy.RunTutorialCompleted) {
        tutorial->IsHoverboardUsed = legacy.HoverboardAllowed || legacy.FinalHoverboardNudgeShown;
        tutorial->MarkCompletedTutorial(TutorialID::FTUERun, legacy.TutorialCompletionTime);
    }
    return tutorial;
}

// Copies the notifications in their old order and skips null entries. Expired ones are not
// filtered out here, as their expiration date goes along with them.
Shared<InGameNotificationsModel> ConvertNotifications(const ProfileLegacyBreadcrumbNotifications& legacy) {
    auto notifications = MakeShared<InGameNotificationsModel>();
    for (const Shared<ProfileLegacyBreadcrumbNotification>& old : legacy.CurrentNotifications) {
        if (!old) continue;
        auto notification = MakeShared<InGameNotificationInstance>();
        notification->Path = old->Path;
        notification->Type = old->Type;
        notification->CreationTime = old->CreationTime;
        notification->Expiration = old->Expiration;
        notification->SeenPath = old->SeenPath;
        notification->CanBeSeen = old->CanBeSeen;
        notifications->CurrentNotifications.push_back(std::move(notification));
    }
    return notifications;
}

Shared<RateAppModel> ConvertRateApp(const ProfileLegacyRateApp& legacy) {
    auto rateApp = MakeShared<RateAppModel>();
    rateApp->AskAfterRunNumber = legacy.AskAfterRunNumber;
    rateApp->HasRated = legacy.HasRated;
    rateApp->NeverAskForRating = legacy.NeverAskForRating;
    return rateApp;
}

// The day's count travels with its date, which becomes the last reset of the daily views.
Shared<AdPlacementsModel> ConvertAdPlacement(const ProfileLegacyAdPlacement& legacy) {
    auto placements = MakeShared<AdPlacementsModel>();
    placements->TotalDailyCount = legacy.DailyCount;
    placements->AdPlacementsDailyViews.LastCapReset = legacy.DailyCountDate;
    return placements;
}

Shared<ShopModel> ConvertFreeContent(const ProfileLegacyFreeContent& legacy) {
    auto shop = MakeShared<ShopModel>();
    shop->SocialMediaRewardsClaimed = legacy.SocialMediaRewardsClaimed;
    shop->LastCollectedFreeLootboxTime = legacy.LastCollectedFreeLootboxTime;
    shop->LastWeekFacebookGiftWasCollected = legacy.LastWeekFacebookGiftWasCollected;
    shop->FreeTokenBoxClaimed = legacy.FreeTokenBoxClaimed;
    return shop;
}

// The old state has a mere flag for the doubler, while today's model holds modifiers, so the flag
// is turned into what the game data lists for it.
Shared<UpgradesModel> ConvertUpgrades(const ProfileLegacyUpgrades& legacy) {
    auto upgrades = MakeShared<UpgradesModel>();
    if (legacy.DoubleCoinsActive) GrantCoinDoubler(*upgrades);
    upgrades->PowerupLevels = legacy.PowerupLevels;
    return upgrades;
}

}  // namespace

// The preference is read once, here. A migrator that is kept gives the same tier to whatever it
// converts later, even if the preference has changed since.
ProfileLegacyModelMigrator::ProfileLegacyModelMigrator()
    : _lastSeasonTokenTierSeen(Preferences::GetInt(kLastSeasonTierSeenKey)) {}

// Without a state the new profile's own defaults stay, and the settings below are still applied.
Shared<ProfileModel> ProfileLegacyModelMigrator::From(const ProfileLegacy& legacy) const {
    auto profile = MakeShared<ProfileModel>();
    if (legacy.LegacyProfile) Convert(*legacy.LegacyProfile, *profile);
    profile->DataConsent->Region = legacy.Region;
    profile->Settings->MusicEnabled = legacy.MusicEnabled;
    profile->Settings->SoundEnabled = legacy.SoundEffectsEnabled;
    profile->Settings->RemindersEnabled = legacy.RemindersEnabled;
    profile->Settings->TopRunFriendsVisible = legacy.TopRunFriendsVisible;
    profile->UISeen->LastSeasonShownId = legacy.NewFeaturedCityPopupShownForID;
    // The remote hash saved on the device becomes the last sync. The other overload has no such
    // field and leaves this one untouched; its caller fills it in.
    profile->CloudSync->LastSync = legacy.SavedRemoteHash;
    ImportedValueBounds::Hold(*profile);
    return profile;
}

Shared<ProfileModel> ProfileLegacyModelMigrator::From(const ProfileLegacyState& state) const {
    auto profile = MakeShared<ProfileModel>();
    Convert(state, *profile);
    ImportedValueBounds::Hold(*profile);
    return profile;
}

// Expects a fresh profile whose models exist already: wallet, stats, identity and others are
// written to without a null test, even when the old state has no section for them.
void ProfileLegacyModelMigrator::Convert(const ProfileLegacyState& state, ProfileModel& profile) const {
    if (state.Wallet) profile.Wallet = ConvertWallet(*state.Wallet);
    // The reference is taken after the section is converted. Taken before, it would refer to the
    // model that ConvertWallet's result has just replaced, and the fields below would be lost.
    WalletModel& wallet = *profile.Wallet;
    wallet.CurrencyAllowedInRun = state.CurrencyAllowedInRun;
    wallet.LootBoxesOpened = state.LootBoxesOpened;
    wallet.OwnedOnlyBuyOnceProducts = WithOneCoinDoubler(state.OwnedOnlyBuyOnceProducts);

    UserStatsModel& stats = *profile.Stats;
    stats.SetUserStat(UserStatKind::TotalRuns, state.TotalRuns);
    stats.SetUserStat(UserStatKind::TotalIAPs, state.TotalIAPs);
    // Converting a float beyond the range of int64_t is undefined in C++, and a damaged file can
    // hold one, so the cast saturates.
    stats.SetUserStat(UserStatKind::TotalTimeInRuns, SaturatingCast<int64_t>(state.TotalTimeInRuns));
    stats.SetDefaultHighScore(state.Highscore);

    profile.Identity->Device = state.Device;
    profile.Identity->ProfileID = state.ProfileID;
    profile.Identity->CreationDate = state.CreationDate;
    profile.UISeen->UpdateAppViewLastSeen = state.UpdateViewLastSeen;
    profile.UISeen->FTUEPopupsSeen = state.FTUEPopupsSeen;

    if (state.BoardInventoryInfo) profile.Boards = ConvertBoards(*state.BoardInventoryInfo);
    if (state.CharactersInventoryInfo) profile.Characters = ConvertCharacters(*state.CharactersInventoryInfo);
    if (state.MissionsInfo) profile.Missions = ConvertMissions(*state.MissionsInfo);
    if (state.AchievementInfo) {
        profile.Achievements = ConvertAchievements(*state.AchievementInfo);
        // The trophies were nested in the achievements and are a model of their own now. Without a
        // trophy case the profile keeps the trophies model it came with.
        if (state.AchievementInfo->TrophyCase) {
            profile.Trophies = MakeShared<TrophiesModel>();
            profile.Trophies->TrophiesEarned = state.AchievementInfo->TrophyCase->TrophiesEarned;
        }
    }
    if (state.TopRunInfo) profile.TopRun = ConvertTopRun(*state.TopRunInfo);
    // Must follow the conversion above, which replaces the whole model. The same holds for the
    // season tier two lines further down.
    profile.TopRun->FriendRuns = state.FriendRuns;
    if (state.SeasonHuntInfo) profile.SeasonHunt = ConvertSeasonHunt(*state.SeasonHuntInfo);
    profile.SeasonHunt->LastUnlockedTierSeen = _lastSeasonTokenTierSeen;
    // Both hunts are handed the profile itself, as their slots are judged against it. The stats
    // and the identity are filled in by now; moved further up, the hunts would be judged against a
    // profile that lacks them.
    if (state.WordHuntInfo) profile.WordHunt = ConvertWordHunt(*state.WordHuntInfo, profile);
    if (state.CharacterHuntInfo) profile.CharacterHunt = ConvertCharacterHunt(*state.CharacterHuntInfo, profile);
    if (state.TutorialInfo) profile.Tutorial = ConvertTutorial(*state.TutorialInfo);
    if (state.BreadcrumbsNotificationsInfo) {
        profile.InGameNotifications = ConvertNotifications(*state.BreadcrumbsNotificationsInfo);
    }
    if (state.RateAppInfo) profile.RateApp = ConvertRateApp(*state.RateAppInfo);
    if (state.AdPlacementInfo) profile.AdPlacement = ConvertAdPlacement(*state.AdPlacementInfo);
    if (state.RewardedPopupInfo) {
        profile.RewardedPopups = MakeShared<RewardedPopupModel>();
        profile.RewardedPopups->LastTimeOfflineEarningsGiven = state.RewardedPopupInfo->LastTimeOfflineEarningsGiven;
    }
    profile.UISeen->HasSeenFirstTimeWelcome = state.IsFirstWelcome;
    if (state.FreeContentInfo) profile.Shop = ConvertFreeContent(*state.FreeContentInfo);
    // Replaces the whole upgrades model, so anything put into it earlier in this method would be
    // lost.
    if (state.UpgradesInfo) profile.Upgrades = ConvertUpgrades(*state.UpgradesInfo);
}

}  // namespace Brantel::Vovezur
