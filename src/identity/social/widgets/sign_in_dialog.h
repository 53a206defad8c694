#pragma once

#include <optional>

#include "platform/sdk/sign_in_service.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// What the sign-in stand-in asks: the service, and where the player's choice goes.
struct SignInDialogStateInfo final : StateInfo {
    std::string Service;
    TaskCompletionSource<std::optional<SignInAccount>> Choice;
};

/// The sign-in stand-in's own window, "ui_sign_in_popup_view": the player picks one of the made-up accounts, or
/// closes it to decline.
class SignInDialogSlice : public ComposedPopupSliceOf<SignInDialogStateInfo> {
public:
    /// Content binds it to the close button and the outside.
    void Decline();
    void PrepareHide() override;

private:
    DESCRIBED(SignInDialogSlice);

    void OnPrepare(SignInDialogStateInfo& stateInfo) override;
    void Choose(const SignInAccount& account);

    Ref<SimpleButton> _accountButtonTemplate;
    Ref<SceneObject> _accountsRoot;
    Ref<TextLabel> _serviceText;
};

/// Lets the sign-in stand-in ask the player through the game's window while the shared scene lives.
class SignInDialogInstaller : public Component {
private:
    DESCRIBED(SignInDialogInstaller);

    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace Brantel::Vovezur
