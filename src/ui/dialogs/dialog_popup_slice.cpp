/*
 * Builds the content of a simple dialog and shows it. The factories fill a state info with texts
 * and buttons, Open queues the navigation with it, and OnPrepare turns it into title elements and
 * buttons made from prefabs. A click is passed to the info's listener, and then the popup goes
 * back. Keys are translated while the info is being built, so the slice handles finished text
 * only.
 */
#include "ui/dialogs/dialog_popup_slice.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

namespace {

std::string TextOf(const std::string& textOrKey, bool isKey) {
    return isKey ? Translate(textOrKey) : textOrKey;
}

}  // namespace

DESCRIBE(DialogPopupSlice) {
    FIELD(_buttonPrefabs);
}

Shared<DialogPopupStateInfo> DialogPopupStateInfo::AsConfirmation(const std::string& title, const std::string& subtitle,
                                                                  const std::string& positiveLabel,
                                                                  const std::string& negativeLabel,
                                                                  Listener<SimpleButtonType> onClick,
                                                                  bool autoTranslate) {
    // The one flag covers all four texts, so keys and finished text can't be mixed in a call. The
    // positive button is added first, and OnPrepare keeps that order.
    const Shared<DialogPopupStateInfo> info = AsPrompt(title, subtitle, autoTranslate);
    info->AddButton(SimpleButtonType::Positive, positiveLabel, autoTranslate);
    info->AddButton(SimpleButtonType::Negative, negativeLabel, autoTranslate);
    info->ClickedButton = std::move(onClick);
    return info;
}

Shared<DialogPopupStateInfo> DialogPopupStateInfo::AsPrompt(const std::string& title, const std::string& subtitle,
                                                            bool autoTranslate) {
    const auto info = MakeShared<DialogPopupStateInfo>();
    info->Title = TextOf(title, autoTranslate);
    info->Subtitle = TextOf(subtitle, autoTranslate);
    info->HasCloseButton = false;
    return info;
}

// Returns the info itself, so that calls can be chained, for instance to give buttons to a prompt,
// which starts with none.
DialogPopupStateInfo& DialogPopupStateInfo::AddButton(SimpleButtonType type, const std::string& label,
                                                      bool autoTranslate) {
    Buttons.push_back({type, TextOf(label, autoTranslate)});
    return *this;
}

void DialogPopupStateInfo::Open() {
    // shared_from_this needs an info that is already held by a Shared, as those from the factories
    // are; one on the stack would throw here.
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDialogPopupView,
                                                  Shared<StateInfo>(shared_from_this()));
}

void DialogPopupSlice::OnPrepare(DialogPopupStateInfo& stateInfo) {
    Popup().ShowTitleElements(!stateInfo.Title.empty(), !stateInfo.Subtitle.empty());
    // Raw, because the texts were translated when the info was made.
    Popup().SetTitleTextRaw(stateInfo.Title, stateInfo.Subtitle);
    for (const DialogPopupButton& button : stateInfo.Buttons) {
        // The first prefab of the button's type is used. A type without a prefab gets no button,
        // and nothing reports it.
        const auto prefab = std::ranges::find(_buttonPrefabs, button.Type, &SimpleButton::Type);
        if (prefab != _buttonPrefabs.end())
            Popup().AddButton(*prefab, button.Label, {this, &DialogPopupSlice::OnButtonClicked});
    }
}

void DialogPopupSlice::OnButtonClicked(SimpleButtonType type) {
    // The listener hears of the click before the popup starts to go back.
    _stateInfo->ClickedButton(type);
    GoBack();
}

}  // namespace Brantel::Vovezur
