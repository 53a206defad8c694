/*
 * Hands the enumerators of EventId to the describe facility in one DESCRIBE_ENUM list. The code
 * that reports trouble on the bus turns an id into text with EnumName: WarnMismatch puts that text
 * into its warnings, and the BaseEvent reports on duplicate listeners and nested dispatches begin
 * with it. No event is made here. The events are the static fields of EventProvider, and each
 * passes its id to the BaseEvent constructor, which enters it in the map that Find reads. An id in
 * this list is therefore no proof that an event exists for it.
 */
#include "core/events/event_id.h"

#include "platform/base/describe.h"

namespace Brantel {

// These ids have no field in EventProvider: None, Game_StateEscapeInput, BootstrapItemStart,
// BootstrapItemEnd and those that begin with Audio_UNUSED_ or Debug_. Find returns null for them,
// so the Try operations do nothing and log nothing. DEFINE_EVENT uses one token for both field and
// id, so a spelling such as Ui_GameModeIntrudctionOver has to be identical here, in the enum and
// in EventProvider; changing it in one place stops the build. Two ids differ from their fields and
// are paired by hand: State_StateMachineInitialized with OnStateMachineInitialized, and
// Ui_PopMultiplier with Pop_Multiplier.
DESCRIBE_ENUM(
    EventId, None, Pickups_CharacterLetter, Pickups_Coin, Pickups_Key, Pickups_Letter, Pickups_MysteryBox,
    Pickups_SuperMysteryBox, Pickups_MysteryPowerup, Pickups_SeasonToken, Pickups_Jetpack, Pickups_Magnet,
    Pickups_DoubleScore, Pickups_SuperSneakers, Pickups_PogoStick, Gained_MysteryPowerup, Gained_Coins, Gained_Keys,
    Gained_SeasonTokens, Pickups_TimeBooster, Game_SpeedChanged, Game_CharacterAutoRevive, Game_CharacterCaught,
    Game_CharacterHit, Game_CharacterHitByMovingTrain, Game_CharacterStumbled, Game_CharacterStumbledTwice,
    Game_CharacterEnterTunnel, Game_CharacterExitTunnel, Game_StateBoxOpened, Game_StateEscapeInput,
    Game_StateRewardMultiplied, Game_ChaserVisible, Game_ChaserInvisible, Game_ReviveAreaCleared, Route_BlockerPassed,
    Route_LandingScheduled, Route_LandingPlaced, Route_Section_Transition, Route_Hurdle_Scored,
    Route_Malfunctioning_Hurdle_Passed, Powerup_StateChanged, Powerup_ScoreBoosterActivated, Powerup_ScoreBoosterAdded,
    Powerup_ScoreBoosterMaxed, Powerup_HeadstartActivated, Powerup_HeadstartEngaged, Powerup_HeadstartIncreased,
    Powerup_HeadstartEnded, Powerup_GenericExpired, Powerup_PogoStickDisabled, Powerup_InputDoubleTab,
    Powerup_ActivateHoverboard, Powerup_Restarted, Powerup_ActivateSpeedBoost, Motor_Landed, Motor_JumpStarted,
    Motor_RollStarted, Motor_RollFinished, Motor_FallStarted, Motor_LaneChangeStarted, Motor_LaneChangeFinished,
    Motor_DiveStarted, Motor_TeleportingStarted, Motor_TeleportingFinished, Motor_FlightStarted, Motor_FlightFinished,
    Motor_ImpactFrontalLaneChange, Motor_ImpactFrontal, Motor_ImpactLower, Motor_ImpactUpper, Motor_ImpactSide,
    Motor_Stumble, Motor_StumbleRecovered, Motor_StumbleReset, Motor_Killed, Motor_AutoRevive, Motor_FallFinished,
    Motor_TouchedDangerousSurface, Motor_StumbleGroupExpired, Tutorial_ArrowUp, Tutorial_ArrowDown, Tutorial_ArrowLeft,
    Tutorial_ArrowRight, Tutorial_ShowStepUI, Tutorial_HideStepUI, Tutorial_ShowHint, Tutorial_EndHoverboardArea,
    Tutorial_ReviveStarted, Tutorial_ReviveCompleted, Tutorial_ShowFadeText, Tutorial_Photo_Characters,
    Tutorial_Photo_Backgrounds, Tutorial_Try_AR, BootstrapCompleted, MilestoneCompleted, RunStarted, RunEnded,
    GlobalHoverboardStateChanged, ScoringShowUpdated, RevivedWithKeys, ReviveChoiceMade, UniqueHoverboardStateChanged,
    BootstrapItemStart, BootstrapItemEnd, AdPlayedRV, AdPlayedInterstitial, State_PlayerStartedRun,
    State_GameStartedRun, State_CharacterDied, State_PlayerStartedRevive, State_PlayerStartedReviveAd,
    State_GameReviveAdWatchSuccess, State_GameModeIntroductionOver, State_GameCountdownStarted, State_PlayerRevived,
    State_GameUnpaused, State_PlayerPausedRun, State_PlayerUnpausedRun, State_GameEndedRun, State_PlayerQuitRun,
    State_PlayerMovedStart, State_PlayerMovedEnd, State_PlayerGetCurrencyPause, State_PlayerGetCurrencyUnpause,
    State_RunStatePlayEntered, State_RoutePrepareStarted, State_StateMachineInitialized, State_TLR_TimeRanOut,
    State_TLR_LimboDone, State_TLR_RunEndedDueToTime, Ui_ShowHint, Ui_HideHints, Ui_PopMultiplier, Ui_DropdownAllowed,
    Ui_AchievementComplete, Ui_DropdownShown, Ui_MainMenuShown, Ui_UpdateThinkingOverlay, Ui_UserWarning,
    Ui_OpenBoosterWindow, Ui_ChannelTabNavigation, Ui_TrackClicks, Ui_GameModeIntrudctionOver, Audio_UNUSED_01,
    Audio_KeysObtained, Audio_UNUSED_02, Audio_ClosingUi, Audio_SpendingCoins, Audio_UNUSED_03, Audio_UNUSED_04,
    Audio_UNUSED_06, Audio_UNUSED_07, Audio_UNUSED_08, Audio_UNUSED_09, Audio_UNUSED_10, Audio_MysteryBoxOpen,
    Audio_Pling, Audio_GuiTab, Audio_GuiClosePopup, Audio_NewHighScore, Audio_NormalDropdown, Audio_SpecialDropdown,
    Audio_UNUSED_11, Audio_UnlockTier, Audio_GuiCash, Audio_CoinPickUp, Audio_CoinCountup, Audio_KeyCountup,
    Audio_StopAll, Audio_StopCoinCountup, Audio_StopKeyCountup, Audio_SprayCan_Spray, Audio_Revive, Audio_BeforeReset,
    Audio_AfterReset, Audio_MuffleMusic, Debug_ReduceTLRTime, Debug_PauseTLR, Debug_EnableMysteryPower,
    Debug_TimeScale1, Debug_TimeScale2, Debug_TimeScale3, Debug_TimeScale4, Debug_TimeScale5, PhotoMode_PhotoSaved,
    PhotoMode_PhotoShared, PhotoMode_PhotoDeleted, PhotoMode_VideoSaved, PhotoMode_VideoShared, PhotoMode_VideoDeleted,
    PhotoMode_ARPlacementTooClose, PhotoMode_NonAR_Started, PhotoMode_AR_Started, PhotoMode_AR_WarningAccepted,
    PhotoMode_AR_CameraPermissionGranted, PhotoMode_AR_SurfaceFound, PhotoMode_AR_NoSurfaceTimeExpired,
    PhotoMode_AR_SurfaceLost, PhotoMode_CharacterPlaced, PhotoMode_Rescan, PhotoMode_AR_ConsentGiven);

}  // namespace Brantel
