/*
 * Gives the game one access point to its managers, with a static accessor for each. An accessor
 * goes through `Instance`, so the very first one used builds the whole set, not just the manager
 * asked for. The slots are empty at construction and are filled by `CreateManagers` through
 * `Create`, which also adds an entry to `_lifetimes` for each. Life then has separate phases:
 * creation, frame updates, a single `Initialize` once the data is there, and `Shutdown`, which
 * empties the slots from the last made to the first.
 */
#pragma once

#include <vector>
#include "platform/base/hold.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

// Declarations are enough for the references and slots below, so a change to one manager's header
// doesn't rebuild everything that includes this one. Code that calls a manager's methods includes
// that manager's header itself.
class AchievementsManager;
class AdPlacementsManager;
class AnalyticsManager;
class AuthManager;
class BoardsManager;
class CalendarManager;
class ChallengeManager;
class CharacterHuntManager;
class CharactersManager;
class CitiesManager;
class CollectionsManager;
class CoreRunnerManager;
class CrossPromotionManager;
class CustomerSupportManager;
class DaraverDataManager;
class DataProtectionManager;
class DeviceNotificationsManager;
class FeaturesToggleManager;
class FriendsManager;
class IAPPurchasesManager;
class InGameNotificationsManager;
class LeaderboardsManager;
class LiveEventsManager;
class LocalizationManager;
class MailBoxManager;
class MissionsManager;
class PopupManager;
class ProfileManager;
class PromoCodesManager;
class QuestManager;
class RewardsManager;
class SceneManager;
class SchedulerManager;
class ScoreMultiplierManager;
class SeasonHuntManager;
class SessionManager;
class ShopManager;
class TooltipManager;
class TopRunManager;
class WordHuntManager;

/// Owns every game-wide manager: `AppManagers::Profiles().Current()`. All are made on first use, in one fixed order,
/// and destroyed in the reverse order by `FrameLoop::Reset`. A constructor or destructor may use only those that come
/// before its own; asking for one that does not exist throws. Main thread only.
class AppManagers {
public:
    // Creates the managers if there are none, also after a `Shutdown`. Code that may run that late
    // should ask `HasInstance` first, or it brings a new set to life.
    static AppManagers& Instance();
    // Never creates anything. True from before the first manager is made until the last one is
    // destroyed, so it doesn't promise that a particular manager exists.
    static bool HasInstance();
    // Does nothing when there is no instance. It must run before `AssetManager` and `AppCore` are
    // shut down, since the managers rely on both.
    static void Shutdown();

    /// Once, when the profile and the game data are there. The order is also that in which the managers later hear of
    /// each event.
    void Initialize();
    /// Every frame from the first on, so also before `Initialize`.
    void Update();

    // During creation the position in the order decides what works: the constructor of
    // `WordHuntManager` may call `Missions`, which is made just before it, but not `Shop`, whose
    // slot is still empty then. The returned reference must not be kept beyond `Shutdown`.
    static ProfileManager& Profiles() { return *Instance()._profiles; }
    static MissionsManager& Missions() { return *Instance()._missions; }
    static WordHuntManager& WordHunt() { return *Instance()._wordHunt; }
    static CharacterHuntManager& CharacterHunt() { return *Instance()._characterHunt; }
    static SeasonHuntManager& SeasonHunt() { return *Instance()._seasonHunt; }
    static ScoreMultiplierManager& ScoreMultiplier() { return *Instance()._scoreMultiplier; }
    static InGameNotificationsManager& InGameNotifications() { return *Instance()._inGameNotifications; }
    static DeviceNotificationsManager& DeviceNotifications() { return *Instance()._deviceNotifications; }
    static AchievementsManager& Achievements() { return *Instance()._achievements; }
    static SchedulerManager& Scheduler() { return *Instance()._scheduler; }
    static IAPPurchasesManager& IAP() { return *Instance()._iap; }
    static AnalyticsManager& Analytics() { return *Instance()._analytics; }
    static AdPlacementsManager& AdPlacements() { return *Instance()._adPlacements; }
    static AuthManager& Auth() { return *Instance()._auth; }
    static MailBoxManager& MailBox() { return *Instance()._mailBox; }
    static TopRunManager& TopRun() { return *Instance()._topRun; }
    static CitiesManager& Cities() { return *Instance()._cities; }
    static ChallengeManager& Challenges() { return *Instance()._challenges; }
    static SceneManager& Scenes() { return *Instance()._scenes; }
    // The interface's text lookup is also served from here, so labels depend on this manager
    // without naming it.
    static LocalizationManager& Localization() { return *Instance()._localization; }
    static BoardsManager& Boards() { return *Instance()._boards; }
    static CharactersManager& Characters() { return *Instance()._characters; }
    static PromoCodesManager& PromoCodes() { return *Instance()._promoCodes; }
    // Initialized at the end of creation, unlike the others, so it is already at work before
    // `Initialize` is called.
    static DataProtectionManager& DataProtection() { return *Instance()._dataProtection; }
    static LeaderboardsManager& Leaderboards() { return *Instance()._leaderboards; }
    static RewardsManager& Rewards() { return *Instance()._rewards; }
    static FriendsManager& Friends() { return *Instance()._friends; }
    static ShopManager& Shop() { return *Instance()._shop; }
    static LiveEventsManager& LiveEvents() { return *Instance()._liveEvents; }
    static TooltipManager& Tooltips() { return *Instance()._tooltips; }
    static PopupManager& Popups() { return *Instance()._popups; }
    static CalendarManager& Calendars() { return *Instance()._calendars; }
    static SessionManager& Session() { return *Instance()._session; }
    static CoreRunnerManager& CoreRunner() { return *Instance()._coreRunner; }
    static CrossPromotionManager& CrossPromotion() { return *Instance()._crossPromotion; }
    static QuestManager& Quests() { return *Instance()._quests; }
    static CollectionsManager& Collections() { return *Instance()._collections; }
    static CustomerSupportManager& CustomerSupport() { return *Instance()._customerSupport; }
    static FeaturesToggleManager& FeaturesToggle() { return *Instance()._featuresToggle; }
    static DaraverDataManager& Daraver() { return *Instance()._daraver; }

private:
    // Leaves every slot empty on purpose: `Instance` has to publish the pointer before the first
    // manager is constructed, which it couldn't do if the constructor made them.
    AppManagers() = default;

    // Called once for each instance, by `Instance`. An added manager needs a slot, an accessor and
    // a line in here, and also one in `Initialize` or `Update` if it has such a step.
    void CreateManagers();
    // Defined in the source file, where the manager types are complete, and so usable only there.
    // `slot` must be a member of this object, since the entry in `_lifetimes` keeps referring to
    // it.
    template <class Manager>
    void Create(Shared<Manager>& slot);

    // The slots stand in the order of creation, but it is the calls in `CreateManagers` that set
    // that order. `_lifetimes` comes after them all, because its entries refer to the slots and
    // members are destroyed from the last to the first.
    Shared<ProfileManager> _profiles;
    Shared<MissionsManager> _missions;
    Shared<WordHuntManager> _wordHunt;
    Shared<CharacterHuntManager> _characterHunt;
    Shared<SeasonHuntManager> _seasonHunt;
    Shared<ScoreMultiplierManager> _scoreMultiplier;
    Shared<InGameNotificationsManager> _inGameNotifications;
    Shared<DeviceNotificationsManager> _deviceNotifications;
    Shared<AchievementsManager> _achievements;
    Shared<SchedulerManager> _scheduler;
    Shared<IAPPurchasesManager> _iap;
    Shared<AnalyticsManager> _analytics;
    Shared<AdPlacementsManager> _adPlacements;
    Shared<AuthManager> _auth;
    Shared<MailBoxManager> _mailBox;
    Shared<TopRunManager> _topRun;
    Shared<CitiesManager> _cities;
    Shared<ChallengeManager> _challenges;
    Shared<SceneManager> _scenes;
    Shared<LocalizationManager> _localization;
    Shared<BoardsManager> _boards;
    Shared<CharactersManager> _characters;
    Shared<PromoCodesManager> _promoCodes;
    Shared<DataProtectionManager> _dataProtection;
    Shared<LeaderboardsManager> _leaderboards;
    Shared<RewardsManager> _rewards;
    Shared<FriendsManager> _friends;
    Shared<ShopManager> _shop;
    Shared<LiveEventsManager> _liveEvents;
    Shared<TooltipManager> _tooltips;
    Shared<PopupManager> _popups;
    Shared<CalendarManager> _calendars;
    Shared<SessionManager> _session;
    Shared<CoreRunnerManager> _coreRunner;
    Shared<CrossPromotionManager> _crossPromotion;
    Shared<QuestManager> _quests;
    Shared<CollectionsManager> _collections;
    Shared<CustomerSupportManager> _customerSupport;
    Shared<FeaturesToggleManager> _featuresToggle;
    Shared<DaraverDataManager> _daraver;
    /// Each destroys one manager.
    std::vector<Hold> _lifetimes;
};

}  // namespace Brantel::Vovezur
