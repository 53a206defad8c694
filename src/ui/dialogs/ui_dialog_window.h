#pragma once

#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The standard message or question. It reports the player's answer once, whichever way it is given.
class UIDialogWindow : public ComposedPopupSlice {
public:
    void ReportPositiveResult() { ReportResultAndClose(UIDialogWindowResult::Positive); }
    void ReportNegativeResult() { ReportResultAndClose(UIDialogWindowResult::Negative); }
    void HandleOnClickCornerCloseButton() { ReportResultAndClose(_cornerCloseResult); }
    bool TryCustomBackButtonHandling() override;

protected:
    void OnPrepare() override;
    /// A dialog with a state info class of its own looks that one up here.
    virtual Shared<UIDialogWindowStateInfo> FindDialogStateInfo() const {
        return FindStateInfo<UIDialogWindowStateInfo>();
    }
    virtual void SetDialogContentFromStateInfo(const UIDialogWindowStateInfo& stateInfo);

private:
    DESCRIBED(UIDialogWindow);

    void ReportResultAndClose(UIDialogWindowResult result);

    Ref<SimpleButton> _positiveButton;
    Ref<SimpleButton> _negativeButton;

    UIDialogWindowResult _cornerCloseResult = UIDialogWindowResult::Positive;
    UIDialogWindowStateInfo::Callback _onResultCallback;
    bool _reportedResult = false;
};

}  // namespace Brantel::Vovezur
