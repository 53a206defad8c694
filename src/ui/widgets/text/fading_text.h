#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

/// A label that shows a message and fades it in or out, on unscaled time so that it also works in a pause.
class FadingText : public Component {
public:
    /// Opaque for `fadeWait` seconds, then gone over `fadeTime`; `onFaded` runs after.
    void ShowText(std::string_view text, float fadeWait, float fadeTime, std::function<void()> onFaded = nullptr);
    void ShowText(std::string_view text);
    void HideText();
    void FadeInText(std::string_view text, float fadeTime);
    void FadeOutText(float fadeTime);
    /// A fade of its own, which neither `HideText` nor the next `ShowText` stops.
    void FadeToAlpha(float fadeTime, float alpha);
    void SetAlpha(float alpha);

private:
    DESCRIBED(FadingText);

    void OnEnabled() override;
    void OnDestroyed() override { _sequence.Kill(); }

    Ref<TextLabel> _label;
    Tween _sequence;
};

}  // namespace Brantel::Vovezur
