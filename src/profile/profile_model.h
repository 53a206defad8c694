#pragma once

#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class AchievementsModel;
class AdPlacementsModel;
class BoardsInventoryModel;
class CalendarModel;
class ChallengeModel;
class CharacterHuntModel;
class CharactersInventoryModel;
class CloudSyncModel;
class CollectionModel;
class DataConsentModel;
class IdentityModel;
class InGameNotificationsModel;
class LootRolledModel;
class MissionsModel;
class ModelBase;
class QuestModel;
class RateAppModel;
class RewardedPopupModel;
class SeasonHuntModel;
class SettingsModel;
class ShopModel;
class TopRunModel;
class TrophiesModel;
class TutorialModel;
class UISeenModel;
class UpgradesModel;
class UserStatsModel;
class WalletModel;
class WalletOnRunModel;
class WordHuntModel;

/// The player's profile. A new one holds every model at its defaults; a field whose feature has no `ModelDeclaration`
/// stays null. The order of the fields is that of every walk over the profile.
class ProfileModel {
public:
    ProfileModel();

    /// The declared models, in the order of their fields.
    std::vector<Shared<ModelBase>> Models() const;
    /// Puts each model into the field of its class.
    void AssignModels(const std::vector<Shared<ModelBase>>& models);

    void ClearRunWallet();
    bool IsPayee() const;
    bool AllowsSocialRewards() const;

    Shared<WalletModel> Wallet;
    Shared<DataConsentModel> DataConsent;
    Shared<SettingsModel> Settings;
    Shared<UserStatsModel> Stats;
    Shared<IdentityModel> Identity;
    Shared<BoardsInventoryModel> Boards;
    Shared<CharactersInventoryModel> Characters;
    Shared<MissionsModel> Missions;
    Shared<AchievementsModel> Achievements;
    Shared<TrophiesModel> Trophies;
    Shared<TopRunModel> TopRun;
    Shared<ChallengeModel> Challenge;
    Shared<SeasonHuntModel> SeasonHunt;
    Shared<WordHuntModel> WordHunt;
    Shared<CharacterHuntModel> CharacterHunt;
    Shared<TutorialModel> Tutorial;
    Shared<InGameNotificationsModel> InGameNotifications;
    Shared<RateAppModel> RateApp;
    Shared<AdPlacementsModel> AdPlacement;
    Shared<RewardedPopupModel> RewardedPopups;
    Shared<UISeenModel> UISeen;
    Shared<ShopModel> Shop;
    Shared<UpgradesModel> Upgrades;
    Shared<CloudSyncModel> CloudSync;
    Shared<WalletOnRunModel> WalletOnRun;
    Shared<CalendarModel> Calendar;
    Shared<LootRolledModel> LootRolled;
    Shared<QuestModel> Quests;
    Shared<CollectionModel> Collections;
};

}  // namespace Brantel::Vovezur
