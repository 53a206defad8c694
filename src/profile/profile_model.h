#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/shared.h"
#include "platform/base/task.h"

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
class ModelDeclarationBase;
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
    /// Puts each model into the field of the default model of its identifier. An identifier that no field has is
    /// skipped with an error; a model of another class than its field's throws `InvalidCastException`.
    void AssignModels(const std::vector<Shared<ModelBase>>& models);
    /// The same with the results of finished reads.
    void AssignModels(const std::vector<Task<Shared<ModelBase>>>& models);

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

private:
    /// Builds `_assigners` once, from the identifiers of the models in the fields now.
    void GenerateSetters();

    /// By model identifier, the declaration whose field takes the model.
    std::unordered_map<std::string, const ModelDeclarationBase*> _assigners;
};

}  // namespace Brantel::Vovezur
