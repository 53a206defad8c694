/*
 * Runs a two-part black-out on one shared component. `Show` drives the mask material from
 * uncovered to covered through the cut-off image, and `Hide` swaps in the plain fader and takes
 * its alpha to 0. Both share one tween and one callback, so a new call replaces what is running.
 */
#include "ui/navigation/transitions/native_black_screen.h"

#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/material.h"
#include "ui/navigation/transitions/cover_shader.h"

namespace Brantel::Vovezur {

DESCRIBE(NativeBlackScreen) {
    FIELD(_transitionMaterial, RequiredInContent());
    FIELD(_fader);
    FIELD(_cutOff);
}

void NativeBlackScreen::OnCreated() {
    _instance = this;
    GetObject().SetActive(false);
}

void NativeBlackScreen::Show(float sprayTime, float alphaTime, Listener<> callback) {
    _sprayTime = sprayTime;
    _alphaTime = alphaTime;
    _callback = std::move(callback);
    _cutOff->GetObject().SetActive(true);
    _fader->GetObject().SetActive(false);
    GetObject().SetActive(true);
    _tween.Kill();
    // A finished wipe leaves the material at 0, fully covered, so the start value is written
    // before the new tween takes over.
    OnTransitionProgress(MaxProgress);
    _tween = Tweens::Value(this, MaxProgress, 0.0f, sprayTime, [this](float value) { OnTransitionProgress(value); })
                 .SetUnscaled()
                 .OnComplete([this] { InvokeCallback(); });
}

void NativeBlackScreen::Hide(Listener<> callback) {
    _callback = std::move(callback);
    _tween.Kill();
    _cutOff->GetObject().SetActive(false);
    _fader->GetObject().SetActive(true);
    // Black again, because an earlier fade left the alpha at 0. It also matches the covered mask,
    // which hides the swap of images.
    _fader->SetColor(Color::Black());
    // Set directly, so that `Progress` reads as covered even when a wipe was cut short; the
    // material is left alone.
    _progress = 0;
    _tween = Tweens::Fade(_fader, 0, _alphaTime).SetUnscaled().OnComplete([this] {
        // Before the callback: if that calls `Show`, switching off afterwards would hide the new
        // wipe.
        GetObject().SetActive(false);
        InvokeCallback();
    });
}

void NativeBlackScreen::InvokeCallback() {
    // A copy: the show's callback calls `Hide`, which replaces the stored one while it runs.
    if (const Listener<> callback = _callback) callback();
}

void NativeBlackScreen::OnTransitionProgress(float value) {
    _progress = value;
    SetMaskProgress(*_transitionMaterial, value);
}

}  // namespace Brantel::Vovezur
