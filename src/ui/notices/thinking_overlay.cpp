/*
 * Counts the callers that are waiting and shows one overlay while the count is above zero. The
 * static calls go to the single registered instance, where OnUpdateThinkingOverlay keeps the count
 * and SetIsShowing changes the look only when the first caller comes or the last one leaves.
 */
#include "ui/notices/thinking_overlay.h"

#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/graphics/image.h"

namespace Brantel::Vovezur {

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

DESCRIBE(ThinkingOverlay) {
    FIELD(_mainLayer);
    FIELD(_background);
    FIELD(_thinkingSprite);
    FIELD(_displayDelay);
}

void ThinkingOverlay::Show() {
    if (_instance) _instance->OnUpdateThinkingOverlay(true);
}

void ThinkingOverlay::Hide() {
    if (_instance) _instance->OnUpdateThinkingOverlay(false);
}

Hold ThinkingOverlay::ShowWhileHeld() {
    // Returns before Show, so an empty hold stands for a wait that was never counted.
    if (!_instance) return {};
    Show();
    return Hold(_instance.Get(), &Hide);
}

void ThinkingOverlay::OnCreated() {
    // The first instance stays registered; a later one reports the error and leaves it in place.
    if (_instance) {
        return Diagnostics::Error(
            "There seems to be 2 instances of the ThinkingOverlay in the scene. There should only be one.");
    }
    _instance = this;
    // Remembered because each showing starts the background at zero and fades it back to this
    // value.
    _defaultAlpha = _background->Alpha();
}

void ThinkingOverlay::OnUpdateThinkingOverlay(bool show) {
    // A Hide without a matching Show is ignored, so the count never falls below zero.
    if (_retainCount == 0 && !show) return;
    _retainCount += show ? 1 : -1;
    // The count and the look must agree at both ends; higher counts change nothing that shows.
    if (_retainCount == 1) {
        // One is reached from both sides. Show, Show, Hide counts 1, 2, 1: the first call shows
        // the overlay, and the last finds it showing with `show` false, so it changes nothing and
        // reports no error.
        if (!_isShowing) return SetIsShowing(true);
        if (show) Diagnostics::Error("Retain count on loading overlay is at 1, but the overlay is already showing");
    } else if (_retainCount == 0) {
        if (_isShowing) return SetIsShowing(false);
        Diagnostics::Error("Retain count on loading overlay is at 0, but the overlay is already hidden");
    }
}

void ThinkingOverlay::SetIsShowing(bool showing) {
    if (showing == _isShowing) return;
    // Ends the fade of an earlier showing, which could otherwise go on changing the alphas set
    // below.
    _showSequence.Kill();
    _isShowing = showing;
    _mainLayer->SetActive(showing);
    if (!showing) return;

    // The layer is already active but invisible. With the default delay of 0.2 seconds the fade
    // ends 0.7 seconds after Show, and a wait shorter than the delay shows nothing.
    _background->SetAlpha(0);
    _thinkingSprite->SetAlpha(0);
    _showSequence = TweenSequence::Start(this)
                        .AppendInterval(_displayDelay)
                        .Append(Tweens::Fade(_background, _defaultAlpha, kFadeSeconds))
                        .Join(Tweens::Fade(_thinkingSprite, 1, kFadeSeconds))
                        .SetUnscaled();
}

}  // namespace Brantel::Vovezur
