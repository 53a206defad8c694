#include "privacy/localization/library/localize.h"

#include <utility>

#include "platform/base/describe.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Localization {

DESCRIBE(Localize) {
    FIELD(_key);
}

DESCRIBE(LocalizeText) {}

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
    OnLocalizationChanged();
    Localization::RegisterListener(*this);
}

void Localize::OnLocalizationChanged() {
    if (!_func && _key.empty()) return;
    const std::string text = _func ? _func() : Localization::GetString(_key);
    if (!text.empty()) Present(text);
}

void LocalizeText::Present(std::string_view text) {
    GetComponent<TextLabel>()->SetText(text);
}

}  // namespace Brantel::Localization
