/*
 * Declares the bus as a set of static fields and gives access to them by id as well. With a field,
 * the compiler checks the payload; with an id, the check moves to run time, where T has to equal
 * the event's payload type exactly. In a typed call the id goes through Find to a BaseEvent,
 * through a dynamic_cast to the concrete event, and from there into the same functions that users
 * of the field call, so duplicate listeners and nested dispatches are refused there too.
 */
#pragma once

#include <string>
#include <typeinfo>

#include "core/events/vovezur_event.h"
#include "platform/base/shared.h"

namespace Brantel {

// Used only as the argument of Ref in OnStateMachineInitialized, for which a declaration is
// enough.
class IStateMachine;

// The payloads belong to the features that raise them.
namespace Vovezur {
// An enum class declared without a base has int beneath it and already counts as a complete type.
// The full definition must keep int, as that of UiClickButtonType does, or the two declarations
// clash.
enum class FlightMode;
enum class PowerType;
enum class StumbleGroup;
enum class TutorialSteps;
enum class UiClickButtonType;
// These structs can stay incomplete here because the fields are only declared and events pass
// payloads by const reference. A caller of the typed TryAddListener or TryRemoveListener with such
// a struct as T needs its full definition, since the typeid(T) in FindForListener does not accept
// an incomplete class.
struct Achievement;
struct BoxOpenedEventData;
struct CollisionEventData;
struct DeathCause;
struct DifficultyValueUpdate;
struct HoverboardStateChangedEvent;
struct JumpEventData;
struct Milestone;
struct PowerupStateData;
struct ReviveChoiceEventInfo;
struct RouteLandingInfo;
struct RunHint;
struct TabNavigation;
struct UserWarning;
}  // namespace Vovezur

/// Every event of the game's bus. Code that knows its event uses the field; code that has only an id from content
/// uses the `Try` operations, which ignore an id with no event and warn of a payload that does not match.
class EventProvider {
public:
    /// On an event with a payload, the listener runs ahead of those that take it.
    static void TryAddListener(EventId id, const VovezurDelegate& listener);
    // On an event with a payload, searches only the list of listeners that take none, where the
    // matching TryAddListener put them.
    static void TryRemoveListener(EventId id, const VovezurDelegate& listener);
    // Fires only an event without a payload. On one that has a payload it runs nobody, not even
    // the listeners that take none.
    static void TryDispatchEvent(EventId id);

    // T is deduced from the listener, so the argument must already be a VovezurDataDelegate<T>; a
    // bare lambda gives nothing to deduce from. With a wrong T the listener is not kept at all,
    // whereas one that takes no payload is still accepted by an event that has one.
    template <class T>
    static void TryAddListener(EventId id, const VovezurDataDelegate<T>& listener) {
        if (auto* event = FindForListener<T>(id)) event->AddListener(listener);
    }

    // T must be the type with which the listener was added. A lambda listener equals only its own
    // copies, so keep the delegate that was added and pass it here; one built afresh removes
    // nothing.
    template <class T>
    static void TryRemoveListener(EventId id, const VovezurDataDelegate<T>& listener) {
        if (auto* event = FindForListener<T>(id)) event->RemoveListener(listener);
    }

    // T comes from the argument, with no conversion to the event's payload type. For
    // Audio_CoinCountup, 1.0f gives float and is dispatched, while 1.0 gives double, fails the
    // cast and ends in a warning. Name T to force a conversion, as in TryDispatchEvent<float>(id,
    // 1.0).
    template <class T>
    static void TryDispatchEvent(EventId id, const T& data) {
        BaseEvent* event = Find(id);
        if (auto* typed = dynamic_cast<VovezurDataEvent<T>*>(event)) {
            // The first listener to run is the one that the event's constructor added, which calls
            // those that take no payload; the others then receive data.
            typed->DispatchEvent(data);
        } else if (event != nullptr) {
            // Reached for a plain event as well as for one with another payload type. Null, from
            // an id with no event, is skipped.
            WarnNothingDispatched(*event);
        }
    }

    // The type given here alone decides an event's payload, since the definition copies it. A new
    // event needs an enumerator in EventId, its name in the list in event_id.cpp, a field here and
    // a definition in event_provider.cpp.
    static VovezurEvent Pickups_CharacterLetter;
    static VovezurEvent Pickups_Coin;
    static VovezurEvent Pickups_Key;
    static VovezurEvent Pickups_Letter;
    static VovezurEvent Pickups_MysteryBox;
    static VovezurEvent Pickups_SuperMysteryBox;
    static VovezurEvent Pickups_MysteryPowerup;
    static VovezurEvent Pickups_SeasonToken;
    static VovezurEvent Pickups_Jetpack;
    static VovezurEvent Pickups_Magnet;
    static VovezurEvent Pickups_DoubleScore;
    static VovezurEvent Pickups_SuperSneakers;
    static VovezurEvent Pickups_PogoStick;
    // By id, only a PowerType matches. An int does not, although one lies beneath the enum,
    // because the two make different event types.
    static VovezurDataEvent<Vovezur::PowerType> Gained_MysteryPowerup;
    static VovezurDataEvent<int> Gained_Coins;
    static VovezurDataEvent<int> Gained_Keys;
    static VovezurDataEvent<int> Gained_SeasonTokens;
    static VovezurEvent Pickups_TimeBooster;

    static VovezurEvent Game_SpeedChanged;
    static VovezurEvent Game_CharacterAutoRevive;
    static VovezurEvent Game_CharacterCaught;
    static VovezurEvent Game_CharacterHit;
    static VovezurEvent Game_CharacterHitByMovingTrain;
    static VovezurEvent Game_CharacterStumbled;
    static VovezurEvent Game_CharacterStumbledTwice;
    static VovezurEvent Game_CharacterEnterTunnel;
    static VovezurEvent Game_CharacterExitTunnel;
    static VovezurDataEvent<Vovezur::BoxOpenedEventData> Game_StateBoxOpened;
    static VovezurEvent Game_StateRewardMultiplied;
    static VovezurEvent Game_ChaserVisible;
    static VovezurEvent Game_ChaserInvisible;
    static VovezurEvent Game_ReviveAreaCleared;

    static VovezurEvent Route_BlockerPassed;
    // Scheduled and placed landings carry the same type, so the payload check cannot notice that
    // the wrong one of the two ids was used.
    static VovezurDataEvent<Vovezur::RouteLandingInfo> Route_LandingScheduled;
    static VovezurDataEvent<Vovezur::RouteLandingInfo> Route_LandingPlaced;
    static VovezurDataEvent<Vovezur::DifficultyValueUpdate> Route_Section_Transition;
    static VovezurDataEvent<int> Route_Hurdle_Scored;
    static VovezurDataEvent<int> Route_Malfunctioning_Hurdle_Passed;

    static VovezurDataEvent<Vovezur::PowerupStateData> Powerup_StateChanged;
    static VovezurEvent Powerup_ScoreBoosterActivated;
    static VovezurEvent Powerup_ScoreBoosterAdded;
    static VovezurEvent Powerup_ScoreBoosterMaxed;
    static VovezurEvent Powerup_HeadstartActivated;
    static VovezurEvent Powerup_HeadstartEngaged;
    static VovezurEvent Powerup_HeadstartIncreased;
    static VovezurEvent Powerup_HeadstartEnded;
    static VovezurEvent Powerup_GenericExpired;
    static VovezurEvent Powerup_PogoStickDisabled;
    static VovezurEvent Powerup_InputDoubleTab;
    static VovezurEvent Powerup_ActivateHoverboard;
    static VovezurDataEvent<Vovezur::PowerupStateData> Powerup_Restarted;
    static VovezurDataEvent<int> Powerup_ActivateSpeedBoost;

    static VovezurEvent Motor_Landed;
    static VovezurDataEvent<Vovezur::JumpEventData> Motor_JumpStarted;
    static VovezurEvent Motor_RollStarted;
    static VovezurEvent Motor_RollFinished;
    static VovezurEvent Motor_FallStarted;
    static VovezurDataEvent<int> Motor_LaneChangeStarted;
    static VovezurEvent Motor_LaneChangeFinished;
    static VovezurEvent Motor_DiveStarted;
    static VovezurEvent Motor_TeleportingStarted;
    static VovezurEvent Motor_TeleportingFinished;
    static VovezurDataEvent<Vovezur::FlightMode> Motor_FlightStarted;
    static VovezurDataEvent<Vovezur::FlightMode> Motor_FlightFinished;
    static VovezurDataEvent<Vovezur::CollisionEventData> Motor_ImpactFrontalLaneChange;
    static VovezurDataEvent<Vovezur::CollisionEventData> Motor_ImpactFrontal;
    static VovezurDataEvent<Vovezur::CollisionEventData> Motor_ImpactLower;
    static VovezurDataEvent<Vovezur::CollisionEventData> Motor_ImpactUpper;
    static VovezurDataEvent<Vovezur::CollisionEventData> Motor_ImpactSide;
    // The payload is the Shared handle, so a typed call by id needs Shared<Vovezur::DeathCause> as
    // T; DeathCause itself does not match. The same holds for the other Shared payloads below.
    static VovezurDataEvent<Shared<Vovezur::DeathCause>> Motor_Stumble;
    static VovezurEvent Motor_StumbleRecovered;
    static VovezurEvent Motor_StumbleReset;
    static VovezurDataEvent<Shared<Vovezur::DeathCause>> Motor_Killed;
    static VovezurDataEvent<Shared<Vovezur::DeathCause>> Motor_AutoRevive;
    static VovezurEvent Motor_FallFinished;
    static VovezurEvent Motor_TouchedDangerousSurface;
    static VovezurDataEvent<Vovezur::StumbleGroup> Motor_StumbleGroupExpired;

    static VovezurEvent Tutorial_ArrowUp;
    static VovezurEvent Tutorial_ArrowDown;
    static VovezurEvent Tutorial_ArrowLeft;
    static VovezurEvent Tutorial_ArrowRight;
    static VovezurDataEvent<Vovezur::TutorialSteps> Tutorial_ShowStepUI;
    static VovezurDataEvent<Vovezur::TutorialSteps> Tutorial_HideStepUI;
    // Reachable through this field alone, because Find hides its id. Ui_ShowHint has the same
    // payload type and is not hidden.
    static VovezurDataEvent<Shared<Vovezur::RunHint>> Tutorial_ShowHint;
    static VovezurEvent Tutorial_EndHoverboardArea;
    static VovezurEvent Tutorial_ReviveStarted;
    static VovezurEvent Tutorial_ReviveCompleted;
    // Through the field, a string literal converts to std::string. By id it does not: "Go" gives T
    // as char[3], which is not this event's type, so pass a std::string there.
    static VovezurDataEvent<std::string> Tutorial_ShowFadeText;
    static VovezurEvent Tutorial_Photo_Characters;
    static VovezurEvent Tutorial_Photo_Backgrounds;
    static VovezurEvent Tutorial_Try_AR;

    static VovezurEvent BootstrapCompleted;
    static VovezurDataEvent<Shared<Vovezur::Milestone>> MilestoneCompleted;
    static VovezurEvent RunStarted;
    static VovezurEvent RunEnded;
    static VovezurDataEvent<bool> GlobalHoverboardStateChanged;
    static VovezurDataEvent<bool> ScoringShowUpdated;
    static VovezurDataEvent<int> RevivedWithKeys;
    static VovezurDataEvent<Vovezur::ReviveChoiceEventInfo> ReviveChoiceMade;
    static VovezurDataEvent<Vovezur::HoverboardStateChangedEvent> UniqueHoverboardStateChanged;
    static VovezurEvent AdPlayedRV;
    static VovezurEvent AdPlayedInterstitial;

    static VovezurEvent State_PlayerStartedRun;
    static VovezurEvent State_GameStartedRun;
    static VovezurEvent State_CharacterDied;
    static VovezurEvent State_PlayerStartedRevive;
    static VovezurEvent State_PlayerStartedReviveAd;
    static VovezurEvent State_GameReviveAdWatchSuccess;
    static VovezurEvent State_GameModeIntroductionOver;
    static VovezurEvent State_GameCountdownStarted;
    static VovezurEvent State_PlayerRevived;
    static VovezurEvent State_GameUnpaused;
    static VovezurEvent State_PlayerPausedRun;
    static VovezurEvent State_PlayerUnpausedRun;
    static VovezurEvent State_GameEndedRun;
    static VovezurEvent State_PlayerQuitRun;
    static VovezurEvent State_PlayerMovedStart;
    static VovezurEvent State_PlayerMovedEnd;
    static VovezurEvent State_PlayerGetCurrencyPause;
    static VovezurEvent State_PlayerGetCurrencyUnpause;
    static VovezurEvent State_RunStatePlayEntered;
    static VovezurEvent State_RoutePrepareStarted;
    // Registered as EventId::State_StateMachineInitialized; a typed call by id takes
    // Ref<IStateMachine> as T.
    static VovezurDataEvent<Ref<IStateMachine>> OnStateMachineInitialized;
    static VovezurEvent State_TLR_TimeRanOut;
    static VovezurEvent State_TLR_LimboDone;
    static VovezurEvent State_TLR_RunEndedDueToTime;

    static VovezurDataEvent<Shared<Vovezur::RunHint>> Ui_ShowHint;
    static VovezurEvent Ui_HideHints;
    // Registered as EventId::Ui_PopMultiplier.
    static VovezurEvent Pop_Multiplier;
    static VovezurDataEvent<bool> Ui_DropdownAllowed;
    static VovezurDataEvent<Shared<Vovezur::Achievement>> Ui_AchievementComplete;
    static VovezurDataEvent<std::string> Ui_DropdownShown;
    static VovezurEvent Ui_MainMenuShown;
    static VovezurDataEvent<bool> Ui_UpdateThinkingOverlay;
    static VovezurDataEvent<Vovezur::UserWarning> Ui_UserWarning;
    static VovezurEvent Ui_OpenBoosterWindow;
    static VovezurDataEvent<Vovezur::TabNavigation> Ui_ChannelTabNavigation;
    static VovezurDataEvent<Vovezur::UiClickButtonType> Ui_TrackClicks;
    static VovezurEvent Ui_GameModeIntrudctionOver;

    static VovezurEvent Audio_KeysObtained;
    static VovezurEvent Audio_ClosingUi;
    static VovezurEvent Audio_SpendingCoins;
    static VovezurEvent Audio_MysteryBoxOpen;
    static VovezurEvent Audio_Pling;
    static VovezurEvent Audio_GuiTab;
    static VovezurEvent Audio_GuiClosePopup;
    static VovezurEvent Audio_NewHighScore;
    static VovezurEvent Audio_NormalDropdown;
    static VovezurEvent Audio_SpecialDropdown;
    static VovezurEvent Audio_UnlockTier;
    static VovezurEvent Audio_GuiCash;
    static VovezurDataEvent<bool> Audio_CoinPickUp;
    static VovezurDataEvent<float> Audio_CoinCountup;
    static VovezurDataEvent<float> Audio_KeyCountup;
    static VovezurEvent Audio_StopAll;
    static VovezurEvent Audio_StopCoinCountup;
    static VovezurEvent Audio_StopKeyCountup;
    static VovezurEvent Audio_SprayCan_Spray;
    static VovezurEvent Audio_Revive;
    static VovezurEvent Audio_BeforeReset;
    static VovezurEvent Audio_AfterReset;
    static VovezurDataEvent<bool> Audio_MuffleMusic;

    static VovezurEvent PhotoMode_PhotoSaved;
    static VovezurEvent PhotoMode_PhotoShared;
    static VovezurEvent PhotoMode_PhotoDeleted;
    static VovezurEvent PhotoMode_VideoSaved;
    static VovezurEvent PhotoMode_VideoShared;
    static VovezurEvent PhotoMode_VideoDeleted;
    static VovezurDataEvent<bool> PhotoMode_ARPlacementTooClose;
    static VovezurEvent PhotoMode_NonAR_Started;
    static VovezurEvent PhotoMode_AR_Started;
    static VovezurEvent PhotoMode_AR_WarningAccepted;
    static VovezurEvent PhotoMode_AR_CameraPermissionGranted;
    static VovezurEvent PhotoMode_AR_SurfaceFound;
    static VovezurEvent PhotoMode_AR_NoSurfaceTimeExpired;
    static VovezurEvent PhotoMode_AR_SurfaceLost;
    static VovezurEvent PhotoMode_CharacterPlaced;
    static VovezurEvent PhotoMode_Rescan;
    static VovezurEvent PhotoMode_AR_ConsentGiven;

private:
    // Returns null for an id with no event and for Tutorial_ShowHint, so the result must be tested
    // before use.
    static BaseEvent* Find(EventId id);
    // The two warnings are ordinary functions, so the templates here can log without this header
    // including the log.
    static void WarnNothingDispatched(const BaseEvent& event);
    static void WarnWrongPayload(const BaseEvent& event, const std::type_info& asked);

    // Null has two causes, and only this function tells them apart: no event for the id, which is
    // silent, or an event that is not a VovezurDataEvent<T>, which warns. Asking for float on
    // Gained_Coins takes the second path, and so does asking for a payload on a plain event such
    // as RunStarted.
    template <class T>
    static VovezurDataEvent<T>* FindForListener(EventId id) {
        BaseEvent* event = Find(id);
        auto* typed = dynamic_cast<VovezurDataEvent<T>*>(event);
        if (event != nullptr && typed == nullptr) WarnWrongPayload(*event, typeid(T));
        return typed;
    }
};

}  // namespace Brantel
