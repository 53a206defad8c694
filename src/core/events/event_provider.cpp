/*
 * Creates the events of the bus and connects callers that hold only an EventId to them. Each
 * static field registers itself under its id while it is constructed; Find later looks the id up,
 * and a dynamic_cast tells whether the event carries a payload. A plain event is used directly,
 * while one with a payload keeps listeners that take none in a separate list and cannot be
 * dispatched without a value. The fields are built during static initialization, so a Try call
 * from another file's static initializer may find no event yet.
 */
#include "core/events/event_provider.h"

#include "libs/core/logging/log.h"
#include "platform/base/errors.h"
#include "platform/base/type.h"

namespace Brantel {
namespace {

// The logger is built on the first call, so it does not depend on the order in which files
// initialize their statics.
const Log& Logger() {
    static const Log logger(LogChannels::Engine("EventProvider", LogLevel::Warning));
    return logger;
}

// The format receives the id's name as {0} and the event's type as {1}. Applied to a reference to
// a polymorphic class, typeid yields the dynamic type, so for Gained_Coins the text names
// VovezurDataEvent<int> and not BaseEvent.
void WarnMismatch(std::string_view format, const BaseEvent& event) {
    Logger().WarningFormat(format, EnumName(event.Id()), FullTypeName(typeid(event)));
}

}  // namespace

// An unknown id is ignored without a warning: a dynamic_cast of null gives null, so both branches
// are skipped.
void EventProvider::TryAddListener(EventId id, const VovezurDelegate& listener) {
    BaseEvent* event = Find(id);
    if (auto* plain = dynamic_cast<VovezurEvent*>(event)) {
        plain->AddListener(listener);
    } else if (auto* withData = dynamic_cast<BaseDataEvent*>(event)) {
        // VovezurDataEvent adds a lambda in its own constructor, before other code can add a
        // listener, and that lambda runs this list. The listener therefore works in spite of the
        // warning, but never sees the payload.
        withData->_dataLessListeners.Add(listener);
        WarnMismatch("Invalid data type for event [{0}]. Expected  {1} - Adding to Wrapper", *event);
    }
}

// Has to choose between the two lists exactly as TryAddListener does. If only one of them changed,
// a listener would be looked for in the wrong list and go on running after its removal.
void EventProvider::TryRemoveListener(EventId id, const VovezurDelegate& listener) {
    BaseEvent* event = Find(id);
    if (auto* plain = dynamic_cast<VovezurEvent*>(event)) {
        plain->RemoveListener(listener);
    } else if (auto* withData = dynamic_cast<BaseDataEvent*>(event)) {
        withData->_dataLessListeners.Remove(listener);
        WarnMismatch("Invalid data type for event [{0}]. Expected  {1} - Removing from Wrapper", *event);
    }
}

// Only an event without a payload can fire here. For Gained_Coins, say, there is no int to hand
// over, so even the listeners in its _dataLessListeners stay uncalled and a warning is logged.
void EventProvider::TryDispatchEvent(EventId id) {
    BaseEvent* event = Find(id);
    if (auto* plain = dynamic_cast<VovezurEvent*>(event)) {
        plain->DispatchEvent();
    } else if (event != nullptr) {
        WarnNothingDispatched(*event);
    }
}

// The Try operations look ids up here and not through BaseEvent::Find, so one test covers adding,
// removing and dispatching. Null makes the hidden event look like an id with no event, so callers
// get no warning either. Code that uses the field is not affected.
BaseEvent* EventProvider::Find(EventId id) {
    // Only the tutorial shows its hints; content cannot reach that event.
    return id == EventId::Tutorial_ShowHint ? nullptr : BaseEvent::Find(id);
}

// Gives the TryDispatchEvent template in the header a way to log, since WarnMismatch is visible
// only in this file.
void EventProvider::WarnNothingDispatched(const BaseEvent& event) {
    WarnMismatch("Invalid data type for event [{0}]. Expected  {1}. Nothing is dispatched", event);
}

// The first name is that of the payload alone, the second that of the whole event: a listener for
// float on Gained_Coins reports float as {0} and VovezurDataEvent<int> as {1}.
void EventProvider::WarnWrongPayload(const BaseEvent& event, const std::type_info& asked) {
    Logger().WarningFormat("Invalid data type. Got {0}, but expected {1}", FullTypeName(asked),
                           FullTypeName(typeid(event)));
}

// decltype copies the type from the header, so a definition cannot disagree with its declaration
// about the payload. DEFINE_EVENT(Gained_Coins) defines a VovezurDataEvent<int> and passes it
// EventId::Gained_Coins, whose constructor then enters the event in the map.
#define DEFINE_EVENT(name) decltype(EventProvider::name) EventProvider::name(EventId::name)

// A field declared in the header but left out of this list fails at link time once something uses
// it.
DEFINE_EVENT(Pickups_CharacterLetter);
DEFINE_EVENT(Pickups_Coin);
DEFINE_EVENT(Pickups_Key);
DEFINE_EVENT(Pickups_Letter);
DEFINE_EVENT(Pickups_MysteryBox);
DEFINE_EVENT(Pickups_SuperMysteryBox);
DEFINE_EVENT(Pickups_MysteryPowerup);
DEFINE_EVENT(Pickups_SeasonToken);
DEFINE_EVENT(Pickups_Jetpack);
DEFINE_EVENT(Pickups_Magnet);
DEFINE_EVENT(Pickups_DoubleScore);
DEFINE_EVENT(Pickups_SuperSneakers);
DEFINE_EVENT(Pickups_PogoStick);
DEFINE_EVENT(Gained_MysteryPowerup);
DEFINE_EVENT(Gained_Coins);
DEFINE_EVENT(Gained_Keys);
DEFINE_EVENT(Gained_SeasonTokens);
DEFINE_EVENT(Pickups_TimeBooster);

DEFINE_EVENT(Game_SpeedChanged);
DEFINE_EVENT(Game_CharacterAutoRevive);
DEFINE_EVENT(Game_CharacterCaught);
DEFINE_EVENT(Game_CharacterHit);
DEFINE_EVENT(Game_CharacterHitByMovingTrain);
DEFINE_EVENT(Game_CharacterStumbled);
DEFINE_EVENT(Game_CharacterStumbledTwice);
DEFINE_EVENT(Game_CharacterEnterTunnel);
DEFINE_EVENT(Game_CharacterExitTunnel);
DEFINE_EVENT(Game_StateBoxOpened);
DEFINE_EVENT(Game_StateRewardMultiplied);
DEFINE_EVENT(Game_ChaserVisible);
DEFINE_EVENT(Game_ChaserInvisible);
DEFINE_EVENT(Game_ReviveAreaCleared);

DEFINE_EVENT(Route_BlockerPassed);
DEFINE_EVENT(Route_LandingScheduled);
DEFINE_EVENT(Route_LandingPlaced);
DEFINE_EVENT(Route_Section_Transition);
DEFINE_EVENT(Route_Hurdle_Scored);
DEFINE_EVENT(Route_Malfunctioning_Hurdle_Passed);

DEFINE_EVENT(Powerup_StateChanged);
DEFINE_EVENT(Powerup_ScoreBoosterActivated);
DEFINE_EVENT(Powerup_ScoreBoosterAdded);
DEFINE_EVENT(Powerup_ScoreBoosterMaxed);
DEFINE_EVENT(Powerup_HeadstartActivated);
DEFINE_EVENT(Powerup_HeadstartEngaged);
DEFINE_EVENT(Powerup_HeadstartIncreased);
DEFINE_EVENT(Powerup_HeadstartEnded);
DEFINE_EVENT(Powerup_GenericExpired);
DEFINE_EVENT(Powerup_PogoStickDisabled);
DEFINE_EVENT(Powerup_InputDoubleTab);
DEFINE_EVENT(Powerup_ActivateHoverboard);
DEFINE_EVENT(Powerup_Restarted);
DEFINE_EVENT(Powerup_ActivateSpeedBoost);

DEFINE_EVENT(Motor_Landed);
DEFINE_EVENT(Motor_JumpStarted);
DEFINE_EVENT(Motor_RollStarted);
DEFINE_EVENT(Motor_RollFinished);
DEFINE_EVENT(Motor_FallStarted);
DEFINE_EVENT(Motor_LaneChangeStarted);
DEFINE_EVENT(Motor_LaneChangeFinished);
DEFINE_EVENT(Motor_DiveStarted);
DEFINE_EVENT(Motor_TeleportingStarted);
DEFINE_EVENT(Motor_TeleportingFinished);
DEFINE_EVENT(Motor_FlightStarted);
DEFINE_EVENT(Motor_FlightFinished);
DEFINE_EVENT(Motor_ImpactFrontalLaneChange);
DEFINE_EVENT(Motor_ImpactFrontal);
DEFINE_EVENT(Motor_ImpactLower);
DEFINE_EVENT(Motor_ImpactUpper);
DEFINE_EVENT(Motor_ImpactSide);
DEFINE_EVENT(Motor_Stumble);
DEFINE_EVENT(Motor_StumbleRecovered);
DEFINE_EVENT(Motor_StumbleReset);
DEFINE_EVENT(Motor_Killed);
DEFINE_EVENT(Motor_AutoRevive);
DEFINE_EVENT(Motor_FallFinished);
DEFINE_EVENT(Motor_TouchedDangerousSurface);
DEFINE_EVENT(Motor_StumbleGroupExpired);

DEFINE_EVENT(Tutorial_ArrowUp);
DEFINE_EVENT(Tutorial_ArrowDown);
DEFINE_EVENT(Tutorial_ArrowLeft);
DEFINE_EVENT(Tutorial_ArrowRight);
DEFINE_EVENT(Tutorial_ShowStepUI);
DEFINE_EVENT(Tutorial_HideStepUI);
DEFINE_EVENT(Tutorial_ShowHint);
DEFINE_EVENT(Tutorial_EndHoverboardArea);
DEFINE_EVENT(Tutorial_ReviveStarted);
DEFINE_EVENT(Tutorial_ReviveCompleted);
DEFINE_EVENT(Tutorial_ShowFadeText);
DEFINE_EVENT(Tutorial_Photo_Characters);
DEFINE_EVENT(Tutorial_Photo_Backgrounds);
DEFINE_EVENT(Tutorial_Try_AR);

DEFINE_EVENT(BootstrapCompleted);
DEFINE_EVENT(MilestoneCompleted);
DEFINE_EVENT(RunStarted);
DEFINE_EVENT(RunEnded);
DEFINE_EVENT(GlobalHoverboardStateChanged);
DEFINE_EVENT(ScoringShowUpdated);
DEFINE_EVENT(RevivedWithKeys);
DEFINE_EVENT(ReviveChoiceMade);
DEFINE_EVENT(UniqueHoverboardStateChanged);
DEFINE_EVENT(AdPlayedRV);
DEFINE_EVENT(AdPlayedInterstitial);

DEFINE_EVENT(State_PlayerStartedRun);
DEFINE_EVENT(State_GameStartedRun);
DEFINE_EVENT(State_CharacterDied);
DEFINE_EVENT(State_PlayerStartedRevive);
DEFINE_EVENT(State_PlayerStartedReviveAd);
DEFINE_EVENT(State_GameReviveAdWatchSuccess);
DEFINE_EVENT(State_GameModeIntroductionOver);
DEFINE_EVENT(State_GameCountdownStarted);
DEFINE_EVENT(State_PlayerRevived);
DEFINE_EVENT(State_GameUnpaused);
DEFINE_EVENT(State_PlayerPausedRun);
DEFINE_EVENT(State_PlayerUnpausedRun);
DEFINE_EVENT(State_GameEndedRun);
DEFINE_EVENT(State_PlayerQuitRun);
DEFINE_EVENT(State_PlayerMovedStart);
DEFINE_EVENT(State_PlayerMovedEnd);
DEFINE_EVENT(State_PlayerGetCurrencyPause);
DEFINE_EVENT(State_PlayerGetCurrencyUnpause);
DEFINE_EVENT(State_RunStatePlayEntered);
DEFINE_EVENT(State_RoutePrepareStarted);
// Written out because the field's name differs from its id, and DEFINE_EVENT can use only one name
// for both.
decltype(EventProvider::OnStateMachineInitialized) EventProvider::OnStateMachineInitialized(
    EventId::State_StateMachineInitialized);
DEFINE_EVENT(State_TLR_TimeRanOut);
DEFINE_EVENT(State_TLR_LimboDone);
DEFINE_EVENT(State_TLR_RunEndedDueToTime);

DEFINE_EVENT(Ui_ShowHint);
DEFINE_EVENT(Ui_HideHints);
// Also written out: lookups by id go through Ui_PopMultiplier, while code names the field
// Pop_Multiplier.
decltype(EventProvider::Pop_Multiplier) EventProvider::Pop_Multiplier(EventId::Ui_PopMultiplier);
DEFINE_EVENT(Ui_DropdownAllowed);
DEFINE_EVENT(Ui_AchievementComplete);
DEFINE_EVENT(Ui_DropdownShown);
DEFINE_EVENT(Ui_MainMenuShown);
DEFINE_EVENT(Ui_UpdateThinkingOverlay);
DEFINE_EVENT(Ui_UserWarning);
DEFINE_EVENT(Ui_OpenBoosterWindow);
DEFINE_EVENT(Ui_ChannelTabNavigation);
DEFINE_EVENT(Ui_TrackClicks);
DEFINE_EVENT(Ui_GameModeIntrudctionOver);

DEFINE_EVENT(Audio_KeysObtained);
DEFINE_EVENT(Audio_ClosingUi);
DEFINE_EVENT(Audio_SpendingCoins);
DEFINE_EVENT(Audio_MysteryBoxOpen);
DEFINE_EVENT(Audio_Pling);
DEFINE_EVENT(Audio_GuiTab);
DEFINE_EVENT(Audio_GuiClosePopup);
DEFINE_EVENT(Audio_NewHighScore);
DEFINE_EVENT(Audio_NormalDropdown);
DEFINE_EVENT(Audio_SpecialDropdown);
DEFINE_EVENT(Audio_UnlockTier);
DEFINE_EVENT(Audio_GuiCash);
DEFINE_EVENT(Audio_CoinPickUp);
DEFINE_EVENT(Audio_CoinCountup);
DEFINE_EVENT(Audio_KeyCountup);
DEFINE_EVENT(Audio_StopAll);
DEFINE_EVENT(Audio_StopCoinCountup);
DEFINE_EVENT(Audio_StopKeyCountup);
DEFINE_EVENT(Audio_SprayCan_Spray);
DEFINE_EVENT(Audio_Revive);
DEFINE_EVENT(Audio_BeforeReset);
DEFINE_EVENT(Audio_AfterReset);
DEFINE_EVENT(Audio_MuffleMusic);

DEFINE_EVENT(PhotoMode_PhotoSaved);
DEFINE_EVENT(PhotoMode_PhotoShared);
DEFINE_EVENT(PhotoMode_PhotoDeleted);
DEFINE_EVENT(PhotoMode_VideoSaved);
DEFINE_EVENT(PhotoMode_VideoShared);
DEFINE_EVENT(PhotoMode_VideoDeleted);
DEFINE_EVENT(PhotoMode_ARPlacementTooClose);
DEFINE_EVENT(PhotoMode_NonAR_Started);
DEFINE_EVENT(PhotoMode_AR_Started);
DEFINE_EVENT(PhotoMode_AR_WarningAccepted);
DEFINE_EVENT(PhotoMode_AR_CameraPermissionGranted);
DEFINE_EVENT(PhotoMode_AR_SurfaceFound);
DEFINE_EVENT(PhotoMode_AR_NoSurfaceTimeExpired);
DEFINE_EVENT(PhotoMode_AR_SurfaceLost);
DEFINE_EVENT(PhotoMode_CharacterPlaced);
DEFINE_EVENT(PhotoMode_Rescan);
DEFINE_EVENT(PhotoMode_AR_ConsentGiven);

}  // namespace Brantel
