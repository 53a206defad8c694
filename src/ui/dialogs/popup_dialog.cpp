/*
 * Builds message and choice dialogs whose buttons report a result through one callback. The
 * factories create a state info and attach a button for each possible result. When the slice finds
 * such an info it fills the popup from it, making each button from the template registered for its
 * type; when it finds none, it logs a warning and queues a go-back. A button's click reaches the
 * callback through a weak reference to the info, so the info has to be alive at that moment.
 */
#include "ui/dialogs/popup_dialog.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

namespace {

void AddResultButton(const Shared<UIPopupDialogStateInfo>& info, SimpleButtonType type, std::string label,
                     UIPopupDialogWindowResult result) {
    // The info holds its buttons and they hold this closure, so a strong reference would form a
    // cycle that keeps the info alive for good. With the weak one, a click after the info is gone
    // does nothing.
    const auto report = [owner = Weak<UIPopupDialogStateInfo>(info), result] {
        if (owner) owner->OnResultCallback(result);
    };
    info->AddButton({type, std::move(label), report});
}

}  // namespace

DESCRIBE(PopupDialog) {}
DESCRIBE(PopupDialogSlice) {}

UIPopupDialogStateInfo::UIPopupDialogStateInfo(std::string title, std::string message, UIPopupDialogType type,
                                               Callback callback, bool /*showCloseButton*/)
    : UIPopupBaseStateInfo(std::move(title), std::move(message)),
      PopupDialogType(type),
      OnResultCallback(std::move(callback)) {}

Shared<UIPopupDialogStateInfo> UIPopupDialogStateInfo::AsMessage(std::string title, std::string message,
                                                                 std::string label, bool /*showCornerCloseButton*/,
                                                                 Callback callback) {
    const auto info = MakeShared<UIPopupDialogStateInfo>(std::move(title), std::move(message),
                                                         UIPopupDialogType::Message, std::move(callback));
    // A message has a single button, so Positive is the only result that its buttons can report.
    AddResultButton(info, SimpleButtonType::Positive, std::move(label), UIPopupDialogWindowResult::Positive);
    return info;
}

Shared<UIPopupDialogStateInfo> UIPopupDialogStateInfo::AsChoice(std::string title, std::string message,
                                                                std::string positiveLabel, std::string negativeLabel,
                                                                bool /*showCloseButton*/, Callback callback) {
    const auto info = MakeShared<UIPopupDialogStateInfo>(std::move(title), std::move(message),
                                                         UIPopupDialogType::Choice, std::move(callback));
    // Negative goes in first, and SetButtons creates the buttons in list order, so the negative
    // one is also first in the group.
    AddResultButton(info, SimpleButtonType::Negative, std::move(negativeLabel), UIPopupDialogWindowResult::Negative);
    AddResultButton(info, SimpleButtonType::Positive, std::move(positiveLabel), UIPopupDialogWindowResult::Positive);
    return info;
}

void PopupDialog::SetContentFromStateInfo(const UIPopupDialogStateInfo& stateInfo) {
    PopupBase::SetContentFromStateInfo(stateInfo);
    SetButtons(stateInfo);
}

void PopupDialog::SetButtons(const UIPopupDialogStateInfo& stateInfo) {
    for (const ButtonInfo& info : stateInfo.ButtonInfos) {
        const Ref<SimpleButton> buttonTemplate = GetButton(info.Type);
        // A type with no template is skipped, which leaves the dialog without that button; the
        // remaining ones are still made.
        if (!buttonTemplate) continue;
        const Ref<SimpleButton> button = Instantiate(buttonTemplate, ButtonGroup());
        // The listener is added to the new instance and not to the template, which other buttons
        // of the same type are copied from.
        button->OnClick.Add(info.OnClick);
        button->SetLabel(info.Label);
        ButtonGroup()->AddButton(button);
    }
}

Ref<SimpleButton> PopupDialog::GetButton(SimpleButtonType type) const {
    const auto found = std::ranges::find(_buttonTypes, type, &ButtonType::Type);
    // Gives the first entry of that type, or null if there is none, which SetButtons checks for.
    return found == _buttonTypes.end() ? nullptr : found->Template;
}

void PopupDialogSlice::SetPopupContentFromContext() {
    // An absent info gives null here, and the method then falls through to the warning and the
    // queued go-back.
    if (const Shared<UIPopupDialogStateInfo> stateInfo = FindStateInfo<UIPopupDialogStateInfo>()) {
        return SetContentFromStateInfo(*stateInfo);
    }
    Diagnostics::Warning("No state info given to DialogWindow. Closing immediately");
    // Queued, as in the other popup slices: a go-back during its own navigation would be refused.
    NavigationManager::QueueGoBack();
}

}  // namespace Brantel::Vovezur
