#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"
#include "ui/feedback/ui_feedback_queue.h"
#include "ui/navigation/navigation_context.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

class ButtonBase;

/// Opens a view, and ends when that raises its state's `OnClose`.
class ShowViewWithCallbackUIFeedback final : public UIEnqueueFeedback {
public:
    ShowViewWithCallbackUIFeedback(Shared<StateInfoWithCallbacks> state, std::string_view viewId);
    ShowViewWithCallbackUIFeedback(Shared<StateInfoWithCallbacks> state, Shared<NavigationContext> context);

    void Execute() override;
    void Dismiss() override { _state->OnClose.RemoveAll(this); }

private:
    Shared<StateInfoWithCallbacks> _state;
    Shared<NavigationContext> _navigationContext;
};

/// Shows a "tap to continue" until the button is clicked.
class WaitForTapUIFeedback final : public UIEnqueueFeedback {
public:
    WaitForTapUIFeedback(Ref<ButtonBase> button, Ref<SceneObject> tapToContinueRoot)
        : _button(button), _tapToContinueRoot(tapToContinueRoot) {}

    void Execute() override;
    void Dismiss() override;

private:
    Ref<ButtonBase> _button;
    Ref<SceneObject> _tapToContinueRoot;
};

}  // namespace Brantel::Vovezur
