#include "identity/social/widgets/sign_in_dialog.h"

#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kSignInView = "ui_sign_in_popup_view";

Task<std::optional<SignInAccount>> AskPlayer(SignInPrompt prompt) {
    auto info = MakeShared<SignInDialogStateInfo>();
    info->Service = prompt.service;
    const Task<std::optional<SignInAccount>> choice = info->Choice.GetTask();
    NavigationManager::Instance().QueueNavigation(kSignInView, info);
    co_return co_await choice;
}

}  // namespace

DESCRIBE(SignInDialogSlice) {
    FIELD(_accountButtonTemplate);
    FIELD(_accountsRoot);
    FIELD(_serviceText);
    METHOD(Decline);
}

DESCRIBE(SignInDialogInstaller) {}

void SignInDialogSlice::OnPrepare(SignInDialogStateInfo& stateInfo) {
    _serviceText->SetText(stateInfo.Service);
    _accountButtonTemplate->GetObject().SetActive(false);
    _accountsRoot->DestroyChildren();
    for (const SignInAccount& account : SignInAccounts::All()) {
        const Ref<SimpleButton> button = Instantiate(_accountButtonTemplate, _accountsRoot);
        button->GetObject().SetName(std::string(account.id));
        button->GetObject().SetActive(true);
        button->SetLabel(std::string(account.name));
        button->OnClick.Add(this, [this, account] { Choose(account); });
    }
}

void SignInDialogSlice::Choose(const SignInAccount& account) {
    if (_stateInfo) _stateInfo->Choice.TrySetResult(account);
    GoBack();
}

void SignInDialogSlice::Decline() {
    if (_stateInfo) _stateInfo->Choice.TrySetResult(std::nullopt);
    GoBack();
}

void SignInDialogSlice::PrepareHide() {
    // However the window goes, the service hears an answer.
    if (_stateInfo) _stateInfo->Choice.TrySetResult(std::nullopt);
    ComposedPopupSliceOf::PrepareHide();
}

void SignInDialogInstaller::OnCreated() {
    SignInService::SetDialog(&AskPlayer);
}

void SignInDialogInstaller::OnDestroyed() {
    SignInService::SetDialog(nullptr);
}

}  // namespace Brantel::Vovezur
