/*
 * Gives the game one shared place to read its data: each section getter looks into the same
 * `VovezurGameData`, so `SetDataObject` switches all of them at once. That call runs the
 * registered preparers on the new data before it becomes visible here. Listeners learn of the
 * change only through the notify methods, which are called separately. `HasDataObject` tells
 * whether the section getters can be used, and the hash is replaced together with the data.
 */
#pragma once

#include <string>
#include <vector>

#include "core/gamedata/game_data_reference_group.h"
#include "core/gamedata/vovezur_game_data.h"
#include "platform/base/event.h"

namespace Brantel::Vovezur {

/// Holds the current game data, from which every feature reads its section.
class GameDataManager {
public:
    static GameDataManager& Instance();

    /// Null until the data is set. The other sections throw `NullReferenceException` until then.
    Shared<GeneralData> General() const { return _dataObject ? _dataObject->General : nullptr; }
    // This getter and the section getters below return a reference into the current data, which
    // holds only while that data lives; copy the handle to keep a section past the next
    // `SetDataObject`. The section itself can still be null if the set lacked it or nothing reads
    // it.
    const Shared<HuntData>& Hunts() const { return _dataObject->Hunts; }
    const Shared<MissionsData>& Missions() const { return _dataObject->Missions; }
    const Shared<LootBoxDataCollection>& LootBoxes() const { return _dataObject->LootBoxes; }
    const Shared<LootTableDataCollection>& LootTables() const { return _dataObject->LootTables; }
    const Shared<CharacterDataCollection>& Characters() const { return _dataObject->Characters; }
    const Shared<BoardDataCollection>& Boards() const { return _dataObject->Boards; }
    const Shared<RunConfigurationData>& RunConfiguration() const { return _dataObject->RunConfiguration; }
    const Shared<ProductDataCollection>& Products() const { return _dataObject->Products; }
    const Shared<ShopData>& Shop() const { return _dataObject->Shop; }
    // The type is qualified because the method of the same name hides it inside the class.
    const Shared<Vovezur::SpawnData>& SpawnData() const { return _dataObject->SpawnData; }
    const Shared<CityDataCollection>& Cities() const { return _dataObject->Cities; }
    const Shared<AchievementDataCollection>& Achievements() const { return _dataObject->Achievements; }
    const Shared<TrophyDataCollection>& TrophySets() const { return _dataObject->TrophySets; }
    const Shared<LiveEventDataCollection>& LiveEvents() const { return _dataObject->LiveEvents; }
    const Shared<TopRunData>& TopRun() const { return _dataObject->TopRun; }
    const Shared<LeaderboardsData>& Leaderboards() const { return _dataObject->Leaderboards; }
    const Shared<SchedulerData>& Scheduler() const { return _dataObject->Scheduler; }
    const Shared<PromotionDataCollection>& Promotions() const { return _dataObject->Promotions; }
    const Shared<NotificationsData>& Notifications() const { return _dataObject->Notifications; }
    const Shared<RewardedPopupDataCollection>& RewardedPopups() const { return _dataObject->RewardedPopups; }
    const Shared<AdPlacementsDataCollection>& AdPlacements() const { return _dataObject->AdPlacements; }
    const Shared<ChallengeDataCollection>& Challenges() const { return _dataObject->Challenges; }
    const Shared<MailBoxData>& MailBox() const { return _dataObject->MailBox; }
    const Shared<PopupData>& Popups() const { return _dataObject->Popups; }
    const Shared<UserIngameCommunicationData>& IngameCommunication() const { return _dataObject->IngameCommunication; }
    const Shared<CalendarDataCollection>& Calendars() const { return _dataObject->Calendars; }
    const Shared<GameModeDataCollection>& GameModes() const { return _dataObject->GameModes; }
    const Shared<QuestDataCollection>& Quests() const { return _dataObject->Quests; }
    const Shared<CollectionData>& Collections() const { return _dataObject->Collections; }

    // Refers to the member, not to one set of data: after the next `SetDataObject` the same
    // reference shows the new set.
    const Shared<VovezurGameData>& DataObject() const { return _dataObject; }
    bool HasDataObject() const { return _dataObject != nullptr; }
    /// Raises no event.
    void SetDataObject(Shared<VovezurGameData> dataObject, std::string hash);
    /// Runs on every set before it becomes the current one, as the debug tools' test content does. For a static
    /// object of the preparer's own file.
    static void AddDataPreparer(void (*preparer)(VovezurGameData&));

    /// For `DataProcessor` alone.
    void NotifyPreGameDataProcessed() const { OnPreGameDataProcessed(); }
    // Nothing here checks the order of the four notifications; the caller keeps it.
    void NotifyGameDataProcessed() const { OnGameDataProcessed(); }
    void NotifyPostGameDataProcessed() const { OnPostGameDataProcessed(); }
    void NotifyPromotionsProcessed() const { OnPromotionsProcessed(); }

    // The events carry no arguments, so a handler reads the data from the manager.
    Event<> OnPreGameDataProcessed;
    Event<> OnGameDataProcessed;
    Event<> OnPostGameDataProcessed;
    Event<> OnPromotionsProcessed;
    /// The key of the set that the data came from; empty if it is not known.
    std::string GamedataHash;
    // `SetDataObject` leaves this list alone, even when it drops the data.
    std::vector<GameDataReferenceGroup> GamedataReferences;

private:
    // Private, so that `Instance` makes the manager.
    GameDataManager() = default;

    Shared<VovezurGameData> _dataObject;
};

}  // namespace Brantel::Vovezur
