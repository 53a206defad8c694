/*
 * Runs the missions panel and the slices that host it. The panel draws a snapshot of the active
 * set, claims progress and moves the set on in the model, then queues feedback that leads from the
 * old snapshot to the new state. Much of the code therefore compares _missionsStateSnapshot, which
 * is old, with MissionsManager, which is current. Input is blocked while the queue runs, and
 * OnFeedbackStarted and OnFeedbackDone tell the hosting slice when it may close. A skip on a row
 * comes back through RefreshPanel, which repeats the cycle.
 */
#include "meta/progress/missions/screens/mission_status_overview.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/progress/missions/screens/mission_display_widget.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_feedback_steps.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/screens/multiplier_feedback_steps.h"
#include "ui/feedback/feedback_steps.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {
namespace {

/// The gain flies to the top bar's multiplier. Where no bar is in sight it would wait for one for ever, so the
/// multiplier then simply shows its new value when the bar comes back.
bool IsTopBarShowing() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    return navigation && navigation->GetSliceManager().TopBar() && navigation->GetSliceManager().IsTopBarShowing();
}

}  // namespace

// References marked optional are tested before use, so content may leave them out. The flags let
// one panel class serve screens that show different parts of the feedback.
DESCRIBE(MissionStatusOverview) {
    FIELD(_showInfoPopup);
    FIELD(_showFlyingMultiplier);
    FIELD(_showRewardFlow);
    FIELD(_showSetTransition);
    FIELD(_closeAfterRewardShown);
    FIELD(_id);
    FIELD(_headerText);
    FIELD(_currentMultiplierText);
    FIELD(_subTitleText, OptionalReference());
    FIELD(_scoreMultiplierIconRoot);
    FIELD(_bonusRewardWidget);
    FIELD(_missionDisplays);
    FIELD(_infoButton, OptionalReference());
    FIELD(_inputBlocker);
    FIELD(_closeButton, OptionalReference());
    FIELD(_continueTextRoot, OptionalReference());
    METHOD(HandleShowInfoPopup);
}

DESCRIBE(MissionSlice) {
    FIELD(_missionStatusOverview);
    FIELD(_achievementStatusOverview, OptionalReference());
}

DESCRIBE(InfoSlice) {}

DESCRIBE(BaseMissionsSlice) {
    FIELD(_missionsOverviewWidget);
    FIELD(_closeButton);
    FIELD(_continueTextRoot, OptionalReference());
    METHOD(HandleClose);
}

void MissionStatusOverview::OnCreated() {
    TabbedPanel::OnCreated();
    _feedbackQueue = MakeShared<UIFeedbackQueue>();
    _feedbackQueue->OnDone.Add(this, &MissionStatusOverview::HandleFeedbackDone);
    _inputBlocker->SetActive(false);
    // Read once and kept; UpdateHeader compares set numbers with this value.
    _maxMissionSet = AppManagers::ScoreMultiplier().MaxMissionMultiplier();
    if (_infoButton) _infoButton->OnClick.Add(this, &MissionStatusOverview::HandleShowInfoPopup);
}

// Draws at once, then claims a little later in DoShow. Stopping the earlier routine keeps two
// quick calls from claiming and queuing twice, and a queue that is already running is not started
// again.
void MissionStatusOverview::UpdatePanel() {
    Prepare();
    if (!_isFeedbackQueueExecuting) {
        _showRoutine.Stop();
        _showRoutine = StartRoutine(DoShow());
    }
}

void MissionStatusOverview::Prepare() {
    ActiveMissionsSnapshot snapshot = AppManagers::Missions().GetStateSnapshot();
    // A snapshot of an earlier set does not replace the one held: with set 4 held, one of set 3 is
    // dropped, while one of set 4 or 5 is taken.
    if (!_hasSnapshot || snapshot.CurrentMissionSet >= _missionsStateSnapshot.CurrentMissionSet) {
        _missionsStateSnapshot = std::move(snapshot);
        _hasSnapshot = true;
    }
    InitDisplay();
}

// Input is blocked during the two-frame wait, so no press can reach a row between the drawing in
// Prepare and the claim in Process. Process blocks it again when the feedback starts.
Routine MissionStatusOverview::DoShow() {
    _inputBlocker->SetActive(true);
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    _inputBlocker->SetActive(false);
    Process();
}

// The claim comes before the set update, and the snapshot is deliberately not taken again: the
// rows still hold the old claimed progress, which the feedback needs as its starting point.
void MissionStatusOverview::Process() {
    _isSetUpdated = false;
    _isProgressClaimed = AppManagers::Missions().TryClaimSetProgress(MissionCompletion::Objective,
                                                                     SharedFeaturePlacementType::MissionMenu);
    _isSetUpdated = AppManagers::Missions().TryUpdateMissionSet(_toDisplay);
    PrepareUIFeedback();
    ExecuteFeedback();
}

// Called by a row after a skip. Unlike UpdatePanel it takes a new snapshot and claims in the same
// call, without waiting for frames. It does nothing while feedback runs.
void MissionStatusOverview::RefreshPanel() {
    if (_isFeedbackQueueExecuting) return;
    _feedbackQueue->Clear();
    ProcessState();
    InitDisplay();
    PrepareUIFeedback();
    UpdateHeader(_missionsStateSnapshot.CurrentMissionSet + 1);
    ExecuteFeedback();
}

// The snapshot has to precede the claim. For a mission with 3 claimed and 7 reached it keeps the
// 3, so the row can animate from 3 to 7; taken afterwards, it would show nothing left to animate.
void MissionStatusOverview::ProcessState() {
    _missionsStateSnapshot = AppManagers::Missions().GetStateSnapshot();
    _hasSnapshot = true;
    _isSetUpdated = false;
    _isProgressClaimed = AppManagers::Missions().TryClaimSetProgress(MissionCompletion::Objective,
                                                                     SharedFeaturePlacementType::MissionMenu);
    _isSetUpdated = AppManagers::Missions().TryUpdateMissionSet(_toDisplay);
}

void MissionStatusOverview::InitDisplay() {
    // Sets are counted from 0 in the model and from 1 on screen.
    UpdateHeader(_missionsStateSnapshot.CurrentMissionSet + 1);
    const std::vector<Shared<MissionEntry>>& entries = _missionsStateSnapshot.MissionEntries;
    for (size_t i = 0; i < _missionDisplays.size(); ++i) {
        MissionDisplayWidget& row = *_missionDisplays[i];
        // A set shorter than the panel leaves its spare rows hidden, rather than reading past its end.
        const bool shown = i < entries.size() && entries[i];
        row.GetObject().SetActive(shown);
        if (!shown) continue;
        row.InitDisplay(entries[i]);
        // Rows are initialised many times over the panel's life, so the old binding is removed
        // first and a skip refreshes the panel once.
        row.OnMissionStateChanged.RemoveAll(this);
        row.OnMissionStateChanged.Add(this, &MissionStatusOverview::RefreshPanel);
    }
}

// The multiplier stops rising at the maximum while the set number goes on. With a maximum of 30,
// set 12 shows 12/30 and the multiplier icon; set 30 shows 30/30 and the bonus reward; set 31 has
// 31 in its title but still 30/30. The texts are functions over copied numbers, so they can be
// built again without the panel.
void MissionStatusOverview::UpdateHeader(int setNumber) {
    const int maximum = _maxMissionSet;
    if (_subTitleText) {
        _subTitleText->SetText(
            [setNumber, maximum] { return Translate(setNumber >= maximum ? SubTitleBonusKey : SubTitleKey); });
    }
    const int step = std::min(setNumber, maximum);
    const bool rising = step < maximum;
    _scoreMultiplierIconRoot->SetActive(rising);
    _bonusRewardWidget->GetObject().SetActive(!rising);
    if (!rising) _bonusRewardWidget->SetData(_missionsStateSnapshot.Reward);
    _headerText->SetText([setNumber] { return Format(Translate(TitleKey), setNumber); });
    _currentMultiplierText->SetText(
        [step, maximum] { return Format(Translate(ScoreMultiplierKey), Format("{0}/{1}", step, maximum)); });
}

// Without a profile or its missions model there is no onboarding, as there would be nowhere to
// record that it was seen.
bool MissionStatusOverview::ShouldShowOnBoarding() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return _showInfoPopup && profile && profile->Missions && !profile->Missions->HasVisitedMissionsScreen;
}

void MissionStatusOverview::SendFtue() {
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current(); profile && profile->UISeen) {
        profile->UISeen->AddFTUEPopup(_id);
    }
}

// Bound to the popup's closing, not its opening, so an onboarding that is queued but not finished
// is offered again next time.
void MissionStatusOverview::HandleOnBoardingShown() {
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current(); profile && profile->Missions) {
        profile->Missions->SetHasVisitedMissionsScreen(true);
    }
}

// Asked after the set update, so the snapshot holds the old set and the manager the new one. With
// a maximum of 30, going from index 28 to 29 raises the shown step from 29 to 30 and flies; going
// from 29 to 30 leaves it at 30 and does not.
bool MissionStatusOverview::ShouldShowFlyingScore() const {
    const int oldSet = _missionsStateSnapshot.CurrentMissionSet;
    return _showFlyingMultiplier && oldSet != AppManagers::Missions().CurrentMissionSetIndex() &&
           oldSet < AppManagers::ScoreMultiplier().MaxMissionMultiplier() - 1 && _isSetUpdated;
}

bool MissionStatusOverview::ShouldShowRewardFlow() const {
    return _showRewardFlow && _isSetUpdated && _toDisplay.HasEntries();
}

bool MissionStatusOverview::ShouldShowSetTransition() const {
    return _showSetTransition && _isSetUpdated;
}

Shared<InfoPopupStateInfo> MissionStatusOverview::GetStateInfo() {
    return InfoPopupStateInfo::Build(InfoHeaderKey, InfoPopupImage, std::string{},
                                     InfoPopupDataBuilder::Begin()
                                         .Add(InfoTipDescriptionKey1, "icon_info_list", InfoTipTitleKey1)
                                         .Add(InfoTipDescriptionKey2, "icon_info_multiplier", InfoTipTitleKey2)
                                         .Build());
}

// Items are queued in the order the player should see them: onboarding, each row's progress and
// stamp, the multiplier gain, the reward, and last the swap to the next set. The swap has to
// follow the progress items, because it replaces the missions that they animate.
void MissionStatusOverview::PrepareUIFeedback() {
    MissionsManager& missions = AppManagers::Missions();
    if (ShouldShowOnBoarding()) {
        const Shared<InfoPopupStateInfo> info = GetStateInfo();
        info->OnOpen.Add(this, [this] { SendFtue(); });
        info->OnClose.Add(this, [this] { HandleOnBoardingShown(); });
        _feedbackQueue->Enqueue(
            MakeShared<ShowViewWithCallbackUIFeedback>(info, ViewConfigIds::UiMissionInfoPopupView));
    }
    if (_isProgressClaimed) {
        for (const Ref<MissionDisplayWidget>& row : _missionDisplays) {
            // A hidden row may still hold a mission from an earlier display, so it is passed over.
            if (!row->GetObject().IsActiveSelf()) continue;
            if (Shared<UIEnqueueFeedback> item = row->TryGetProgressEnqueueFeedback()) _feedbackQueue->Enqueue(item);
            if (Shared<UIEnqueueFeedback> item = row->TryGetCompletedEnqueueFeedback()) _feedbackQueue->Enqueue(item);
        }
    }
    if (ShouldShowFlyingScore()) {
        if (IsTopBarShowing()) {
            _feedbackQueue->Enqueue(
                MakeShared<FlyingScoreMultiplierUIFeedback>(ScoreMultiplierType::PermanentMissionSetMultiplier, 1));
        } else {
            // With no top bar over this screen the gain would be lost; the bar flies it when it next shows the
            // multiplier.
            AppManagers::ScoreMultiplier().AddOrSetGainedMultiplier(1,
                                                                    ScoreMultiplierType::PermanentMissionSetMultiplier);
        }
    }
    if (ShouldShowRewardFlow()) {
        // A panel that closes after the reward first waits for a tap, so that the player can look
        // at the finished set before the reward view covers it.
        if (_closeAfterRewardShown && _closeButton) {
            _feedbackQueue->Enqueue(MakeShared<WaitForTapUIFeedback>(_closeButton, _continueTextRoot));
        }
        // The reward is moved into the item and _toDisplay is left empty, so a later pass cannot
        // show it a second time.
        _feedbackQueue->Enqueue(MakeShared<ShowRewardViewUIFeedback>(std::exchange(_toDisplay, {})));
        _rewardShown = true;
    } else if (_toDisplay.HasEntries()) {
        // A reward that this panel does not present is still dismissed, so that it lets go of the
        // counters it holds back.
        std::exchange(_toDisplay, {}).Dismiss();
    }
    if (ShouldShowSetTransition()) {
        // These are the entries of the set now active in the model, while the rows still show the
        // snapshot's set.
        const std::vector<Shared<MissionEntry>> next = missions.Model()->ActiveMissions;
        std::vector<Ref<MissionDisplayWidget>> rows;
        for (const Ref<MissionDisplayWidget>& row : _missionDisplays) {
            // Rows that were not given a mission have nothing to swap from, so they are left out,
            // and the index below counts the remaining rows.
            if (row->ActiveMission()) rows.push_back(row);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const Shared<MissionEntry> entry = i < next.size() ? next[i] : nullptr;
            // A next set with fewer missions than the rows would have the spare rows swap to an entry that is not
            // there; they are hidden instead.
            if (!entry) {
                rows[i]->GetObject().SetActive(false);
                continue;
            }
            std::function<void()> callback;
            // The last row alone carries the callback, so the header changes once and not with
            // every row. With three rows that is the one at index 2.
            if (i + 1 == rows.size()) {
                callback = [this] { UpdateHeader(AppManagers::Missions().CurrentMissionSetIndex() + 1); };
            }
            rows[i]->GetObject().SetActive(true);
            if (Shared<UIEnqueueFeedback> item = rows[i]->TryGetSwapEnqueueFeedback(entry, std::move(callback))) {
                _feedbackQueue->Enqueue(item);
            }
        }
    }
}

// The blocker and the flag are set before Execute, since a queue with nothing in it may finish
// within the call. Set afterwards, they would undo HandleFeedbackDone and leave the panel blocked.
void MissionStatusOverview::ExecuteFeedback() {
    OnFeedbackStarted();
    _inputBlocker->SetActive(true);
    _isFeedbackQueueExecuting = true;
    _feedbackQueue->Execute();
}

void MissionStatusOverview::HandleFeedbackDone() {
    _inputBlocker->SetActive(false);
    _isFeedbackQueueExecuting = false;
    OnFeedbackDone();
    // _rewardShown is cleared as it is read, so one reward leads to one step back.
    if (_closeAfterRewardShown && std::exchange(_rewardShown, false)) NavigationManager::QueueGoBack();
}

// The queue is cleared while the rows are still bound, so running items can let go of them before
// TerminateDisplay resets them.
void MissionStatusOverview::PrepareHide() {
    _feedbackQueue->Clear();
    for (const Ref<MissionDisplayWidget>& row : _missionDisplays) {
        row->TerminateDisplay();
        row->OnMissionStateChanged.RemoveAll(this);
    }
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
    _feedbackQueue->OnDone.RemoveAll(this);
    // A show still waiting for its frames would claim the progress on a panel that is going away, and the player would
    // never see it animate.
    _showRoutine.Stop();
}

void MissionStatusOverview::Stop() {
    _showRoutine.Stop();
}

// Opening the popup by hand counts as the onboarding, so it does not come up by itself later.
void MissionStatusOverview::HandleShowInfoPopup() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMissionInfoPopupView, GetStateInfo());
    if (const Shared<ProfileModel>& profile = AppManagers::Profiles().Current(); profile && profile->Missions) {
        profile->Missions->SetHasVisitedMissionsScreen(true);
    }
}

void MissionSlice::OnPrepare() {
    TabbedSlice::OnPrepare();
    // The achievements panel follows AchievementsUpdated by itself.
    _missionStatusOverview->OnFeedbackStarted.Add(this, [this] { _feedbackDone = false; });
    // Both bindings are made before UpdatePanel below, so the slice does not miss the start or the
    // end of the first feedback.
    _missionStatusOverview->OnFeedbackDone.Add(this, [this] { _feedbackDone = true; });
    if (_currentTab) _currentTab->UpdatePanel();
}

// Returns true even when the press is ignored, which marks the key as handled; otherwise the
// default handling could leave the screen while feedback runs.
bool MissionSlice::TryCustomBackButtonHandling() {
    if (_feedbackDone) HandleBackButton();
    return true;
}

void MissionSlice::HandleBackButton() {
    NavigationManager::Instance().GoBack();
}

// The base class changes _activeIndex, so it is compared before and after. Tapping the open tab
// again does not start another claim and feedback pass.
void MissionSlice::HandleTabSelected(int index) {
    const int before = _activeIndex;
    TabbedSlice::HandleTabSelected(index);
    if (before != _activeIndex && _currentTab) _currentTab->UpdatePanel();
}

void MissionSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    if (_currentTab) _currentTab->UpdatePanel();
}

void MissionSlice::PrepareHide() {
    TabbedSlice::PrepareHide();
    _missionStatusOverview->PrepareHide();
    _missionStatusOverview->OnFeedbackStarted.RemoveAll(this);
    _missionStatusOverview->OnFeedbackDone.RemoveAll(this);
}

void InfoSlice::OnPrepare() {
    _data = FindStateInfo<StateInfoWithCallbacks>();
    Slice::OnPrepare();
}

// The data is taken out of the member before OnClose is called, so a second Hide does not report
// the close again.
void InfoSlice::Hide() {
    Slice::Hide();
    if (const Shared<StateInfoWithCallbacks> data = std::exchange(_data, nullptr)) data->OnClose();
}

// The continue text stays hidden until the feedback is done. The handlers are bound before
// UpdatePanel, which starts the work they listen for.
void BaseMissionsSlice::OnPrepare() {
    InfoSlice::OnPrepare();
    if (_continueTextRoot) _continueTextRoot->SetActive(false);
    _missionsOverviewWidget->OnFeedbackDone.Add(this, &BaseMissionsSlice::HandleFeedbackDone);
    _missionsOverviewWidget->OnFeedbackStarted.Add(this, &BaseMissionsSlice::HandleFeedbackStarted);
    _missionsOverviewWidget->UpdatePanel();
}

// The close button's tap is bound in content; it works only once the feedback is done.
void BaseMissionsSlice::HandleFeedbackStarted() {
    _feedbackDone = false;
}

// From here HandleClose and the back key take effect, and the continue text tells the player so.
void BaseMissionsSlice::HandleFeedbackDone() {
    _feedbackDone = true;
    if (_continueTextRoot) _continueTextRoot->SetActive(true);
}

void BaseMissionsSlice::HandleClose() {
    if (_feedbackDone) NavigationManager::QueueGoBack();
}

bool BaseMissionsSlice::TryCustomBackButtonHandling() {
    // The back key waits as the close button does: leaving while the feedback runs would clear a queue that may hold
    // the set's reward view, which would then neither show nor let go of the counters that it holds back.
    HandleClose();
    return true;
}

// The slice stops listening before the panel clears its queue, so an event raised during the
// clearing does not switch the continue text on in a slice that is leaving.
void BaseMissionsSlice::PrepareHide() {
    InfoSlice::PrepareHide();
    _missionsOverviewWidget->OnFeedbackDone.RemoveAll(this);
    _missionsOverviewWidget->OnFeedbackStarted.RemoveAll(this);
    _missionsOverviewWidget->PrepareHide();
}

}  // namespace Brantel::Vovezur
