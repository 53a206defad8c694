#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/sdk/sign_in_service.h"

namespace Brantel {
class TextInput;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;

/// The sign-in stand-in's own window, which stands over the whole game as a system's would: the player picks one of
/// the made-up accounts, with its password where this device does not keep the account's secret, or closes it to
/// decline. It answers the service while the shared scene lives.
class SignInDialog : public Component {
public:
    /// Content binds it to the close button.
    void Decline();

    /// Whether the window waits for the player; what asked for it holds the game busy meanwhile.
    static bool IsAsking() { return _instance && _instance->_choice.has_value(); }

private:
    DESCRIBED(SignInDialog);

    void OnCreated() override;
    void OnDestroyed() override;
    static Task<std::optional<SignInChoice>> AskPlayer(SignInPrompt prompt);
    void Open(const SignInPrompt& prompt);
    void Answer(std::optional<SignInAccount> account);

    static inline Ref<SignInDialog> _instance;

    Ref<SceneObject> _window;
    Ref<SimpleButton> _accountButtonTemplate;
    Ref<SceneObject> _accountsRoot;
    Ref<TextLabel> _serviceText;
    Ref<TextInput> _secretInput;
    std::optional<TaskCompletionSource<std::optional<SignInChoice>>> _choice;
};

}  // namespace Brantel::Vovezur
