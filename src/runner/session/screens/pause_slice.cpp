/*
 * Offers resume or quit during a paused run and keeps the mission overview current. Both choices
 * end in an event that others act on, and one flag, cleared at each showing, lets only one of them
 * go through. The mission overview's feedback events decide whether the back button may resume.
 */
#include "runner/session/screens/pause_slice.h"

#include "core/events/event_provider.h"
#include "meta/progress/missions/screens/mission_status_overview.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

DESCRIBE(PauseSlice) {
    FIELD(_missionStatusOverview, OptionalReference());
    METHOD(HandleOnResumeButtonClicked);
    METHOD(HandleOnQuitButtonClicked);
}

void PauseSlice::OnPrepare() {
    Slice::OnPrepare();
    _resumedOrQuit = false;
    if (_missionStatusOverview) {
        // Both handlers are registered under this, which is how PrepareHide can remove them.
        _missionStatusOverview->OnFeedbackStarted.Add(this, [this] { _feedbackDone = false; });
        _missionStatusOverview->OnFeedbackDone.Add(this, [this] { _feedbackDone = true; });
    }
    UpdateMissionOverview();
}

void PauseSlice::UpdateContext() {
    Slice::UpdateContext();
    if (!_resumedOrQuit) UpdateMissionOverview();
}

void PauseSlice::PrepareHide() {
    Slice::PrepareHide();
    if (!_missionStatusOverview) return;
    _missionStatusOverview->OnFeedbackStarted.RemoveAll(this);
    _missionStatusOverview->OnFeedbackDone.RemoveAll(this);
    _missionStatusOverview->PrepareHide();
    // Feedback cut off by hiding will not report its end any more, so the flag is restored here;
    // otherwise back would stay blocked at the next showing.
    _feedbackDone = true;
}

void PauseSlice::UpdateMissionOverview() {
    if (_missionStatusOverview) _missionStatusOverview->UpdatePanel();
}

void PauseSlice::HandleOnResumeButtonClicked() {
    if (_resumedOrQuit) return;
    _resumedOrQuit = true;
    NavigationManager::Instance().GoBack();
    EventProvider::State_PlayerUnpausedRun.DispatchEvent();
}

void PauseSlice::HandleOnQuitButtonClicked() {
    if (_resumedOrQuit) return;
    // Set while the dialog is open, so further taps on either button do nothing and UpdateContext
    // leaves the missions alone.
    _resumedOrQuit = true;
    auto dialog = UIDialogWindowStateInfo::AsChoice(
        LocalizationHelper::GetUILeavingTitle(), LocalizationHelper::GetShortText("runProgressLost"),
        UIDialogWindowHelper::DefaultStayText(), UIDialogWindowHelper::DefaultLeaveText(), false,
        UIDialogWindowResult::Positive, {this, [this](UIDialogWindowResult result) {
                                             // Leaving is the negative answer. Any other result
                                             // clears the flag, so both buttons work again.
                                             if (result == UIDialogWindowResult::Negative) {
                                                 EventProvider::State_PlayerQuitRun.DispatchEvent();
                                             } else {
                                                 _resumedOrQuit = false;
                                             }
                                         }});
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, dialog);
}

bool PauseSlice::TryCustomBackButtonHandling() {
    // Back resumes only when no mission feedback is playing, but is consumed either way.
    if (_feedbackDone) HandleOnResumeButtonClicked();
    return true;
}

}  // namespace Brantel::Vovezur
