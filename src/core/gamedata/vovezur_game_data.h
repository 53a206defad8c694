#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel {
class JsonContext;
}

namespace Brantel::Vovezur {

struct AchievementDataCollection;
struct AdPlacementsDataCollection;
struct BoardDataCollection;
struct CalendarDataCollection;
struct ChallengeDataCollection;
struct CharacterDataCollection;
struct CityDataCollection;
struct CollectionData;
struct GameModeDataCollection;
struct GeneralData;
struct HuntData;
struct LeaderboardsData;
struct LiveEventDataCollection;
struct LootBoxDataCollection;
struct LootTableDataCollection;
struct MailBoxData;
struct MissionsData;
struct NotificationsData;
struct PopupData;
struct ProductDataCollection;
struct PromotionDataCollection;
struct QuestDataCollection;
struct RewardedPopupDataCollection;
struct RunConfigurationData;
struct SchedulerData;
struct ShopData;
struct SpawnData;
struct TopRunData;
struct TrophyDataCollection;
struct UserIngameCommunicationData;

/// The whole game data, one record for each object of a game-data set. A section stays null until its feature has
/// declared a `GameDataSection` for it.
class VovezurGameData {
public:
    using Assigner = std::function<void(std::string_view json)>;

    /// The function that reads an object's text into its section. It throws `GameDataParsingException` for a text that
    /// holds no record. Those of different objects may run at once, on any thread.
    /// Throws `MissingGameDataAssignerException` for an unknown name.
    Assigner GetAssigner(std::string_view objectName, JsonContext* context = nullptr);

    /// Has the sections register their records with `TypedKeyReferences`.
    void RegisterReferences();
    /// Whether one of the sections that others refer to is absent.
    bool HasNullData() const;
    /// The object names of the declared sections that are absent.
    std::vector<std::string> MissingSections() const;

    Shared<GeneralData> General;
    Shared<HuntData> Hunts;
    Shared<MissionsData> Missions;
    Shared<LootBoxDataCollection> LootBoxes;
    Shared<LootTableDataCollection> LootTables;
    Shared<CharacterDataCollection> Characters;
    Shared<BoardDataCollection> Boards;
    Shared<RunConfigurationData> RunConfiguration;
    Shared<ProductDataCollection> Products;
    Shared<ShopData> Shop;
    Shared<Vovezur::SpawnData> SpawnData;
    Shared<CityDataCollection> Cities;
    Shared<AchievementDataCollection> Achievements;
    Shared<TrophyDataCollection> TrophySets;
    Shared<LiveEventDataCollection> LiveEvents;
    Shared<TopRunData> TopRun;
    Shared<LeaderboardsData> Leaderboards;
    Shared<SchedulerData> Scheduler;
    Shared<PromotionDataCollection> Promotions;
    Shared<NotificationsData> Notifications;
    Shared<RewardedPopupDataCollection> RewardedPopups;
    Shared<AdPlacementsDataCollection> AdPlacements;
    Shared<ChallengeDataCollection> Challenges;
    Shared<MailBoxData> MailBox;
    Shared<PopupData> Popups;
    Shared<UserIngameCommunicationData> IngameCommunication;
    Shared<CalendarDataCollection> Calendars;
    Shared<GameModeDataCollection> GameModes;
    Shared<QuestDataCollection> Quests;
    Shared<CollectionData> Collections;
};

}  // namespace Brantel::Vovezur
