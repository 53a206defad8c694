/*
 * Lets the player pick an account for a sign-in request and hands the choice back through a task.
 * AskPlayer opens the window and waits on _choice; a button, Decline, a newer request and
 * destruction all finish it through Answer. At most one request waits at a time.
 */
#include "identity/social/widgets/sign_in_dialog.h"

#include "platform/base/describe.h"
#include "platform/canvas/input/text_input.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(SignInDialog) {
    FIELD(_window);
    FIELD(_accountButtonTemplate);
    FIELD(_accountsRoot);
    FIELD(_serviceText);
    FIELD(_secretInput);
    METHOD(Decline);
}

void SignInDialog::OnCreated() {
    _instance = this;
    _window->SetActive(false);
    SignInService::SetDialog(&SignInDialog::AskPlayer);
}

void SignInDialog::OnDestroyed() {
    // Ends a waiting request, whose caller would otherwise never resume.
    Answer(std::nullopt);
    SignInService::SetDialog(nullptr);
    // Another dialog may have registered itself since; its reference must stay.
    if (_instance.Get() == this) _instance = nullptr;
}

Task<std::optional<SignInChoice>> SignInDialog::AskPlayer(SignInPrompt prompt) {
    const Ref<SignInDialog> dialog = _instance;
    if (!dialog) co_return std::nullopt;
    dialog->Open(prompt);
    co_return co_await dialog->_choice->GetTask();
}

void SignInDialog::Open(const SignInPrompt& prompt) {
    Answer(std::nullopt);  // A request that is still waiting is declined.
    _choice.emplace();
    const std::string serviceName = Translate("ui.signIn.service." + prompt.service);
    // A service without a translated name is shown by its raw id.
    _serviceText->SetText(serviceName.empty() ? prompt.service : serviceName);
    _secretInput->SetTextSilently("");
    _accountButtonTemplate->GetObject().SetActive(false);
    _accountsRoot->DestroyChildren();
    for (const SignInAccount& account : SignInAccounts::All()) {
        const Ref<SimpleButton> button = Instantiate(_accountButtonTemplate, _accountsRoot);
        button->GetObject().SetName(std::string(account.id));
        button->GetObject().SetActive(true);
        button->SetLabel(std::string(account.name));
        // The account is captured by value, as the loop's reference is gone by the time of a
        // click.
        button->OnClick.Add(this, [this, account] { Answer(account); });
    }
    _window->SetActive(true);
}

void SignInDialog::Decline() {
    Answer(std::nullopt);
}

void SignInDialog::Answer(std::optional<SignInAccount> account) {
    std::optional<SignInChoice> chosen;
    // The secret must be read before the next line clears it.
    if (account) chosen = SignInChoice{*account, _secretInput ? _secretInput->Text() : std::string()};
    if (_secretInput) _secretInput->SetTextSilently("");  // The password stays on screen no longer than it must.
    if (_window) _window->SetActive(false);
    if (!_choice) return;
    const TaskCompletionSource<std::optional<SignInChoice>> choice = *_choice;
    // Reset before the result is set: the waiting code may resume inside TrySetResult and open a
    // new request, whose _choice a later reset would destroy.
    _choice.reset();
    choice.TrySetResult(std::move(chosen));
}

}  // namespace Brantel::Vovezur
