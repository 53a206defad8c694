/*
 * Holds two feedback steps that wait for the player, one for a view to close and one for a tap.
 * `Execute` subscribes the inherited `Terminate` to the awaited event; `Terminate` then calls
 * `Dismiss`, which takes the subscription back, before the step is reported done.
 */
#include "ui/feedback/feedback_steps.h"

#include "ui/navigation/navigation_manager.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

ShowViewWithCallbackUIFeedback::ShowViewWithCallbackUIFeedback(Shared<StateInfoWithCallbacks> state,
                                                               std::string_view viewId)
    : ShowViewWithCallbackUIFeedback(std::move(state), NavigationContext::Build(viewId)) {}

ShowViewWithCallbackUIFeedback::ShowViewWithCallbackUIFeedback(Shared<StateInfoWithCallbacks> state,
                                                               Shared<NavigationContext> context)
    : _state(std::move(state)), _navigationContext(std::move(context)) {
    _navigationContext->Set(_state);
}

void ShowViewWithCallbackUIFeedback::Execute() {
    // Subscribed before the view is queued, so that no close can come too early to be heard.
    _state->OnClose.Add(this, &UIEnqueueFeedback::Terminate);
    NavigationManager::Instance().QueueNavigation(_navigationContext);
}

void WaitForTapUIFeedback::Execute() {
    _button->OnClick.Add(this, &UIEnqueueFeedback::Terminate);
    _tapToContinueRoot->SetActive(true);
}

void WaitForTapUIFeedback::Dismiss() {
    // Each reference is tested by itself, so a null one does not keep the other from being cleaned
    // up.
    if (_tapToContinueRoot) _tapToContinueRoot->SetActive(false);
    if (_button) _button->OnClick.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
