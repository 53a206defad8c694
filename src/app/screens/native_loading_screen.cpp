/*
 * Runs the cover that hides a scene change. Showing it fills in the text, image and colours and
 * starts a tween; hiding it runs the tween back and then switches the object off. Both directions
 * write through one method, which keeps the stored progress, the mask and the label's opacity in
 * step. Separately, the update counts down a delay, after which a routine spells out the text.
 */
#include "app/screens/native_loading_screen.h"

#include "app/screens/loading_screen_data.h"
#include "core/assets/image_loaders.h"
#include "core/time/vovezur_time.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/material.h"
#include "ui/navigation/transitions/cover_shader.h"
#include "ui/widgets/backgrounds/modular_background.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kTransitionSeconds = 1;
constexpr float kSecondsPerCharacter = 0.05f;

}  // namespace

DESCRIBE(NativeLoadingScreen) {
    FIELD(_loadingLabel);
    FIELD(_mainImage);
    FIELD(_mainImageLoader);
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_transitionMaterial, RequiredInContent());
}

void NativeLoadingScreen::OnCreated() {
    _current = this;
    // Brings the mask and the label in line with a progress of 0, so that the first show wipes in
    // from nothing.
    OnTransitionProgress(0);
    GetObject().SetActive(false);
}

void NativeLoadingScreen::ShowWith(Shared<LoadingScreenData> data) {
    static const Shared<LoadingScreenData> empty = MakeShared<EmptyLoadingScreenData>();
    if (!data) data = empty;
    // A reveal left over from the previous show would go on changing the visible characters of the
    // new text.
    _reveal.Stop();
    _loadingTextString = data->GetLoadingBarText();
    _loadingTextShownDelay = LoadingTextDelay;
    _loadingLabel->GetObject().SetActive(false);
    ShowImage(data->GetImageAssetId());
    if (_colorReceiver) _colorReceiver->ApplySchema(data->BackgroundColorSchema());
    GetObject().SetActive(true);
    StartTransition(true);
}

void NativeLoadingScreen::Hide() {
    // The object stays active until the wipe ends, or the cover would vanish at once.
    StartTransition(false).OnComplete([this] { GetObject().SetActive(false); });
}

void NativeLoadingScreen::ShowImage(const std::string& id) {
    if (id.empty()) {
        _mainImageLoader->Clear();
    } else {
        _mainImageLoader->Request(id);
    }
    _mainImage->SetActive(!id.empty());
}

Tween NativeLoadingScreen::StartTransition(bool show) {
    Diagnostics::Info(fmt::format("[AppLifeCycle] - NativeLoadingScreen ({})", show));
    _isShowing = show;
    // Two live tweens would both write the progress. The new one starts from the present value: a
    // hide at 0.4 goes from 0.4 to 0, still over the full second.
    _tween.Kill();
    const auto write = [this](float value) { OnTransitionProgress(value); };
    // Unscaled, so that a slowed or stopped game clock does not hold up the cover.
    _tween = Tweens::Value(this, _progress, show ? MaxProgress : 0.0f, kTransitionSeconds, write).SetUnscaled();
    return _tween;
}

void NativeLoadingScreen::OnTransitionProgress(float value) {
    _progress = value;
    SetMaskProgress(*_transitionMaterial, value);
    // The cover's mask cannot wipe a text: without this the label would stay over the game, whole, for the second
    // that the cover takes to go.
    _loadingLabel->SetAlpha(value);
}

void NativeLoadingScreen::OnUpdate() {
    if (_loadingTextShownDelay <= 0) return;
    _loadingTextShownDelay -= VovezurTime::unscaledDeltaTime;
    if (_loadingTextShownDelay > 0) return;
    // Any value of 0 or less makes the check at the top return, so the label is set up once for
    // each show.
    _loadingTextShownDelay = -1;
    _loadingLabel->GetObject().SetActive(true);
    _loadingLabel->SetText(_loadingTextString);
    _loadingLabel->SetVisibleCharacters(0);
    _reveal = StartRoutine(RevealText());
}

Routine NativeLoadingScreen::RevealText() {
    // Starts at 1 because none are visible yet. At 0.05 seconds each, 20 characters take about a
    // second.
    for (int shown = 1; shown <= _loadingLabel->CharacterCount(); ++shown) {
        _loadingLabel->SetVisibleCharacters(shown);
        co_await Wait::Seconds(kSecondsPerCharacter);
    }
}

}  // namespace Brantel::Vovezur
