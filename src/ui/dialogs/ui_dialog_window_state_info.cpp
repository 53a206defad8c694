/*
 * Builds the state info of the standard dialog and supplies the usual button labels. `AsChoice`
 * extends what `AsMessage` builds, so the fields they share are filled in one place. The label
 * helpers each translate one fixed key.
 */
#include "ui/dialogs/ui_dialog_window_state_info.h"

#include "ui/translate.h"

namespace Brantel::Vovezur {

// The single label goes to the positive button. The type keeps its default, `Message`, and the
// negative text stays empty.
Shared<UIDialogWindowStateInfo> UIDialogWindowStateInfo::AsMessage(std::string title, std::string message,
                                                                   std::string label, bool showCornerCloseButton,
                                                                   UIDialogWindowResult cornerResult,
                                                                   Callback callback) {
    const auto info = MakeShared<UIDialogWindowStateInfo>();
    info->HeaderText = std::move(title);
    info->ContentText = std::move(message);
    info->PositiveButtonText = std::move(label);
    info->ShowCornerCloseButton = showCornerCloseButton;
    info->CornerCloseButtonResult = cornerResult;
    info->OnResultCallback = std::move(callback);
    return info;
}

Shared<UIDialogWindowStateInfo> UIDialogWindowStateInfo::AsChoice(std::string title, std::string message,
                                                                  std::string label, std::string cancelLabel,
                                                                  bool showCornerCloseButton,
                                                                  UIDialogWindowResult cornerResult,
                                                                  Callback callback) {
    // After this call the moved arguments hold nothing to rely on; only `cancelLabel` is still
    // whole, and it is used below.
    const auto info = AsMessage(std::move(title), std::move(message), std::move(label), showCornerCloseButton,
                                cornerResult, std::move(callback));
    // `AsMessage` leaves the type at `Message`, and the window shows the negative button for
    // `Choice` alone, so without this line the second label would never be seen.
    info->DialogWindowType = UIDialogWindowType::Choice;
    info->NegativeButtonText = std::move(cancelLabel);
    return info;
}

// Translated at each call and not stored, as are the labels below, so a caller gets what
// `Translate` returns at that moment.
std::string UIDialogWindowHelper::DefaultOKText() {
    return Translate(OkKey);
}

std::string UIDialogWindowHelper::DefaultCancelText() {
    return Translate(CancelKey);
}

std::string UIDialogWindowHelper::DefaultYesText() {
    return Translate(YesKey);
}

std::string UIDialogWindowHelper::DefaultNoText() {
    return Translate(NoKey);
}

std::string UIDialogWindowHelper::DefaultLeaveText() {
    return Translate(LeaveKey);
}

std::string UIDialogWindowHelper::DefaultStayText() {
    return Translate(StayKey);
}

std::string UIDialogWindowHelper::DefaultContinueText() {
    return Translate(ContinueKey);
}

}  // namespace Brantel::Vovezur
