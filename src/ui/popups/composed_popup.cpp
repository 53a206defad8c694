/*
 * Lets code fill and listen to a popup whose parts may be missing, by passing each call on to the
 * part that handles it. Clicks are wired in the `OnCreated` methods. On a tap on the close button
 * or beside the window, the registered callbacks run first and the navigation back comes after
 * them. Title texts are stored either as raw text or as a key that is translated when the label
 * asks for it.
 */
#include "ui/popups/composed_popup.h"

#include "core/localization/localized_texts.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(ComposedPopupButtons) {
    FIELD(_buttonContainer);
    FIELD(_buttons);
}

DESCRIBE(ComposedPopupTitle) {
    FIELD(_title, OptionalReference());
    FIELD(_subtitle, OptionalReference());
}

DESCRIBE(ComposedPopupClickOutside) {
    FIELD(_button);
}

DESCRIBE(ComposedPopupDynamicBackground) {
    FIELD(_slice, OptionalReference());
    FIELD(_rootRects);
}

DESCRIBE(ComposedPopup) {
    FIELD(_buttons, OptionalReference());
    FIELD(_title, OptionalReference());
    FIELD(_clickOutside, OptionalReference());
    FIELD(_closeButton, OptionalReference());
    FIELD(_navigateBackWhenCloseButtonPressed);
}

void ComposedPopupButtons::AddRuntimeButton(Ref<SimpleButton> buttonTemplate, std::string label,
                                            Listener<SimpleButtonType> onClick) {
    const Ref<SimpleButton> button = Instantiate(buttonTemplate, _buttonContainer);
    button->SetLabel(std::move(label));
    // The type is read once, here, and handed to the listener at every click, so one listener can
    // serve several buttons.
    button->OnClick.Add(this, [onClick = std::move(onClick), type = button->Type()] { onClick(type); });
    // Kept apart from the authored buttons; without this entry `GetButtonByType` would not find
    // the new button.
    _runtimeButtons.push_back(button);
}

Ref<SimpleButton> ComposedPopupButtons::GetButtonByType(SimpleButtonType type) const {
    // The order of the two lists decides between duplicates: if an authored and an added button
    // share a type, the authored one is returned. Within a list the first match wins, and null
    // entries are skipped.
    for (const auto* buttons : {&_buttons, &_runtimeButtons}) {
        for (const Ref<SimpleButton>& button : *buttons) {
            if (button && button->Type() == type) return button;
        }
    }
    return nullptr;
}

void ComposedPopupTitle::ShowElements(bool title, bool subtitle) {
    if (_title) _title->GetObject().SetActive(title);
    if (_subtitle) _subtitle->GetObject().SetActive(subtitle);
}

// The two texts differ in what counts as "leave it": the title is skipped when empty, the subtitle
// only when absent. So `SetTextRaw("", "")` keeps the present title but sets the subtitle to an
// empty text.
void ComposedPopupTitle::SetTextRaw(const std::string& title, const std::optional<std::string>& subtitle) {
    if (_title && !title.empty()) {
        // Drops the former key, so that `GetTitleKey` does not go on translating a title that is
        // no longer shown.
        _titleKey.clear();
        _title->SetText([title] { return title; });
    }
    if (_subtitle && subtitle) {
        _subtitleKey.clear();
        _subtitle->SetText([text = *subtitle] { return text; });
    }
}

// The label gets a callback, not a finished text, so the translation is made from whatever key is
// stored when it is called. The key is therefore stored first, and it is stored even if there is
// no label, which keeps `GetTitleKey` usable. Unlike in `SetTextRaw`, an empty title key is not
// skipped.
void ComposedPopupTitle::SetTextKey(std::string titleKey, std::optional<std::string> subtitleKey) {
    _titleKey = std::move(titleKey);
    if (_title) _title->SetText([this] { return GetTitleKey(); });
    // Without a subtitle key, both the earlier key and the text on the label stay as they are.
    if (!subtitleKey) return;
    _subtitleKey = std::move(*subtitleKey);
    if (_subtitle) _subtitle->SetText([this] { return GetSubtitleKey(); });
}

std::string ComposedPopupTitle::GetTitleKey() const {
    return Translate(_titleKey);
}

std::string ComposedPopupTitle::GetSubtitleKey() const {
    return Translate(_subtitleKey);
}

void ComposedPopupClickOutside::OnCreated() {
    _button->OnClick.Add(this, &ComposedPopupClickOutside::OnButtonClicked);
}

void ComposedPopupClickOutside::OnButtonClicked() {
    // Listeners run before the navigation, so they can still act before this popup is asked to go.
    OnClickOutside();
    NavigationManager::Instance().GoBack();
}

void ComposedPopupDynamicBackground::OnCreated() {
    // A slice set in content takes precedence over one found among the parents. One of the two
    // must exist, since the next line uses it without a check.
    if (!_slice) _slice = GetComponentInParent<Slice>();
    _slice->OnPrepareShow.Add(this, &ComposedPopupDynamicBackground::RebuildLayout);
}

void ComposedPopupDynamicBackground::RebuildLayout() {
    // The rects are rebuilt in the order in which content lists them.
    for (const Ref<RectTransform>& rect : _rootRects) {
        Layout::RebuildNow(*rect);
    }
}

void ComposedPopup::AddButton(Ref<SimpleButton> buttonTemplate, std::string label, Listener<SimpleButtonType> onClick) {
    if (_buttons) _buttons->AddRuntimeButton(buttonTemplate, std::move(label), std::move(onClick));
}

Ref<SimpleButton> ComposedPopup::GetButtonByType(SimpleButtonType type) const {
    return _buttons ? _buttons->GetButtonByType(type) : nullptr;
}

void ComposedPopup::ShowCloseButton(bool show) {
    if (_closeButton) _closeButton->GetObject().SetActive(show);
}

void ComposedPopup::AddClickOutsideListener(Listener<> listener) {
    if (_clickOutside) _clickOutside->OnClickOutside.Add(std::move(listener));
}

void ComposedPopup::RemoveClickOutsideListener(const Listener<>& listener) {
    if (_clickOutside) _clickOutside->OnClickOutside.Remove(listener);
}

void ComposedPopup::ShowTitleElements(bool title, bool subtitle) {
    if (_title) _title->ShowElements(title, subtitle);
}

void ComposedPopup::SetTitleTextRaw(const std::string& title, const std::optional<std::string>& subtitle) {
    _title->SetTextRaw(title, subtitle);
}

void ComposedPopup::SetTitleTextKey(std::string titleKey, std::optional<std::string> subtitleKey) {
    _title->SetTextKey(std::move(titleKey), std::move(subtitleKey));
}

void ComposedPopup::OnCreated() {
    if (_closeButton) _closeButton->OnClick.Add(this, &ComposedPopup::OnCloseClick);
}

void ComposedPopup::OnCloseClick() {
    // The action runs whether or not the popup then goes back. With
    // `_navigateBackWhenCloseButtonPressed` off, it is all that this handler does, so closing the
    // popup is left to the action.
    _onClose();
    if (_navigateBackWhenCloseButtonPressed) NavigationManager::Instance().GoBack();
}

}  // namespace Brantel::Vovezur
