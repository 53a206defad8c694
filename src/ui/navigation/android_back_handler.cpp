/*
 * Turns a press of the back key into the action that the current view names. Update first drops
 * presses that come while something covers or blocks the screen, then switches on the view's back
 * handling. Features outside the views take part by constructing a BackKeyBlocker, whose check
 * joins one shared list that is consulted on every press not already ignored.
 */
#include "ui/navigation/android_back_handler.h"

#include <algorithm>
#include <vector>

#include "core/events/event_provider.h"
#include "core/localization/common_texts.h"
#include "platform/base/diagnostics.h"
#include "platform/device/app_status.h"
#include "platform/device/input.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/screen_covers.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<BackKeyBlocker::Check>& Blockers() {
    // A function-local static is constructed on first use, so blockers in other source files can
    // register during static initialisation in whatever order those files run.
    static std::vector<BackKeyBlocker::Check> blockers;
    return blockers;
}

}  // namespace

BackKeyBlocker::BackKeyBlocker(Check blocks) {
    // Nothing takes a check out again, so it must stay callable for as long as back presses are
    // handled.
    Blockers().push_back(blocks);
}

bool BackKeyBlocker::AnyBlocks() {
    return std::ranges::any_of(Blockers(), [](Check blocks) { return blocks(); });
}

void AndroidBackHandler::Update() {
    // The press is tested first, so the blockers and covers are asked only in a frame that has
    // one. HasCurrentView guards the CurrentView call below.
    if (!Input::WasBackPressed() || IsKeyIgnored() || !_navigationManager->HasCurrentView()) return;
    Diagnostics::Info("AndroidBackHandler - Pressed");
    switch (_navigationManager->CurrentView()->GetBackHandling()) {
        case BackHandling::None:
            break;
        case BackHandling::FirePauseEvent:
            EventProvider::State_PlayerPausedRun.DispatchEvent();
            break;
        case BackHandling::QuitApplication:
            PrepareandShowQuitView();
            break;
        case BackHandling::FireAndroidBackEvent:
            // The view gets the first say: going back happens only when its custom handling
            // returns false.
            if (!_navigationManager->TryCustomBackButtonHandling()) _navigationManager->GoBack();
            break;
        case BackHandling::NavigationGoBack:
            _navigationManager->GoBack();
            break;
    }
}

void AndroidBackHandler::PrepareandShowQuitView() {
    const auto quitIfAskedTo = [](UIDialogWindowResult result) {
        // The button that stays is the positive one, so only a Negative result quits.
        if (result == UIDialogWindowResult::Negative) AppStatus::RequestQuit();
    };
    _navigationManager->QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsChoice(
            LocalizationHelper::GetCommonText("quit"), LocalizationHelper::GetShortText("quit"),
            LocalizationHelper::GetCommonText("stay"), LocalizationHelper::GetCommonText("quit"), true,
            UIDialogWindowResult::Positive, quitIfAskedTo));
}

bool AndroidBackHandler::IsKeyIgnored() const {
    if (BackKeyBlocker::AnyBlocks()) return true;
    if (const auto splash = SplashCover::Current(); splash && splash->IsShowing()) return true;
    if (const auto cover = LoadingCover::Current(); cover && cover->IsShowing()) return true;
    return !_navigationManager->IsReadyForNavigation() || ThinkingOverlay::IsShowing() ||
           _interactionBlocker->ActiveState();
}

}  // namespace Brantel::Vovezur
