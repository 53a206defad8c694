#include "ui/dialogs/ui_dialog_window.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(UIDialogWindow) {
    FIELD(_positiveButton, OptionalReference());
    FIELD(_negativeButton);
    FIELD(_neutralButtonSprite);
    METHOD(HandleOnClickCornerCloseButton);
}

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
    if (stateInfo.NeutralButtons) {
        if (_positiveButton) ShowNeutralFace(*_positiveButton);
        ShowNeutralFace(*_negativeButton);
    }
    _onResultCallback = stateInfo.OnResultCallback;
}

void UIDialogWindow::ShowNeutralFace(SimpleButton& button) const {
    if (!_neutralButtonSprite) return;
    for (const Ref<Image>& face : button.GetObject().GetComponentsInChildren<Image>()) {
        if (face->GetObject().Name() == "face") face->SetSprite(_neutralButtonSprite);
    }
}

void UIDialogWindow::ReportResultAndClose(UIDialogWindowResult result) {
    if (std::exchange(_reportedResult, true)) return;
    GoBack();
    _onResultCallback(result);
}

}  // namespace Brantel::Vovezur
