/*
 * Shows a message on one label and drives its opacity with tweens. The timed show chains a wait, a
 * fade and an optional callback into one sequence, kept in `_sequence` so that later calls and the
 * destruction can kill it. The single fades are started apart and are not kept there.
 */
#include "ui/widgets/text/fading_text.h"

#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(FadingText) {
    FIELD(_label);
}

void FadingText::OnEnabled() {
    _label->SetText("");
}

void FadingText::ShowText(std::string_view text, float fadeWait, float fadeTime, std::function<void()> onFaded) {
    SetAlpha(1);
    _label->SetText(text);
    _sequence.Kill();
    // With a wait of 2 and a fade of 0.5, the text begins to fade at 2 s and the callback runs at
    // 2.5 s.
    TweenSequence sequence = TweenSequence::Start(this).AppendInterval(fadeWait).Append(
        Tweens::Fade(_label, 0.0f, fadeTime).SetEase(Ease::Linear));
    if (onFaded) sequence = sequence.AppendCallback(std::move(onFaded));
    sequence.SetUnscaled();
    _sequence = sequence;
}

void FadingText::ShowText(std::string_view text) {
    SetAlpha(1);
    _label->SetText(text);
}

void FadingText::HideText() {
    _sequence.Kill();
    SetAlpha(0);
}

void FadingText::FadeInText(std::string_view text, float fadeTime) {
    _sequence.Kill();
    _label->SetText(text);
    SetAlpha(0);
    FadeToAlpha(fadeTime, 1);
}

void FadingText::FadeOutText(float fadeTime) {
    _sequence.Kill();
    FadeToAlpha(fadeTime, 0);
}

void FadingText::FadeToAlpha(float fadeTime, float alpha) {
    Tweens::Fade(_label, alpha, fadeTime).SetEase(Ease::Linear).SetUnscaled().SetOwner(this);
}

void FadingText::SetAlpha(float alpha) {
    _label->SetAlpha(alpha);
}

}  // namespace Brantel::Vovezur
