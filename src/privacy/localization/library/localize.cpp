/*
 * Keeps a label showing the text of a function or a key. A change of either, and the creation of
 * the component, lead to `OnLocalizationChanged`, which picks the text and hands it to `Present`;
 * the subclasses there decide whether tags are read. The label has to be found before any text is
 * presented.
 */
#include "privacy/localization/library/localize.h"

#include <utility>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Localization {

DESCRIBE(Localize) {
    FIELD(_key, BrantelLocalizeKeyAttribute());
    FIELD(AllowRLT);
}

DESCRIBE(LocalizeText) {}

DESCRIBE(LocalizeRichText) {}

DESCRIBE(CultureFont) {
    FIELD(BaseFont);
    FIELD(FallbackFonts);
}

DESCRIBE(LocalizationCultureFontFallbacks) {
    FIELD(CultureFonts);
}

DESCRIBE(LocalizationGlobalCultureFontFallbacks) {
    FIELD(FontAssets);
}

void Localize::SetKey(std::string key) {
    _key = std::move(key);
    OnLocalizationChanged();
}

void Localize::SetFunc(std::function<std::string()> text) {
    _func = std::move(text);
    OnLocalizationChanged();
}

void Localize::OnCreated() {
    Initialize();
    Localization::RegisterListener(*this);
}

void Localize::OnDestroyed() {
    // Unregistering comes first, so the listener list no longer holds this object when `Dispose`
    // runs.
    Localization::UnregisterListener(*this);
    Dispose();
}

template <class T>
void LocalizeOf<T>::Initialize() {
    // `Present` writes through `_component`, so it is set before the first text goes out.
    _component = GetComponent<T>();
    OnLocalizationChanged();
}

// The template's body is visible only here, so each further component type needs a line like this
// one to link.
template class LocalizeOf<TextLabel>;

void Localize::OnLocalizationChanged() {
    // With neither source set, the label keeps the text it already has.
    if (!_func && _key.empty()) return;
    // A function wins over a key, even when it gives an empty text: the key is not tried then.
    const std::string text = _func ? _func() : Localization::GetString(_key);
    if (!text.empty()) Present(text);
}

void LocalizeText::Present(std::string_view text) {
    _component->SetRichText(false);
    _component->SetText(text);
}

void LocalizeRichText::Present(std::string_view text) {
    _component->SetRichText(true);
    _component->SetText(text);
    // The labels draw left to right only. The library's own system never has right-to-left texts; one that had would
    // need a label that lays its lines out the other way.
    if (AllowRLT && Localization::IsRightToLeftText()) {
        Diagnostics::Warning("LocalizeRichText: a right-to-left text is drawn left to right");
    }
}

}  // namespace Brantel::Localization
