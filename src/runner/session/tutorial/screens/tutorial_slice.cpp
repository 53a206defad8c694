/*
 * Shows the tutorial's texts and the animated hoverboard prompt in answer to events from the
 * steps. A board step's show event starts the animation and sets a lasting text; its hide event,
 * or a timer for the optional step, takes both away. Other steps' messages arrive as fade texts
 * and share the same text widget, so a new message replaces the one on display.
 */
#include "runner/session/tutorial/screens/tutorial_slice.h"

#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "ui/translate.h"
#include "ui/widgets/text/fading_text.h"

namespace Brantel::Vovezur {
namespace {

bool ForceHoverboardInteraction() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    return general && general->ForceTutorialHoverboardInteraction;
}

bool IsBoardStep(TutorialSteps step) {
    return step == TutorialSteps::RunTutorialAllowHoverboard || step == TutorialSteps::RunTutorialForceHoverboard;
}

}  // namespace

DESCRIBE(TutorialSlice) {
    FIELD(_text);
    FIELD(_displayTime);
    FIELD(_fadeTime);
    FIELD(_hoverboardAnimation);
}

DESCRIBE(HoverboardTutorialHandler) {
    FIELD(_forcedTutorialElement);
    FIELD(_regularTutorialElement);
}

void TutorialSlice::OnPrepare() {
    // Read once here and kept for HidePrompt, so a later change in the game data has no effect on
    // a slice already prepared.
    _forceHoverboardInteraction = ForceHoverboardInteraction();
    EventProvider::Tutorial_ShowStepUI.AddListener(this, &TutorialSlice::OnShowStepUI);
    EventProvider::Tutorial_HideStepUI.AddListener(this, &TutorialSlice::OnHideStepUI);
    EventProvider::Tutorial_ShowFadeText.AddListener(this, &TutorialSlice::ShowFadeText);
    _hoverboardAnimation->GetObject().SetActive(false);
}

void TutorialSlice::PrepareHide() {
    EventProvider::Tutorial_ShowStepUI.RemoveListeners(this);
    EventProvider::Tutorial_HideStepUI.RemoveListeners(this);
    EventProvider::Tutorial_ShowFadeText.RemoveListeners(this);
    Slice::PrepareHide();
}

// The forced board step keeps its prompt until it is hidden by event, while the optional one shows
// it for a single pass of the clip. Other steps have no prompt.
void TutorialSlice::OnShowStepUI(TutorialSteps step) {
    if (step == TutorialSteps::RunTutorialForceHoverboard) ShowPrompt(/*once=*/false);
    if (step == TutorialSteps::RunTutorialAllowHoverboard) ShowPrompt(/*once=*/true);
}

void TutorialSlice::ShowPrompt(bool once) {
    _hoverboardAnimation->GetObject().SetActive(true);
    // A repeated show while the clip is running neither restarts it nor moves the timer; only the
    // text is set again.
    if (!_hoverboardAnimation->IsPlaying()) {
        _hoverboardAnimation->Play();
        if (once) {
            // A timer left from an earlier prompt would otherwise cut this one short.
            _hideRoutine.Stop();
            const Shared<AnimationClip>& clip = _hoverboardAnimation->CurrentClip();
            // Without a current clip the wait is 0 seconds.
            _hideRoutine = StartRoutine(HideAfterRealSeconds(clip ? clip->Length() : 0));
        }
    }
    ShowText(DoubleTapForHoverboardKey);
}

Routine TutorialSlice::HideAfterRealSeconds(float seconds) {
    // Real time is not stretched by the tutorial's slow motion: a 3 second wait stays 3 seconds at
    // half speed, where game time would need 6.
    co_await Wait::RealSeconds(seconds);
    HidePrompt();
}

void TutorialSlice::OnHideStepUI(TutorialSteps step) {
    // Hide events of other steps must not take the board prompt away.
    if (IsBoardStep(step)) HidePrompt();
}

void TutorialSlice::HidePrompt() {
    _hoverboardAnimation->GetObject().SetActive(false);
    _text->ShowText("");
    if (_forceHoverboardInteraction) _text->HideText();
}

void TutorialSlice::ShowText(const std::string& key) {
    // A message still fading would otherwise go on fading the prompt that replaces it.
    _text->HideText();
    _text->ShowText(Translate(key));
}

void TutorialSlice::ShowFadeText(const std::string& key) {
    _text->ShowText(Translate(key), _displayTime, _fadeTime);
}

void HoverboardTutorialHandler::OnCreated() {
    // Decided once at creation, and exactly one of the two elements is left active.
    const bool forced = ForceHoverboardInteraction();
    _forcedTutorialElement->SetActive(forced);
    _regularTutorialElement->SetActive(!forced);
}

}  // namespace Brantel::Vovezur
