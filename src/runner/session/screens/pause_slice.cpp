#include "runner/session/screens/pause_slice.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

DESCRIBE(PauseSlice) {
    METHOD(HandleOnResumeButtonClicked);
    METHOD(HandleOnQuitButtonClicked);
}

void PauseSlice::OnPrepare() {
    Slice::OnPrepare();
    _resumedOrQuit = false;
    UpdateMissionOverview();
}

void PauseSlice::UpdateContext() {
    Slice::UpdateContext();
    if (!_resumedOrQuit) UpdateMissionOverview();
}

void PauseSlice::PrepareHide() {
    Slice::PrepareHide();
    // TODO(MissionStatusOverviewPanel): its hide step.
}

void PauseSlice::UpdateMissionOverview() {
    // TODO(MissionStatusOverviewPanel): update the panel.
}

void PauseSlice::HandleOnResumeButtonClicked() {
    if (_resumedOrQuit) return;
    _resumedOrQuit = true;
    NavigationManager::Instance().GoBack();
    EventProvider::State_PlayerUnpausedRun.DispatchEvent();
}

void PauseSlice::HandleOnQuitButtonClicked() {
    if (_resumedOrQuit) return;
    _resumedOrQuit = true;
    auto dialog = UIDialogWindowStateInfo::AsChoice(
        LocalizationHelper::GetUILeavingTitle(), LocalizationHelper::GetShortText("runProgressLost"),
        UIDialogWindowHelper::DefaultStayText(), UIDialogWindowHelper::DefaultLeaveText(), false,
        UIDialogWindowResult::Positive, {this, [this](UIDialogWindowResult result) {
                                             if (result == UIDialogWindowResult::Negative) {
                                                 EventProvider::State_PlayerQuitRun.DispatchEvent();
                                             } else {
                                                 _resumedOrQuit = false;
                                             }
                                         }});
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, dialog);
}

bool PauseSlice::TryCustomBackButtonHandling() {
    if (_feedbackDone) HandleOnResumeButtonClicked();
    return true;
}

}  // namespace Brantel::Vovezur
