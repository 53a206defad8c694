#pragma once

#include <string>
#include <vector>

#include "ui/popups/popup_base_slice.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

// No view of the game is made of this dialog, a `PopupBase` window,: its popups are the composed ones
// (`ComposedPopupSlice`) and the dialog window (`UIDialogWindow`, `DialogPopupSlice`). It stays as the plainer window
// kit that a popup may still be built from, and tests/ui plays it.

enum class UIPopupDialogType { Message, Choice };
enum class UIPopupDialogWindowResult { Positive, Negative };

/// What a `PopupDialog` shows. Its buttons report their result and leave the closing to the callback.
struct UIPopupDialogStateInfo : UIPopupBaseStateInfo {
    using Callback = Listener<UIPopupDialogWindowResult>;

    /// The close-button flags of these three are taken and not kept: the dialog has no corner button to show.
    UIPopupDialogStateInfo(std::string title, std::string message, UIPopupDialogType type, Callback callback,
                           bool showCloseButton = false);

    static Shared<UIPopupDialogStateInfo> AsMessage(std::string title, std::string message, std::string label,
                                                    bool showCornerCloseButton, Callback callback);
    static Shared<UIPopupDialogStateInfo> AsChoice(std::string title, std::string message, std::string positiveLabel,
                                                   std::string negativeLabel, bool showCloseButton, Callback callback);

    void AddButton(ButtonInfo button) { ButtonInfos.push_back(std::move(button)); }

    std::vector<ButtonInfo> ButtonInfos;
    UIPopupDialogType PopupDialogType;
    /// Neither is read by the dialog, nor set by the constructors.
    bool ShowCornerCloseButton = false;
    UIPopupDialogWindowResult CornerCloseButtonResult = UIPopupDialogWindowResult::Positive;
    Callback OnResultCallback;
};

/// A popup window whose buttons are made from templates by type. A type with no template is left out.
class PopupDialog : public PopupBase {
public:
    using PopupBase::SetContentFromStateInfo;
    void SetContentFromStateInfo(const UIPopupDialogStateInfo& stateInfo);
    virtual void SetButtons(const UIPopupDialogStateInfo& stateInfo);
    /// The template, or null.
    Ref<SimpleButton> GetButton(SimpleButtonType type) const;
};

class PopupDialogSlice : public PopupBaseSlice<UIPopupDialogStateInfo> {
public:
    /// The texts alone.
    void SetDialogContentFromStateInfo(const UIPopupBaseStateInfo& stateInfo) {
        _popupBase->SetContentFromStateInfo(stateInfo);
    }

protected:
    /// Without its state info it warns on the engine's log, where the other popup slices warn on the interface's.
    void SetPopupContentFromContext() override;
    void SetContentFromStateInfo(UIPopupDialogStateInfo& stateInfo) override {
        _popupBase.As<PopupDialog>()->SetContentFromStateInfo(stateInfo);
    }
};

}  // namespace Brantel::Vovezur
