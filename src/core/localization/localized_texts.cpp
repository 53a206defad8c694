#include "core/localization/localized_texts.h"

#include <utility>

#include "core/localization/text_lookup.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {
DESCRIBE(BaseLocalized) {
    FIELD(_key, TextKeyField());
    FIELD(_textField);
}

DESCRIBE(UILocalized) {}
DESCRIBE(RichTextLocalized) {}
DESCRIBE(UIUnlocalized) {}

DESCRIBE(NumberLocalized) {
    FIELD(_textField);
}

Ref<TextLabel> BaseLocalized::GetTextObject() {
    return _textField;
}

void BaseLocalized::SetText(std::function<std::string()> text) {
    _text = std::move(text);
    _isSetAtRuntime = true;
    UpdateText();
}

void BaseLocalized::SetKey(std::string key) {
    _key = std::move(key);
    Clean();
    SetTextDirectly(TextLookup::Current().GetString(_key));
}

void BaseLocalized::SetTextDirectly(std::string_view text) {
    if (!_textField) _textField = GetComponent<TextLabel>();
    _showsFunctionText = false;
    SetLocalizedText(text);
}

void BaseLocalized::SetLocalizedText(std::string_view text) {
    if (const Ref<TextLabel> label = GetTextObject()) Present(*label, text);
}

void BaseLocalized::UpdateText() {
    if (_isSetAtRuntime) {
        if (!_text) return;
        SetLocalizedText(_text());
        _showsFunctionText = true;
    } else if (!_key.empty() || _showsFunctionText) {
        // With no key, and no function's text to take back, the label keeps what it shows: code writes some labels
        // itself, and blanking them at each change of language would wipe what it wrote.
        _showsFunctionText = false;
        SetLocalizedText(TextLookup::Current().GetString(_key));
    }
}

void BaseLocalized::OnEnabled() {
    if (!_textField) _textField = GetComponent<TextLabel>();
    _lookup = &TextLookup::Current();
    // One label's failure must not keep the others in the old language.
    _lookup->OnLocalizationLoaded.Add(this, [this] { Diagnostics::Guard([this] { UpdateText(); }); });
    UpdateText();
}

void BaseLocalized::OnDisabled() {
    if (_lookup) _lookup->OnLocalizationLoaded.RemoveAll(this);
}

void UILocalized::Present(TextLabel& label, std::string_view text) const {
    label.SetText(text);
}

void RichTextLocalized::SetColor(Color color) {
    // A colour holds whether or not the label has been found for the texts yet: set before the component is enabled,
    // it would otherwise be lost, and the label would show its template's colour.
    if (const Ref<TextLabel> label = GetTextObject() ? GetTextObject() : GetComponent<TextLabel>()) {
        label->SetColor(color);
    }
}

void RichTextLocalized::Present(TextLabel& label, std::string_view text) const {
    if (!Strings::Contains(text, EscapedBreakLine)) return label.SetText(text);
    label.SetText(Strings::Replace(text, EscapedBreakLine, UnescapedBreakLine));
}

void NumberLocalized::SetValue(FormatArg value, std::string format) {
    _value = std::move(value);
    SetFormat(std::move(format));
}

void NumberLocalized::SetFormat(std::string format) {
    _format = std::move(format);
    UpdateText();
}

void NumberLocalized::SetColor(Color color) {
    _color = color;
    UpdateText();
}

void NumberLocalized::OnCreated() {
    if (!_textField) _textField = GetComponent<TextLabel>();
    TextLookup::Current().OnLocalizationLoaded.Add(this, &NumberLocalized::UpdateText);
    UpdateText();
}

void NumberLocalized::UpdateText() {
    if (!_value || !_textField) return;
    const std::string number = TextLookup::Current().FormatNumber(*_value);
    _textField->SetText(_format.empty() ? number : Format(_format, number));
    if (_color != DefaultColor) _textField->SetColor(_color);
}

}  // namespace Brantel::Vovezur
