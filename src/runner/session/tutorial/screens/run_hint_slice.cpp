/*
 * Shows hints over the run in two independent ways. RunHintSlice answers the show and hide events
 * with a visual made from a template, and RunHintComponent fades that visual through its canvas
 * group. RunHintTextController listens to power-up events instead and flashes a translated line
 * for the few types that have one. Both listeners must unregister when they go away, in
 * PrepareHide and OnDisabled.
 */
#include "runner/session/tutorial/screens/run_hint_slice.h"

#include "core/events/event_provider.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/scene_object.h"
#include "runner/powers/power_type.h"
#include "runner/session/tutorial/run_hints.h"
#include "ui/translate.h"
#include "ui/widgets/text/fading_text.h"

namespace Brantel::Vovezur {
namespace {

/// The powers whose start is announced, and how.
const char* TextOf(PowerType type) {
    switch (type) {
        case PowerType::DoubleJump:
            return "common.boards.doublejump";
        case PowerType::DoubleCoins:
            return "ui.mysteryPowerup.doubleCoins";
        case PowerType::Plus10ScoreMultiplier:
            return "ui.mysteryPowerup.plusMultiplier";
        case PowerType::RandomBoard:
            return "ui.mysteryPowerup.randomBoard";
        // Null means that this power starts without a text, and OnPowerup then shows nothing.
        default:
            return nullptr;
    }
}

}  // namespace

DESCRIBE(RunHintComponent) {
    FIELD(_canvasGroup);
    FIELD(_fadeInTime);
    FIELD(_fadeOutTime);
}

DESCRIBE(HintVisuals) {
    FIELD(VisualId);
    FIELD(Prefab);
}

DESCRIBE(RunHintSlice) {
    FIELD(_hintVisuals);
    FIELD(_root);
}

DESCRIBE(RunHintTextController) {
    FIELD(_fadingText);
    FIELD(_fadeTime);
    FIELD(_fadeWait);
}

void RunHintComponent::Show() {
    // A fade-out still running would switch the object off at its end, even though the hint had
    // been shown again meanwhile.
    _fade.Kill();
    GetObject().SetActive(true);
    // Each show starts from nothing: a hint caught at 0.6 on its way out drops to 0 and then rises
    // to 1.
    _canvasGroup->SetAlpha(0);
    _fade = Tweens::Property(_canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, _fadeInTime);
    OnShow();
}

void RunHintComponent::Hide() {
    // A fade-in still running would go on pulling the opacity up against this fade, so a hint hidden within its
    // fade-in time would brighten again before it vanished.
    _fade.Kill();
    // The object stays active until the fade is over, whereas OnHide below already runs as the
    // fade begins.
    _fade = Tweens::Property(_canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, _fadeOutTime)
                .OnComplete([this] { GetObject().SetActive(false); });
    OnHide();
}

void RunHintSlice::OnPrepare() {
    EventProvider::Ui_ShowHint.AddListener(this, &RunHintSlice::OnShowHint);
    EventProvider::Ui_HideHints.AddListener(this, &RunHintSlice::OnHideHints);
}

void RunHintSlice::PrepareHide() {
    EventProvider::Ui_ShowHint.RemoveListeners(this);
    EventProvider::Ui_HideHints.RemoveListeners(this);
    Slice::PrepareHide();
}

void RunHintSlice::OnShowHint(const Shared<RunHint>& hint) {
    if (!hint) return;
    // Asking for "a", "a", "b" makes one visual, reuses it, then replaces it. The id is stored
    // even if no template matches, so a repeated unknown id is not searched for again. Hiding
    // keeps both id and instance, ready for the next show.
    if (hint->VisualId != _lastVisualHintId) {
        _lastVisualHintId = hint->VisualId;
        if (_hintVisualInstance) _hintVisualInstance->GetObject().Destroy();
        _hintVisualInstance = nullptr;
        // The first entry with the id wins, and an entry without a template counts as no visual.
        const auto visual = std::ranges::find(_hintVisuals, hint->VisualId, &HintVisuals::VisualId);
        if (visual != _hintVisuals.end() && visual->Prefab) _hintVisualInstance = Instantiate(visual->Prefab, _root);
    }
    if (_hintVisualInstance) _hintVisualInstance->Show();
}

void RunHintSlice::OnHideHints() {
    if (_hintVisualInstance) _hintVisualInstance->Hide();
}

void RunHintTextController::OnEnabled() {
    EventProvider::Powerup_StateChanged.AddListener(this, &RunHintTextController::OnPowerup);
    EventProvider::Powerup_Restarted.AddListener(this, &RunHintTextController::OnPowerup);
}

void RunHintTextController::OnDisabled() {
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    EventProvider::Powerup_Restarted.RemoveListeners(this);
}

void RunHintTextController::OnPowerup(const PowerupStateData& state) {
    // The state event also reports powers that end, and those get no text.
    if (!state.Enabled) return;
    if (const char* key = TextOf(state.Type)) ShowText(key);
}

void RunHintTextController::ShowText(const std::string& key) {
    _fadingText->ShowText(Translate(key), _fadeWait, _fadeTime);
}

}  // namespace Brantel::Vovezur
