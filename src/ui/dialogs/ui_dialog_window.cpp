/*
 * Fills a dialog from its state info and turns every way of answering it into one callback.
 * Preparing copies the texts, the corner result and the callback, and hooks up the buttons. Both
 * buttons, the corner handler and the back key then end in `ReportResultAndClose`.
 */
#include "ui/dialogs/ui_dialog_window.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(UIDialogWindow) {
    FIELD(_positiveButton, OptionalReference());
    FIELD(_negativeButton);
    METHOD(HandleOnClickCornerCloseButton);
}

// The back key gives the corner button's result even when `ShowCornerCloseButton` keeps that
// button hidden.
bool UIDialogWindow::TryCustomBackButtonHandling() {
    HandleOnClickCornerCloseButton();
    return true;
}

void UIDialogWindow::OnPrepare() {
    const Shared<UIDialogWindowStateInfo> stateInfo = FindDialogStateInfo();
    stateInfo ? SetDialogContentFromStateInfo(*stateInfo) : CloseForLackOfStateInfo();
}

void UIDialogWindow::SetDialogContentFromStateInfo(const UIDialogWindowStateInfo& stateInfo) {
    Popup().ShowCloseButton(stateInfo.ShowCornerCloseButton);
    _cornerCloseResult = stateInfo.CornerCloseButtonResult;
    Popup().SetTitleTextRaw(stateInfo.HeaderText, stateInfo.ContentText);
    if (_positiveButton) {
        _positiveButton->SetLabel(stateInfo.PositiveButtonText);
        _positiveButton->OnClick.Add(this, &UIDialogWindow::ReportPositiveResult);
    }
    _negativeButton->SetLabel(stateInfo.NegativeButtonText);
    _negativeButton->OnClick.Add(this, &UIDialogWindow::ReportNegativeResult);
    _negativeButton->GetObject().SetActive(stateInfo.DialogWindowType == UIDialogWindowType::Choice);
    _onResultCallback = stateInfo.OnResultCallback;
}

void UIDialogWindow::ReportResultAndClose(UIDialogWindowResult result) {
    // `exchange` returns the old flag: the first answer sees false and goes on, while a second tap
    // or a back key during the closing sees true and stops here.
    if (std::exchange(_reportedResult, true)) return;
    GoBack();
    _onResultCallback(result);
}

}  // namespace Brantel::Vovezur
