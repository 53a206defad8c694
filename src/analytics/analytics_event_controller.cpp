/*
 * Connects the game's managers, the global event bus and the player's profile to the analytics
 * handlers. Initialize drops earlier subscriptions and adds those that need no profile;
 * HandleProfileLoaded adds the rest once a profile arrives, and Destroy removes both groups. Every
 * listener is registered under one owner object, which is the key for removing it. Many run events
 * go straight to the shared AnalyticsHelper, which also holds the run number, while the others
 * pass through this controller's own handlers.
 */
#include "analytics/analytics_event_controller.h"

#include "analytics/analytics_manager.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_life_cycle.h"
#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/collections/collections_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/rewards/box_opened_event_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/powers/power_type.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/screens/revive_choice_info.h"
#include "ui/tooltips/tooltip_hints.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur::Analytics {
namespace {

/// Every listener of the controller is owned by the analytics facade of the current launch: when the managers are
/// taken down, the bus's listeners of that launch fall silent with them.
Object& Owner() {
    // Looked up again on each call, so a removal matches only listeners added under the same
    // facade object. It goes through AppManagers, which is why Destroy tests HasInstance before
    // asking for the owner.
    return AppManagers::Analytics();
}

// A template because the managers' events differ in their signatures. One call clears all of the
// owner's listeners on that event, however many were added.
template <class Event>
void Leave(Event& event, const Object* owner) {
    event.RemoveAll(owner);
}

// The fold expands to one RemoveListeners call per event, in the order of the arguments. Bus
// events have their own removal method, so they cannot go through Leave.
template <class... BusEvents>
void LeaveBus(const Object* owner, BusEvents&... events) {
    (events.RemoveListeners(owner), ...);
}

}  // namespace

// Built on the first call and kept until the process ends, which is why the handlers can capture
// this without tracking its lifetime.
AnalyticsEventController& AnalyticsEventController::Instance() {
    static AnalyticsEventController instance;
    return instance;
}

AnalyticsEventController::AnalyticsEventController() = default;

// Adds the first group of subscriptions. Each Add here needs a matching Leave in Destroy; one left
// out would survive the next Initialize under the same owner and make its handler run twice.
void AnalyticsEventController::Initialize() {
    // The one instance outlives a boot run again in the same process: without this its handlers would be subscribed
    // twice, and every event posted twice.
    Destroy();
    // Has to be set before SubscribeToBus, which dereferences it at once, and before a points
    // change can reach the listener below.
    _analyticsHelper = &AnalyticsHelper::Instance();
    _isInPlayState = VariableProvider::GetBool(BoolVariableId::IsInPlayState);
    Object* owner = &Owner();

    // The wallet, inventory and reward listeners wait for this event, since the wallet and the
    // upgrades belong to the profile object and cannot be reached before it exists.
    AppManagers::Profiles().OnProfileLoaded.Add(
        owner, [this](const Shared<ProfileModel>& profile) { HandleProfileLoaded(profile); });

    MissionsManager& missions = AppManagers::Missions();
    missions.OnMissionPurchased.Add(owner, [this](const MissionEntry& mission) { HandleMissionPurchased(mission); });
    // Completing a mission is reported as unlocked, because its reward is then ready but not yet
    // taken. Taking it arrives separately as claimed, together with the placement where that
    // happened.
    missions.OnMissionCompleted.Add(owner, [this](const MissionEntry& mission) { HandleMissionUnlocked(mission); });
    missions.OnMissionCompletedClaimed.Add(owner, [this](const MissionEntry& mission, SharedFeaturePlacementType at) {
        HandleMissionClaimed(mission, at);
    });

    SeasonHuntManager& hunt = AppManagers::SeasonHunt();
    // The tier arrives as a shared pointer that may be null, while the handlers take a reference.
    // The test in the lambda keeps a null from being dereferenced, and such an event is dropped
    // without a report. The listeners below that receive shared pointers follow the same pattern.
    hunt.OnSeasonHuntRewardNonPurchasedUnlocked.Add(owner, [this](const Shared<SeasonHuntTier>& tier) {
        if (tier) HandleSeasonHuntRewardUnlocked(*tier);
    });
    hunt.OnSeasonHuntRewardClaimed.Add(owner, [this](const Shared<SeasonHuntTier>& tier) {
        if (tier) HandleSeasonHuntRewardClaimed(*tier);
    });
    hunt.OnCurrentTierSkipped.Add(owner, [this](const Shared<SeasonHuntTier>& tier, const Currency& cost) {
        if (tier) HandleSeasonHuntTierSkipped(*tier, cost);
    });
    // Both arguments have the same type, so the compiler would not notice a swap: the spent
    // currency comes first, the acquired one second.
    hunt.OnCurrencyExchange.Add(
        owner, [this](const Currency& spent, const Currency& acquired) { HandleCurrencyExchange(spent, acquired); });

    SubscribeToBus();

    RunSessionVariable& points = AppManagers::CoreRunner().RunSessionData().Points.Current;
    // Reads the helper through the controller each time the points change, whereas the bus
    // listeners hold the helper directly. The event carries no value, so the helper is told only
    // that a change took place.
    points.OnChanged.Add(owner, [this] { _analyticsHelper->HandlePointsChanged(); });

    ShopManager& shop = AppManagers::Shop();
    // Two separate listeners sit on the same event, so one purchase reaches both the spending
    // handler and the purchase handler. Destroy needs only one Leave for the pair, because removal
    // goes by owner.
    shop.PurchaseComplete.Add(owner, [this](const Shared<ProductData>& product) {
        if (product) HandleCurrencySpent(*product);
    });
    shop.PurchaseComplete.Add(owner, [this](const Shared<ProductData>& product) {
        if (product) HandlePurchaseComplete(*product);
    });

    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnChallengeRewardUnlocked.Add(
        owner, [this](const Shared<ChallengeInstanceData>& challenge, const Shared<RewardTierData>& tier, int index) {
            // Both pointers must be set, as the handler dereferences the challenge and the tier;
            // if either is null the event is skipped.
            if (challenge && tier) HandleChallengeRewardUnlocked(*challenge, *tier, index);
        });
    challenges.OnChallengeRewardCollected.Add(
        owner, [this](const Shared<ChallengeInstanceData>& challenge, const Shared<RewardTierData>& tier, int index) {
            if (challenge && tier) HandleChallengeRewardClaimed(*challenge, *tier, index);
        });
    // Joining an elite challenge is what counts as unlocking its reward, so this event feeds the
    // unlocked handler and carries no tier or index.
    challenges.OnEliteChallengeJoined.Add(owner, [this](const Shared<ChallengeInstanceData>& challenge) {
        if (challenge) HandleEliteChallengeRewardUnlocked(*challenge);
    });
    challenges.OnEliteChallengeRewardCollected.Add(owner, [this](const Shared<ChallengeInstanceData>& challenge,
                                                                 const Shared<EliteRewardTierData>& tier, int index) {
        if (challenge && tier) HandleEliteChallengeRewardClaimed(*challenge, *tier, index);
    });
    // Takes the item's id and the price paid, not a challenge, so there is no pointer to test.
    challenges.OnSkipCooldown.Add(
        owner, [this](const std::string& itemId, const Currency& cost) { HandleCooldownSkipped(itemId, cost); });
    challenges.OnChallengeStartedFirstTime.Add(owner, [this](const Shared<ChallengeInstanceData>& challenge) {
        if (challenge) HandleChallengeStartedFirstTime(*challenge);
    });

    QuestManager& quests = AppManagers::Quests();
    quests.OnQuestClaimed.Add(owner, [this](const Shared<QuestObjectiveEntry>& entry) {
        if (entry) HandleQuestClaimed(*entry);
    });
    quests.OnQuestCompleted.Add(owner, [this](const Shared<QuestObjectiveEntry>& entry) {
        if (entry) HandleQuestCompleted(*entry);
    });
    quests.OnProgressRewardClaimed.Add(owner, [this](const Shared<ProgressRewardInstanceData>& entry) {
        if (entry) HandleProgressRewardClaimed(*entry);
    });
    // As with missions, unlocked and completed name the same moment: the reward can now be
    // claimed, and OnProgressRewardClaimed follows when the player takes it.
    quests.OnProgressRewardUnlocked.Add(owner, [this](const Shared<ProgressRewardInstanceData>& entry) {
        if (entry) HandleProgressRewardCompleted(*entry);
    });
    quests.OnRefreshQuestSet.Add(
        owner, [this](const QuestRefreshCost& type, int amount) { HandleQuestsRefreshed(type, amount); });

    CollectionsManager& collections = AppManagers::Collections();
    collections.OnUpgradeUnlocked.Add(owner, [this](const CollectionInstanceData& instance, int index) {
        HandleCollectionUpgradeUnlocked(instance, index);
    });
    collections.OnUpgradeClaimed.Add(owner, [this](const CollectionInstanceData& instance, int index) {
        HandleCollectionUpgradeClaimed(instance, index);
    });
    // The three integers are passed on in the order tier, number of tiers, required amount; the
    // compiler cannot catch a mix-up among them.
    collections.OnMeterRewardUnlocked.Add(
        owner, [this](int tier, int tiers, int required) { HandleCollectionMeterUnlocked(tier, tiers, required); });
    collections.OnMeterRewardClaimed.Add(
        owner, [this](int tier, int tiers, int required) { HandleCollectionMeterClaimed(tier, tiers, required); });
    collections.OnItemClaimed.Add(owner, [this](const std::string& collectionId, const CollectionItemInstance& item) {
        HandleCollectionItemClaimed(collectionId, item);
    });
    // Unlocking passes two ids as plain strings, collection first and outfit second, while
    // claiming above passes the item instance instead of the outfit id.
    collections.OnItemUnlocked.Add(owner, [this](const std::string& collectionId, const std::string& outfitId) {
        HandleCollectionItemUnlocked(collectionId, outfitId);
    });

    AppManagers::Tooltips().OnTooltipShown.Add(owner, [this](const Shared<TooltipEntry>& entry) {
        if (entry) HandleTooltipShown(*entry);
    });
    // The life cycle service can be absent. The quit event is then not reported, and Destroy makes
    // the same test before it removes the listener.
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle()) {
        lifeCycle->OnApplicationQuitEvent.Add(owner, [this] { HandleApplicationQuit(); });
    }

    AppManagers::Achievements().OnAchievementsClaimed.Add(owner, [this](const Shared<Achievement>& achievement) {
        if (achievement) HandleAchievementClaimed(*achievement);
    });
}

// Adds the listeners of the global bus. Events that need more than the helper's counters go to the
// controller's own handlers, the rest directly to the helper. An event added here must also be
// listed in the LeaveBus call in Destroy.
void AnalyticsEventController::SubscribeToBus() {
    Object* owner = &Owner();
    // The lambdas below capture this reference, which is bound to the helper object and not to the
    // member pointer. They stay valid after this function returns for as long as the helper itself
    // lives.
    AnalyticsHelper& helper = *_analyticsHelper;
    EventProvider::RevivedWithKeys.AddListener(owner, [this](const int& cost) { NotifyRevivePurchasedWithKeys(cost); });
    EventProvider::ReviveChoiceMade.AddListener(
        owner, [this](const ReviveChoiceEventInfo& data) { NotifyOfReviveChoice(data); });
    EventProvider::State_GameStartedRun.AddListener(owner, [this] { HandleGameStarted(); });
    EventProvider::Game_CharacterStumbled.AddListener(owner, [&helper] { helper.HandleStumble(); });
    EventProvider::Game_CharacterStumbledTwice.AddListener(owner, [this] { HandleRunEventStumbleTwice(); });
    // A hit by a moving train and any other hit share one handler, so the reports do not tell the
    // two apart.
    EventProvider::Game_CharacterHitByMovingTrain.AddListener(owner, [this] { HandleRunEventHit(); });
    EventProvider::Game_CharacterHit.AddListener(owner, [this] { HandleRunEventHit(); });
    // Quitting, running out of time and the end of the run are separate bus events, and each has
    // its own handler.
    EventProvider::State_PlayerQuitRun.AddListener(owner, [this] { HandlePlayerQuitRun(); });
    EventProvider::State_TLR_TimeRanOut.AddListener(owner, [this] { HandlePlayerRanOutOfTime(); });
    EventProvider::State_GameEndedRun.AddListener(owner, [this] { HandleGameFinished(); });
    EventProvider::BootstrapCompleted.AddListener(owner, [this] { HandleBootstrapCompleted(); });
    EventProvider::Game_StateBoxOpened.AddListener(owner,
                                                   [this](const BoxOpenedEventData& data) { HandleBoxOpened(data); });
    EventProvider::Powerup_StateChanged.AddListener(owner,
                                                    [this](const PowerupStateData& state) { OnPowerupState(state); });
    EventProvider::Game_CharacterAutoRevive.AddListener(owner, [&helper] { helper.HandleHoverboardHit(); });
    // Engaging a headstart and increasing it both count as one use, so a headstart engaged once
    // and increased twice is counted three times.
    EventProvider::Powerup_HeadstartEngaged.AddListener(owner, [&helper] { helper.HandleHeadstartUsed(); });
    EventProvider::Powerup_HeadstartIncreased.AddListener(owner, [&helper] { helper.HandleHeadstartUsed(); });
    EventProvider::Powerup_ScoreBoosterAdded.AddListener(owner, [&helper] { helper.HandleScoreBoosterUsed(); });
    // Tokens, keys and coins carry the amount gained, while boxes, letters and time boosters
    // arrive without one and are handled pickup by pickup.
    EventProvider::Gained_SeasonTokens.AddListener(
        owner, [&helper](const int& amount) { helper.HandleTokenCollected(amount); });
    EventProvider::Gained_Keys.AddListener(owner, [&helper](const int& amount) { helper.HandleKeyCollected(amount); });
    EventProvider::Pickups_MysteryBox.AddListener(owner, [&helper] { helper.HandleBoxCollected(); });
    EventProvider::Pickups_Letter.AddListener(owner, [&helper] { helper.HandleLetterCollected(); });
    EventProvider::Gained_Coins.AddListener(owner,
                                            [&helper](const int& amount) { helper.HandleCoinsCollected(amount); });
    EventProvider::Pickups_TimeBooster.AddListener(owner, [&helper] { helper.HandleTimeBoosterCollected(); });
}

// Adds the second group of subscriptions. A null profile returns before anything is stored or
// added, so _profile is replaced only by a real one.
void AnalyticsEventController::HandleProfileLoaded(const Shared<ProfileModel>& profile) {
    if (!profile) return;
    Object* owner = &Owner();
    // Kept so that Destroy can find the wallet and the upgrades again, since their events hang on
    // this very object.
    _profile = profile;
    profile->Wallet->OnCurrencyUpdated.Add(
        owner, [this](const Currency& currency, int amount, const DetailedRewardOrigin& origin) {
            HandleCurrencyReceived(currency, amount, origin);
        });
    BoardsManager& boards = AppManagers::Boards();
    // One lambda serves two events: a new board and a new board upgrade both arrive as a
    // BoardUpgradeIdentifier and are reported the same way.
    const auto board = [this](const BoardUpgradeIdentifier& id, RewardOrigin origin) {
        HandleBoardPermanentlyUnlocked(id, origin);
    };
    boards.OnBoardAdded.Add(owner, board);
    boards.OnBoardUpgradeAdded.Add(owner, board);
    CharactersManager& characters = AppManagers::Characters();
    // The same sharing for characters and outfits, both given as a CharacterOutfitIdentifier.
    const auto character = [this](const CharacterOutfitIdentifier& id, RewardOrigin origin) {
        HandleCharacterPermanentlyUnlocked(id, origin);
    };
    characters.OnCharacterAdded.Add(owner, character);
    characters.OnOutfitAdded.Add(owner, character);
    RewardsManager& rewards = AppManagers::Rewards();
    rewards.PermanentUpgradeAdded.Add(owner, [this](const Shared<RewardItemData>& reward, RewardOrigin origin) {
        if (reward) HandlePermanentUpgradeAdded(*reward, origin);
    });
    // Unlike the board, character and reward events around it, this one belongs to the profile, so
    // Destroy can remove it only while _profile is still held.
    profile->Upgrades->OnPowerupLevelChanged.Add(owner, [this](const std::string& id, int level, RewardOrigin origin) {
        HandleUpgradePermanentlyUnlocked(id, level, origin);
    });
    rewards.RewardsReceived.Add(owner, [this](const RewardList& list, const DetailedRewardOrigin& origin) {
        HandleRewardsReceived(list, origin);
    });
}

// Undoes Initialize, SubscribeToBus and HandleProfileLoaded. It also runs at the start of the
// first Initialize, when nothing has been added yet, so it cannot assume that a listener or a
// profile exists. The helper pointer is left in place.
void AnalyticsEventController::Destroy() {
    // Without the managers there is no owner to look up and no manager event to leave, so only the
    // profile is released.
    if (!AppManagers::HasInstance()) {
        _profile.Reset();
        return;
    }
    const Object* owner = &Owner();
    // Names each event that SubscribeToBus listens to. The list is kept by hand and the compiler
    // does not compare the two.
    LeaveBus(owner, EventProvider::RevivedWithKeys, EventProvider::ReviveChoiceMade,
             EventProvider::State_GameStartedRun, EventProvider::Game_CharacterStumbled,
             EventProvider::Game_CharacterStumbledTwice, EventProvider::Game_CharacterHitByMovingTrain,
             EventProvider::Game_CharacterHit, EventProvider::State_PlayerQuitRun, EventProvider::State_TLR_TimeRanOut,
             EventProvider::State_GameEndedRun, EventProvider::BootstrapCompleted, EventProvider::Game_StateBoxOpened,
             EventProvider::Powerup_StateChanged, EventProvider::Game_CharacterAutoRevive,
             EventProvider::Powerup_HeadstartEngaged, EventProvider::Powerup_HeadstartIncreased,
             EventProvider::Powerup_ScoreBoosterAdded, EventProvider::Gained_SeasonTokens, EventProvider::Gained_Keys,
             EventProvider::Pickups_MysteryBox, EventProvider::Pickups_Letter, EventProvider::Gained_Coins,
             EventProvider::Pickups_TimeBooster);
    Leave(AppManagers::Profiles().OnProfileLoaded, owner);
    MissionsManager& missions = AppManagers::Missions();
    Leave(missions.OnMissionPurchased, owner);
    Leave(missions.OnMissionCompleted, owner);
    Leave(missions.OnMissionCompletedClaimed, owner);
    SeasonHuntManager& hunt = AppManagers::SeasonHunt();
    Leave(hunt.OnSeasonHuntRewardNonPurchasedUnlocked, owner);
    Leave(hunt.OnSeasonHuntRewardClaimed, owner);
    Leave(hunt.OnCurrentTierSkipped, owner);
    Leave(hunt.OnCurrencyExchange, owner);
    Leave(AppManagers::CoreRunner().RunSessionData().Points.Current.OnChanged, owner);
    Leave(AppManagers::Shop().PurchaseComplete, owner);
    ChallengeManager& challenges = AppManagers::Challenges();
    Leave(challenges.OnChallengeRewardUnlocked, owner);
    Leave(challenges.OnChallengeRewardCollected, owner);
    Leave(challenges.OnEliteChallengeJoined, owner);
    Leave(challenges.OnEliteChallengeRewardCollected, owner);
    Leave(challenges.OnSkipCooldown, owner);
    Leave(challenges.OnChallengeStartedFirstTime, owner);
    QuestManager& quests = AppManagers::Quests();
    Leave(quests.OnQuestClaimed, owner);
    Leave(quests.OnQuestCompleted, owner);
    Leave(quests.OnProgressRewardClaimed, owner);
    Leave(quests.OnProgressRewardUnlocked, owner);
    Leave(quests.OnRefreshQuestSet, owner);
    CollectionsManager& collections = AppManagers::Collections();
    Leave(collections.OnUpgradeUnlocked, owner);
    Leave(collections.OnUpgradeClaimed, owner);
    Leave(collections.OnMeterRewardUnlocked, owner);
    Leave(collections.OnMeterRewardClaimed, owner);
    Leave(collections.OnItemClaimed, owner);
    Leave(collections.OnItemUnlocked, owner);
    Leave(AppManagers::Tooltips().OnTooltipShown, owner);
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle()) {
        Leave(lifeCycle->OnApplicationQuitEvent, owner);
    }
    Leave(AppManagers::Achievements().OnAchievementsClaimed, owner);

    // Must come before the Reset below, which gives up the only way this class has to reach these
    // two events.
    if (_profile) {
        Leave(_profile->Wallet->OnCurrencyUpdated, owner);
        Leave(_profile->Upgrades->OnPowerupLevelChanged, owner);
    }
    _profile.Reset();
    // These events belong to the managers and not to the profile, so they are left whether or not
    // a profile was ever loaded.
    Leave(AppManagers::Boards().OnBoardAdded, owner);
    Leave(AppManagers::Boards().OnBoardUpgradeAdded, owner);
    Leave(AppManagers::Characters().OnCharacterAdded, owner);
    Leave(AppManagers::Characters().OnOutfitAdded, owner);
    Leave(AppManagers::Rewards().PermanentUpgradeAdded, owner);
    Leave(AppManagers::Rewards().RewardsReceived, owner);
}

// Gives a figure only for keys during an active run. With three keys available for use it returns
// 3; for any other currency, or outside a run, it returns 0, which a caller cannot tell from
// having no keys left.
int32_t AnalyticsEventController::GetCurrencyBalance(CurrencyType currency) {
    const CoreRunnerManager& runner = AppManagers::CoreRunner();
    if (currency == CurrencyType::Keys && runner.IsInActiveRun()) return runner.GetAvailableKeysForUse();
    return 0;
}

// Items from a box count as purchased, as do those paid for with real or in-game currency or
// gained by exchange. Any other origin, including one added to the enum later, counts as not
// purchased until it is listed here.
bool AnalyticsEventController::IsPurchaseSource(RewardOrigin origin) {
    return origin == RewardOrigin::Box || origin == RewardOrigin::RealCurrencyPurchase ||
           origin == RewardOrigin::IngameCurrencyPurchase || origin == RewardOrigin::CurrencyExchange;
}

int32_t AnalyticsEventController::RunNumber() const {
    // The fallback lets the run number be read before Initialize has set the pointer. Initialize
    // takes the pointer from the same Instance call, so both branches read the same statistics.
    return _analyticsHelper ? _analyticsHelper->Stats.RunNumber : AnalyticsHelper::Instance().Stats.RunNumber;
}

}  // namespace Brantel::Vovezur::Analytics
