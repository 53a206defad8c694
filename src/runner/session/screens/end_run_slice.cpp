/*
 * Fills the end-of-run screen and steers the player out of it. OnPrepare picks the layout for a
 * plain, challenge or hurdle run, readies the count-up and then plays one feedback queue of
 * popups, rewards and the count. While that queue runs the input blocker is active, and it doubles
 * as the flag the button handlers test before they act. Leaving goes through the play path, which
 * may ask for a crew and wait for graphics, or through quit or travel, which the back button picks
 * from _quitBehavior. PrepareHide undoes the subscriptions and waits, so that no late callback
 * acts on a hidden screen.
 */
#include "runner/session/screens/end_run_slice.h"

#include <cmath>

#include "ads/screens/interstitials_control.h"
#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "identity/social/widgets/social_connection_widgets.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/challenges/screens/common/challenge_group_icon_widget.h"
#include "meta/challenges/screens/common/challenge_header_widget.h"
#include "meta/challenges/screens/popups/challenge_popup_state_info.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/select_crew_slice.h"
#include "meta/progress/leaderboards/screens/leaderboards_panel.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/progress/top_run/screens/top_run_panel.h"
#include "meta/rewards/reward_feedback_steps.h"
#include "meta/shop/promotions/screens/end_run_promotion_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/character_info.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/modes/mystery_hurdle_end_screens.h"
#include "runner/modes/mystery_hurdle_run_screens.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/ftue_popups/ftue_popup_item.h"
#include "runner/session/run_session_data.h"
#include "runner/session/screens/end_run_sequence.h"
#include "runner/session/screens/multiplier_feedback_steps.h"
#include "runner/session/screens/new_highscore_slice.h"
#include "ui/feedback/feedback_steps.h"
#include "ui/feedback/ui_feedback_queue.h"
#include "ui/menu/main_menu_view_info.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/popups/automatic/popup_collection.h"
#include "ui/popups/automatic/popup_data.h"
#include "ui/popups/automatic/popup_manager.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/widgets/text/ui_helper.h"

namespace Brantel::Vovezur {

namespace {

/// The run's challenge when it is one of its own, not the default one.
Shared<ChallengeInstanceData> OwnRunChallenge() {
    Shared<ChallengeInstanceData> challenge = ChallengeManager::RunChallenge();
    // Null covers both no challenge and the default one, so callers need only a null test to
    // choose the plain layout.
    return challenge && !challenge->Default ? challenge : nullptr;
}

// Accepts an unset reference, so optional parts can be switched without a test at each call.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Parts marked OptionalReference may be unset and have to be tested before use. The others are
// dereferenced without a test, so a view that lacks one of them breaks.
DESCRIBE(EndRunSlice) {
    FIELD(_endRunSequence);
    FIELD(_endRunInterstitial, OptionalReference());
    FIELD(_scoreGroup);
    FIELD(_hurdleScoreGroup, OptionalReference());
    FIELD(_hurdleScore, OptionalReference());
    FIELD(_hurdleDodgeCount, OptionalReference());
    FIELD(_coinGroup);
    FIELD(_homeButton);
    FIELD(_playButton);
    FIELD(_boostsButton);
    FIELD(_inputBlocker);
    FIELD(_menuCharacter, OptionalReference());
    FIELD(_characterEventActive);
    FIELD(_lowerBanner, OptionalReference());
    FIELD(_challengeHeader, OptionalReference());
    FIELD(_defaultTitle, OptionalReference());
    FIELD(_challengeGroupIcons, OptionalReference());
    FIELD(_visitCityHomeButton, OptionalReference());
    FIELD(_visitCityPlayButton, OptionalReference());
    FIELD(_visitCityExpiredButton, OptionalReference());
    FIELD(_travelTimeLeftText, OptionalReference());
    FIELD(_travelTimeExpiredText, OptionalReference());
    FIELD(_facebookWidget, OptionalReference());
    FIELD(_topRunTab, OptionalReference());
    FIELD(_leaderboardsTab, OptionalReference());
    FIELD(_groupLeaderboardRoot, OptionalReference());
    METHOD(PlayButton_OnClicked);
    METHOD(QuitButton_OnClicked);
    METHOD(BoosterButton_OnClicked);
    METHOD(HandleTryToTravel);
}

// The order matters at the end. SetupGameModeParts sets the score text, the target and
// _challengeName before the sequence is initialised and the queue reads them. The eligible popups
// are fetched before the queue starts, because OnFeedbackDone uses them. BuildFeedbackQueue comes
// last since it also executes the queue.
void EndRunSlice::OnPrepare() {
    TabbedSlice::OnPrepare();
    const ActiveMissionsSnapshot missions = AppManagers::Missions().GetStateSnapshot();
    // BuildFeedbackQueue offers the missions overlay only while the current set index still equals
    // this one.
    _missionsSnapshotSet = missions.CurrentMissionSet;
    _missionsSnapshotClaimable = MissionsManager::IsSetCompletedAndClaimable(missions.MissionEntries);
    // Dropping an earlier subscription first keeps a single handler when the screen is prepared
    // again without a PrepareHide in between.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] {
        // Looked up anew at each event instead of being captured, so the handler judges the
        // challenge as it stands when the data arrives. This covers a challenge that ends while
        // the screen is open.
        const Shared<ChallengeInstanceData> challenge = OwnRunChallenge();
        if (!challenge) return;
        if (!AppManagers::Challenges().IsRunning(*challenge)) {
            SetShown(_playButton, false);
            // Its twin too, which would otherwise start a run of a challenge that has ended.
            SetShown(_visitCityPlayButton, false);
        }
        // With no unclaimed reward left outside the ad ones, the progress bar has nothing more to
        // lead to here.
        if (!challenge->HasNonAdsUnclaimedReward()) _endRunSequence->HideProgressWidget();
    });
    SetupButtons();
    SetupGameModeParts();
    ShowCharacter();
    RefreshSocialWidget();
    _eligiblePopups = AppManagers::Popups().GetEligiblePopups(PopupPlacement::EndRun);
    SetupChallengeHeader();
    _endRunSequence->Init();
    BuildFeedbackQueue();
}

// Chooses between two layouts. The challenge one also needs _visitCityHomeButton, so a view
// without that button falls back to the plain layout and to quitting, even after a challenge run.
void EndRunSlice::SetupButtons() {
    // Everything starts hidden because the branches below mostly switch buttons on. A button left
    // from an earlier preparation would otherwise stay visible beside the new ones.
    for (const Ref<SceneObject>& button :
         {_homeButton, _playButton, _visitCityHomeButton, _visitCityPlayButton, _visitCityExpiredButton}) {
        SetShown(button, false);
    }
    if (OwnRunChallenge() && _visitCityHomeButton) {
        SetupChallengeButtons();
        return;
    }
    SetShown(_groupLeaderboardRoot, true);
    _homeButton->SetActive(true);
    _playButton->SetActive(true);
    _boostsButton->SetActive(true);
    _quitBehavior = QuitBehavior::Quit;
}

// Shows the home button plus at most one way to play. A running challenge in the FreeAccess state
// gets _playButton, and a running one with access granted in a state not listed below gets
// _visitCityPlayButton with the time left. One that is no longer running but still has access gets
// neither. Called only when OwnRunChallenge is not null and _visitCityHomeButton is set, so
// neither is tested again.
void EndRunSlice::SetupChallengeButtons() {
    const Shared<ChallengeInstanceData> challenge = OwnRunChallenge();
    ChallengeManager& challenges = AppManagers::Challenges();
    _boostsButton->SetActive(false);
    _visitCityHomeButton->SetActive(true);
    // With no way to the other tabs, the run's own result is the one shown.
    SetShown(_groupLeaderboardRoot, false);
    // Skipped when the first tab is already active, so it is not selected a second time.
    if (_activeIndex != 0) HandleTabSelected(0);
    _quitBehavior = QuitBehavior::Travel;
    const AccessState access = challenges.GetAccessState(challenge.Get());
    const bool running = challenges.IsRunning(*challenge);
    // Disabled and Gated keep the play button too, because PlayButton_OnClicked can answer those
    // two states with the challenge popup instead of a run. This test has to come before the
    // access check, or such a challenge could end up in the expired branch.
    if (running &&
        (access == AccessState::FreeAccess || access == AccessState::Disabled || access == AccessState::Gated)) {
        _playButton->SetActive(true);
    } else if (!challenges.IsAccessGranted(*challenge)) {
        // Whether the expired button shows is the content's choice; its text is ready.
        if (_travelTimeExpiredText) {
            _travelTimeExpiredText->SetText([] { return UIHelper::FormatTime(0, SimpleTimeFormat::DaysHoursMinutes); });
        }
    } else if (running) {
        if (_travelTimeLeftText) {
            // The label gets a function, not a finished string, so the time is worked out when the
            // label asks for it. The captured shared pointer keeps the challenge alive until then.
            _travelTimeLeftText->SetText([challenge] {
                const double seconds = AppManagers::Challenges().GetAccessToChallengeTimeLeft(challenge.Get());
                // Rounding up keeps a last fraction of a second from reading as zero: 0.3 becomes
                // 1 and 59.2 becomes 60.
                return UIHelper::FormatTime(std::ceil(seconds), SimpleTimeFormat::DaysHoursMinutes);
            });
        }
        SetShown(_visitCityPlayButton, true);
    }
}

void EndRunSlice::SetupChallengeHeader() {
    const Shared<ChallengeInstanceData> challenge = OwnRunChallenge();
    // The default title also stands in when there is a challenge but no header widget to name it,
    // so the screen is not left without a title that the view could show.
    SetShown(_defaultTitle, !challenge || !_challengeHeader);
    if (_challengeHeader) {
        _challengeHeader->GetObject().SetActive(challenge != nullptr);
        if (challenge) {
            _challengeHeader->Initialize(challenge);
            _challengeHeader->UpdateVisuals(true);
        }
    }
    if (_challengeGroupIcons) {
        _challengeGroupIcons->GetObject().SetActive(challenge != nullptr);
        if (challenge) _challengeGroupIcons->Init(challenge->ChallengeID, nullptr);
    }
}

// Switches the score area between the hurdle and the plain layout and points the count-up at the
// matching text. Both directions are written out in full, since the same screen may be prepared
// for a hurdle run and later for a plain one.
void EndRunSlice::SetupGameModeParts() {
    _challengeName.clear();
    // A best of a hurdle run is named after its mode on the high-score view.
    if (MysteryHurdleRunInfo::Current()) _challengeName = "ui.mystery_hurdle.title";
    // Both hurdle parts must be present. If one is missing, a hurdle run is shown in the plain
    // score and coin groups, though its high score is still named after the mode.
    const bool hurdles = MysteryHurdleRunInfo::Current() && _hurdleScoreGroup && _hurdleScore;
    _scoreGroup->SetActive(!hurdles);
    _coinGroup->SetActive(!hurdles);
    if (_hurdleScoreGroup) _hurdleScoreGroup->SetActive(hurdles);
    // Remembered once only. After a hurdle run ScoreText returns the hurdle label, and reading it
    // again would lose the plain one that has to be put back.
    if (!_defaultScoreText) _defaultScoreText = _endRunSequence->ScoreText();
    if (!hurdles) {
        _endRunSequence->SetScoreText(_defaultScoreText);
        // Back to the field's initial value, so the target of an earlier hurdle run does not carry
        // over.
        _endRunSequence->SetOverrideTargetScore(0);
        return;
    }
    _hurdleScore->Init();
    if (_hurdleDodgeCount) _hurdleDodgeCount->UpdateDodgedCount();
    // The count-up runs in the hurdle score, to the points before the multiplier when there is one.
    _endRunSequence->SetScoreText(_hurdleScore->ScoreText());
    _endRunSequence->SetOverrideTargetScore(_hurdleScore->ScoreBeforeMultiply());
}

void EndRunSlice::ShowCharacter() {
    if (!_menuCharacter) return;
    const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(AppManagers::Scenes().Current());
    // Hidden until the load callback shows it, so the player does not see a half-loaded or
    // previous character.
    _menuCharacter->SetVisible(false);
    _menuCharacter->SetUseUnlockOutfitIdles(true);
    _menuCharacter->EnableFallback = true;
    _menuCharacter->LoadAndShowCharacter(visuals.Character.Character, visuals.Character.Outfit, OutfitVisualMode::Idle,
                                         /*useOutfitAnimator=*/true,
                                         {this, [this] { _menuCharacter->SetVisible(true); }});
    const std::string selected = AppManagers::Characters().SelectedCharacter().Character;
    _menuCharacter->SetStarParticlesActive(
        _characterEventActive || AppManagers::ScoreMultiplier().GetCharacterTotalMultiplierValue(selected) > 0);
}

// Steps are added in the order the player meets them: high score, missions, rewards, interstitial,
// count-up, hurdle multiplier, first-time popups. Some conditions are used up while the queue is
// built, not when their step plays, so building it again for the same run does not repeat those
// steps.
void EndRunSlice::BuildFeedbackQueue() {
    // The old queue is emptied before it is replaced, so its remaining steps do not go on beside
    // the new ones.
    if (_feedbackQueue) _feedbackQueue->Clear();
    _feedbackQueue = MakeShared<UIFeedbackQueue>();
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    RunSessionData& session = runner.RunSessionData();
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    if (session.IsNewHighScore() && mode && (mode->LeaderboardsEnabled() || mode->HighScoreEnabled())) {
        // Clears the mark as soon as the step is planned, so that preparing the screen again does
        // not announce the same record twice.
        session.ResetNewHighScore();
        auto info = MakeShared<NewHighScoreStateInfo>();
        info->ChallengeName = _challengeName;
        const Shared<NavigationContext> context = NavigationContext::Build(ViewConfigIds::UiNewHighScoreView, info);
        _feedbackQueue->Enqueue(
            MakeShared<ShowViewWithCallbackUIFeedback>(MakeShared<StateInfoWithCallbacks>(), context));
    }
    MissionsManager& missionsManager = AppManagers::Missions();
    // Both must hold: the set was complete when the snapshot was taken, and it is still the
    // current one. If the set has moved on, its reward is no longer the one to offer.
    if (_missionsSnapshotClaimable && missionsManager.CurrentMissionSetIndex() == _missionsSnapshotSet) {
        _feedbackQueue->Enqueue(MakeShared<ShowViewWithCallbackUIFeedback>(MakeShared<StateInfoWithCallbacks>(),
                                                                           ViewConfigIds::UiMissionsOverlayView));
        // The overlay moves the set on; its gain flies once the overlay has gone. A step waiting for a top bar that
        // this screen does not show would hold its queue, and so the screen, for ever: then the gain waits for the
        // next top bar that shows the multiplier.
        const SliceManager& slices = NavigationManager::Instance().GetSliceManager();
        // The last sets bring no further gain. With a maximum of 30, set indices up to 28 add one
        // to the multiplier, while index 29 and above show the overlay alone.
        if (_missionsSnapshotSet < AppManagers::ScoreMultiplier().MaxMissionMultiplier() - 1) {
            if (slices.TopBar() && slices.IsTopBarShowing()) {
                _feedbackQueue->Enqueue(
                    MakeShared<FlyingScoreMultiplierUIFeedback>(ScoreMultiplierType::PermanentMissionSetMultiplier, 1));
            } else {
                AppManagers::ScoreMultiplier().AddOrSetGainedMultiplier(
                    1, ScoreMultiplierType::PermanentMissionSetMultiplier);
            }
        }
    }
    _feedbackQueue->Enqueue(MakeShared<ShowRewardViewsUIFeedback>());
    if (_endRunInterstitial) _feedbackQueue->Enqueue(MakeShared<InterstitialUIFeedback>(_endRunInterstitial));
    if (!runner.HasSeenEndScreen()) {
        // Marked when the step is queued, not when the count ends. If the screen is hidden before
        // the count has played, the next preparation goes straight to the final numbers.
        runner.SetHasSeenEndScreen(true);
        _feedbackQueue->Enqueue(MakeShared<EndRunSequenceUIFeedback>(_endRunSequence));
    } else {
        _endRunSequence->SkipToEnd();
    }
    // An active hurdle group implies that _hurdleScore is set, because SetupGameModeParts
    // activates it only when both exist. A multiplier of 1 would not change the score, so the step
    // starts at 2.
    if (_hurdleScoreGroup && _hurdleScoreGroup->IsActiveSelf() && _hurdleScore->Multiplier() >= 2) {
        // The tween is built when the step asks for it, not now, because the count-up before it
        // must first have brought the score to its value before the multiplier. An empty sequence
        // is returned if the score widget is gone by then.
        _feedbackQueue->Enqueue(MakeShared<EventMultiplierUIFeedback>(
            [score = _hurdleScore] { return score ? score->GetMultiplierTweenSequence() : TweenSequence(); }));
    }
    // The first-time popups that are due come after the run's own moments. This screen is the menu's first view after
    // every run, and a player who plays again from it would otherwise never be shown one.
    for (const Shared<FTUEPopupItem>& item : EndRunFTUEPopupItems()) {
        _feedbackQueue->Enqueue(MakeShared<ShowFTUEItemUIFeedback>(MakeShared<StateInfoWithCallbacks>(), item));
    }
    // The blocker goes up and the handler is added before Execute. If the steps all finished
    // inside that call, a blocker raised afterwards would stay up with nothing left to lower it.
    _inputBlocker->SetActive(true);
    _feedbackQueue->OnDone.Add(this, &EndRunSlice::OnFeedbackDone);
    _feedbackQueue->Execute();
}

void EndRunSlice::OnFeedbackDone() {
    // Asked for while input is still blocked, so a tap cannot start a run or leave the screen
    // before the popup has had its turn.
    if (_eligiblePopups) _eligiblePopups->TryOpenFirstOfPlacement(PopupPlacement::EndRun);
    _inputBlocker->SetActive(false);
}

bool EndRunSlice::IsShowingFeedback() const {
    return _inputBlocker && _inputBlocker->IsActiveSelf();
}

void EndRunSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    if (_lowerBanner) _lowerBanner->Refresh();
    RefreshSocialWidget();
    if (_topRunTab) {
        _topRunTab->RefreshFacebookWidget();
        _topRunTab->UpdateWhenEnabled();
    }
    if (_leaderboardsTab) {
        _leaderboardsTab->RefreshFacebookWidget();
        _leaderboardsTab->UpdateWhenEnabled();
    }
    // After the count has completed once, a refresh writes the final numbers again and lifts the
    // blocker directly, without waiting for the queue's OnDone.
    if (_endRunSequence->HasCompletedOnce()) {
        _endRunSequence->SkipToEnd();
        _inputBlocker->SetActive(false);
    }
}

void EndRunSlice::RefreshSocialWidget() {
    if (!_facebookWidget) return;
    _facebookWidget->RefreshState();
    // Only NotConnected shows the widget; any other status hides it, since there is no connection
    // to offer.
    _facebookWidget->GetObject().SetActive(_facebookWidget->ConnectionStatus() == SocialConnectionStatus::NotConnected);
}

// Uses the run's challenge even when it is the default one, unlike the layout code. Without
// requirements, or when HasRequiredItems is false, it goes straight to StartRun. Otherwise a
// claimed or closed challenge gets its popup, and the rest pass through the crew choice first.
void EndRunSlice::PlayButton_OnClicked() {
    if (IsShowingFeedback()) return;
    const Shared<ChallengeInstanceData> challenge = ChallengeManager::RunChallenge();
    // Has to run before HasRequiredItems and the required lists are read below, since it fills the
    // requirements.
    if (challenge && challenge->Requirements) challenge->Requirements->Populate();
    if (challenge && challenge->Requirements && challenge->Requirements->HasRequiredItems()) {
        // A challenge whose every tier is claimed has nothing left to run for; one whose access is switched off or
        // behind its gate is explained by its own popup.
        if (challenge->IsCompleteAndClaimed()) {
            auto completed = MakeShared<ChallengePopupStateInfo>();
            completed->ChallengeId = challenge->ChallengeID;
            completed->PreviousViewId = std::string(ViewConfigIds::UiEndRunView);
            NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChallengeCompletedPopupView, completed);
            return;
        }
        const AccessState access = AppManagers::Challenges().GetAccessState(challenge.Get());
        if (access == AccessState::Disabled || access == AccessState::Gated) {
            GameShortcut::Open(ShortcutLocation::ChallengePopup, challenge->ChallengeID);
            return;
        }
        // The crew must be chosen again: the one of this run may be resting now.
        auto crew = MakeShared<SelectCrewStateInfo>();
        // A missing list becomes an empty one, so the popup gets a list either way.
        crew->Characters = challenge->Requirements->GetRequiredCharacters().value_or(std::vector<std::string>());
        crew->Boards = challenge->Requirements->GetRequiredHoverboards().value_or(std::vector<std::string>());
        crew->ChallengeId = challenge->ChallengeID;
        crew->ChallengeRequirements = challenge->Requirements;
        crew->UIData = AppManagers::Challenges().GetChallengeUIData(challenge->ChallengeID);
        // The run starts from this callback, not from the tap. Closing the popup without a choice
        // leaves the player on this screen. The chosen visuals are not needed here, so the
        // argument is ignored.
        crew->HandleCrewSelected =
            Listener<Shared<PlayerVisualInfo>>(this, [this](Shared<PlayerVisualInfo>) { StartRun(); });
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSelectCrewPopupView, crew);
        return;
    }
    StartRun();
}

namespace {

// Null if any link of the chain is missing. StartRun then has nothing to wait for and begins at
// once.
Ref<CharacterGraphicsController> RunCharacterGraphics() {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    return character ? character->Graphics() : nullptr;
}

}  // namespace

void EndRunSlice::BeginRun() {
    // A challenge's next run starts from its city's menu.
    if (OwnRunChallenge()) {
        NavigationManager& navigation = NavigationManager::Instance();
        navigation.ClearAll();
        navigation.QueueNavigation(ViewConfigIds::UiMainMenuCityView);
        return;
    }
    // Without a challenge of its own this only announces the start; the navigation is left to the
    // event's listeners.
    EventProvider::State_PlayerStartedRun.DispatchEvent();
}

void EndRunSlice::StartRun() {
    // The next run waits for the courier's outfit, under the waiting overlay; a second tap changes nothing.
    const Ref<CharacterGraphicsController> graphics = RunCharacterGraphics();
    // Only a load in progress is waited for. Any other status goes straight on to BeginRun.
    if (graphics && graphics->LoadingStatus() == AssetLoadingStatus::Loading) {
        // The flag pairs one Show with one Hide. On a second tap exchange returns true, so the
        // overlay is not shown again.
        if (!std::exchange(_waitingForGraphics, true)) ThinkingOverlay::Show();
        // Replaces the handler of an earlier tap; with two of them the run would begin twice when
        // the load ends.
        graphics->OnLoadingDone.RemoveAll(this);
        // The result passed in is ignored, so the run begins even if the load did not succeed and
        // the player is not held under the overlay.
        graphics->OnLoadingDone.Add(this, [this, graphics](bool) {
            graphics->OnLoadingDone.RemoveAll(this);
            if (std::exchange(_waitingForGraphics, false)) ThinkingOverlay::Hide();
            BeginRun();
        });
        return;
    }
    BeginRun();
}

void EndRunSlice::QuitButton_OnClicked() {
    if (IsShowingFeedback()) return;
    AppManagers::Profiles().ExecuteRemoteSavePoint();
    // A scene loaded without its menu's choice would otherwise leave the player stuck on this screen.
    const Shared<MainMenuViewInfo> menu = AppManagers::Scenes().GetInfo<MainMenuViewInfo>();
    (menu ? menu : MainMenuViewInfo::AsDefault())->Load();
}

void EndRunSlice::BoosterButton_OnClicked() {
    if (IsShowingFeedback()) return;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiBoostsPopupView);
}

void EndRunSlice::HandleTryToTravel() {
    if (IsShowingFeedback()) return;
    SceneLoadingDefault::Load(nullptr, nullptr, ViewConfigIds::UiWorldTourView);
}

// Follows the exit that the current layout offers. Both handlers ignore the press while feedback
// plays, and true is returned even then, so the result does not tell whether the screen is being
// left.
bool EndRunSlice::TryCustomBackButtonHandling() {
    if (_quitBehavior == QuitBehavior::Travel) {
        HandleTryToTravel();
    } else if (_quitBehavior == QuitBehavior::Quit) {
        QuitButton_OnClicked();
    }
    return true;
}

// Counterpart of OnPrepare and StartRun: whatever could still call back into this screen is
// detached or stopped here.
void EndRunSlice::PrepareHide() {
    TabbedSlice::PrepareHide();
    if (_leaderboardsTab) _leaderboardsTab->ClearNotification();
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    if (_feedbackQueue) {
        // Removed before Clear, so that emptying the queue cannot reach OnFeedbackDone and open a
        // popup over a screen that is going away.
        _feedbackQueue->OnDone.RemoveAll(this);
        _feedbackQueue->Clear();
    }
    _endRunSequence->KillSequence();
    if (_menuCharacter) _menuCharacter->CleanLoadRequest();
    // Only when a start was pending: the overlay is taken down and the load handler removed.
    // Otherwise a load ending later would begin a run after the player had left.
    if (std::exchange(_waitingForGraphics, false)) {
        ThinkingOverlay::Hide();
        if (const Ref<CharacterGraphicsController> graphics = RunCharacterGraphics())
            graphics->OnLoadingDone.RemoveAll(this);
    }
}

}  // namespace Brantel::Vovezur
