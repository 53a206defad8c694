/*
 * Builds, starts, ticks and tears down the game's managers. The first `Instance` call makes them
 * all through `Create`, which fills a slot and records in `_lifetimes` how to empty it again.
 * `Initialize` is a second, separate phase with its own order, while `Update` already runs between
 * the two and so meets managers that exist but are not initialized. `Shutdown` unwinds
 * `_lifetimes` from the back, after which the next `Instance` call would build a new set.
 */
#include "app/app_managers.h"

#include "ads/placements/ad_placements_manager.h"
#include "analytics/analytics_manager.h"
#include "app/app_core.h"
#include "app/assets/asset_manager.h"
#include "app/scenes/scene_manager.h"
#include "app/services/session_manager.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/systems/provided.h"
#include "identity/auth_manager.h"
#include "identity/friends_manager.h"
#include "messaging/crosspromo/cross_promotion_manager.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/notifications/device_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/collections/collections_manager.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/missions/mission_condition.h"
#include "meta/progress/missions/mission_target.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/promo_codes/promo_codes_manager.h"
#include "meta/shop/shop_manager.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/support/customer_support_manager.h"
#include "profile/profile_manager.h"
#include "runner/session/core_runner_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/popups/automatic/popup_manager.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur {
namespace {

// Null before the first `Instance` call and again after `Shutdown`. It is set during the whole of
// creation and of the unwinding, so constructors and destructors of managers can go through the
// static accessors.
AppManagers* instance = nullptr;

// The interface and its labels look their texts up through the owner of the language, which is made with the others.
const TextLookup::Source kTexts([]() -> TextLookup& { return AppManagers::Localization(); }, &AppManagers::HasInstance);
// So do the interface's own managers of tooltips and automatic popups.
const Provided<TooltipManager>::Source kTooltips([]() -> TooltipManager& { return AppManagers::Tooltips(); },
                                                 &AppManagers::HasInstance);
// `HasInstance` goes along with the getter because it answers without side effects, while calling
// `Popups` itself would create every manager.
const Provided<PopupManager>::Source kPopups([]() -> PopupManager& { return AppManagers::Popups(); },
                                             &AppManagers::HasInstance);

}  // namespace

// The core comes first, so that its services exist before any manager's constructor runs.
AppManagers& AppManagers::Instance() {
    if (instance == nullptr) {
        AppCore::Instance();
        // Set first, so that a manager can reach those made before it.
        instance = new AppManagers;
        // A constructor in here that asks for another manager comes back to `Instance`, finds the
        // pointer set and gets this same object. With the pointer still null it would start a
        // second set.
        instance->CreateManagers();
    }
    return *instance;
}

bool AppManagers::HasInstance() {
    return instance != nullptr;
}

void AppManagers::Shutdown() {
    if (instance == nullptr) return;
    // They are the process's, but listen to these managers, so a new launch sets them up anew.
    MissionConditionHelper::Reset();
    // The condition helper goes before the target helper, the reverse of the order in which
    // `CreateManagers` makes them. Both go while all the managers still exist.
    MissionTargetHelper::Reset();
    // One at a time from the back, because the order in which a vector destroys its elements is
    // not fixed by the language. `_daraver` was made last and goes first; `_profiles` goes last.
    // `instance` stays set meanwhile, so a destructor still reaches the managers made before its
    // own.
    while (!instance->_lifetimes.empty()) {
        instance->_lifetimes.pop_back();
    }
    // By now every slot is empty. The pointer is cleared before the object is deleted, so
    // `HasInstance` is already false during the deletion.
    delete std::exchange(instance, nullptr);
}

template <class Manager>
void AppManagers::Create(Shared<Manager>& slot) {
    // The slot is filled only once the constructor has returned, so a manager can't reach itself
    // through `AppManagers` while it is being constructed.
    slot = MakeShared<Manager>();
    // The entry refers to the slot itself, a member of this object, so the object must stay at its
    // address until the entry has run.
    _lifetimes.emplace_back([&slot] { slot.Reset(); });
}

// The order of the calls is the dependency order, and through `_lifetimes` also the reverse of the
// destruction order. A new manager belongs after all those that its constructor or destructor
// uses.
void AppManagers::CreateManagers() {
    Create(_profiles);
    Create(_missions);
    Create(_wordHunt);
    Create(_characterHunt);
    Create(_seasonHunt);
    Create(_scoreMultiplier);
    Create(_inGameNotifications);
    Create(_deviceNotifications);
    Create(_achievements);
    Create(_scheduler);
    Create(_iap);
    Create(_analytics);
    Create(_adPlacements);
    Create(_auth);
    Create(_mailBox);
    Create(_topRun);
    Create(_cities);
    Create(_challenges);
    Create(_scenes);
    Create(_localization);
    Create(_boards);
    Create(_characters);
    Create(_promoCodes);
    Create(_dataProtection);
    Create(_leaderboards);
    Create(_rewards);
    Create(_friends);
    Create(_shop);
    Create(_liveEvents);
    Create(_tooltips);
    Create(_popups);
    Create(_calendars);
    Create(_session);
    Create(_coreRunner);
    Create(_crossPromotion);
    Create(_quests);
    // These three are not in `_lifetimes`. `Shutdown` resets the two helpers before the managers,
    // and the asset manager is destroyed after them by its own `Shutdown`.
    AssetManager::Instance();
    MissionTargetHelper::Instance();
    MissionConditionHelper::Instance();
    Create(_collections);
    Create(_customerSupport);
    Create(_featuresToggle);
    Create(_daraver);
    // Here rather than in Initialize: a refused session comes with the first request of the start, before the profile
    // is loaded, and a deletion that it ends would otherwise go unseen, leaving the deleted account's waiting events to
    // be uploaded under the new one.
    _dataProtection->Initialize();
}

// The order is not that of creation: `_session` is first here, though it is made after
// `_calendars`. Some managers, such as `_profiles` and `_analytics`, have no step here, and
// `_dataProtection` has had its own in `CreateManagers`.
void AppManagers::Initialize() {
    _session->Initialize();
    _cities->Initialize();
    _missions->Initialize();
    // The helpers already exist since `CreateManagers`; only this part waits for the profile and
    // the game data.
    MissionTargetHelper::Instance().Setup();
    MissionConditionHelper::Instance().Setup();
    _scheduler->Initialize();
    _iap->Initialize();
    _adPlacements->Initialize();
    _topRun->Initialize();
    _auth->Initialize();
    _achievements->Initialize();
    _seasonHunt->Initialize();
    _wordHunt->Initialize();
    _characterHunt->Initialize();
    _challenges->Initialize();
    _leaderboards->Initialize();
    _shop->Initialize();
    _mailBox->Initialize();
    _calendars->Initialize();
    _quests->Initialize();
    _collections->Initialize();
    _boards->Initialize();
    _characters->Initialize();
    _scoreMultiplier->Initialize();
    _deviceNotifications->Initialize();
    _inGameNotifications->Initialize();
    _popups->Initialize();
    _promoCodes->Initialize();
    _crossPromotion->Initialize();
    _friends->Initialize();
    _customerSupport->Initialize();
}

// Only the managers that need a frame tick are listed, so one that is added gets none until it is
// put here.
void AppManagers::Update() {
    _profiles->Update();
    _scheduler->Update();
    _deviceNotifications->Update();
    _session->Update();
    // Delivers the finished loads, so `_inGameNotifications` runs after this frame's assets have
    // been reported.
    AssetManager::Instance().Update();
    _inGameNotifications->Update();
    // Called each frame; the expiry is left to the method to decide.
    _auth->TryToRefreshTokenIfExpired();
}

}  // namespace Brantel::Vovezur
