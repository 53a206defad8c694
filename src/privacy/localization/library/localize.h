#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/attribute.h"
#include "platform/scene/component.h"
#include "privacy/localization/library/culture_font_fallbacks.h"
#include "privacy/localization/library/localization.h"

namespace Brantel {
class Font;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Localization {

/// Presents what a function gives, or else the facade's text for a key. The game's screens use `RichTextLocalized`.
class Localize : public Component, public ILocalizationListener {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    const std::function<std::string()>& Func() const { return _func; }
    void SetFunc(std::function<std::string()> text);

protected:
    /// Presents the function's text, or else the key's; nothing when that is empty.
    virtual void OnLocalizationChanged();
    /// Finds what the text goes to, and presents it.
    virtual void Initialize() = 0;
    /// Never called with an empty text.
    virtual void Present(std::string_view text) = 0;
    virtual void Dispose() {}

    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(Localize);

    std::string _key;
    std::function<std::string()> _func;

protected:
    /// Whether a rich text takes the direction of the facade's texts.
    bool AllowRLT = true;
};

/// A `Localize` over the component of type `T` on its object, which it finds as it is created.
template <class T>
class LocalizeOf : public Localize {
protected:
    void Initialize() override;

    Ref<T> _component;
};

/// Writes to the label on its object, as plain text.
class LocalizeText : public LocalizeOf<TextLabel> {
protected:
    void Present(std::string_view text) override;

private:
    DESCRIBED(LocalizeText);
};

/// Writes to the label on its object, with its tags.
class LocalizeRichText : public LocalizeOf<TextLabel> {
protected:
    void Present(std::string_view text) override;

private:
    DESCRIBED(LocalizeRichText);
};

/// Marks a field that holds a key of the library's texts, for the tools that edit content.
class BrantelLocalizeKeyAttribute final : public Attribute {};

}  // namespace Brantel::Localization
