#pragma once

#include <string>
#include <vector>

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

struct DialogPopupButton {
    SimpleButtonType Type = SimpleButtonType::Unknown;
    std::string Label;
};

/// What "ui_dialog_popup_view" shows: two texts and any number of buttons. With `autoTranslate` the texts are keys.
struct DialogPopupStateInfo : StateInfo, std::enable_shared_from_this<DialogPopupStateInfo> {
    static Shared<DialogPopupStateInfo> AsConfirmation(const std::string& title, const std::string& subtitle,
                                                       const std::string& positiveLabel,
                                                       const std::string& negativeLabel,
                                                       Listener<SimpleButtonType> onClick, bool autoTranslate);
    static Shared<DialogPopupStateInfo> AsPrompt(const std::string& title, const std::string& subtitle,
                                                 bool autoTranslate);

    DialogPopupStateInfo& AddButton(SimpleButtonType type, const std::string& label, bool autoTranslate);
    void Open();

    std::string Title;
    std::string Subtitle;
    bool HasCloseButton = true;
    std::vector<DialogPopupButton> Buttons;
    Listener<SimpleButtonType> ClickedButton;
};

/// A small confirmation whose buttons are made from templates by type. Any of them closes it.
class DialogPopupSlice final : public ComposedPopupSliceOf<DialogPopupStateInfo> {
private:
    DESCRIBED(DialogPopupSlice);

    void OnPrepare(DialogPopupStateInfo& stateInfo) override;
    void OnButtonClicked(SimpleButtonType type);

    std::vector<Ref<SimpleButton>> _buttonPrefabs;
};

}  // namespace Brantel::Vovezur
