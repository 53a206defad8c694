/*
 * Runs the photo-mode hints as a chain read from one table. The set starts at the characters step
 * and builds a step object from the row that matches. The step listens for its completion event,
 * presents itself to the open slices once its delay is over, and tells them it has ended when the
 * event arrives. It then hands the tutorial system the next step or, at the end of the chain,
 * completes itself.
 */
#include "meta/photo_mode/photo_mode_tutorial.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "meta/photo_mode/photo_mode_character_interaction_slice.h"
#include "meta/photo_mode/photo_mode_slice.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur {
namespace {

struct StepRow {
    TutorialSteps current;
    TutorialSteps next;
    int delayMilliseconds;
    EventId completion;
};

// Each `next` leads to the row that follows, with None closing the chain. The characters hint
// alone waits, 10000 ms; the other two show at once.
constexpr StepRow kSteps[] = {
    {TutorialSteps::PhotoModeCharacters, TutorialSteps::PhotoModeBackgrounds, 10000,
     EventId::Tutorial_Photo_Characters},
    {TutorialSteps::PhotoModeBackgrounds, TutorialSteps::PhotoModeTryAR, 0, EventId::Tutorial_Photo_Backgrounds},
    {TutorialSteps::PhotoModeTryAR, TutorialSteps::None, 0, EventId::Tutorial_Try_AR},
};

template <class T>
Ref<T> OpenSlice() {
    // Without a navigation manager the result is null too, so callers need only test the slice.
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    return navigation ? navigation->GetSliceManager().TryGetActiveSliceAs<T>() : nullptr;
}

}  // namespace

void PhotoModeTutorialStep::OnStartStep() {
    // Listening begins before the delay, so an action within the characters hint's 10 seconds
    // already completes the step; OnDelayOver then finds _completed set and shows nothing.
    EventProvider::TryAddListener(_completionEvent, {this, &PhotoModeTutorialStep::OnCompletionEvent});
    if (_delay < 1) return OnDelayOver();
    WaitForDelay();
}

Task<> PhotoModeTutorialStep::WaitForDelay() {
    co_await DelayMilliseconds(_delay);
    OnDelayOver();
}

void PhotoModeTutorialStep::OnDelayOver() {
    if (_completed) return;
    if (const Ref<PhotoModeCharacterInteractionSlice> posing = OpenSlice<PhotoModeCharacterInteractionSlice>()) {
        posing->OnTutorialStepStarted(_current);
    }
    if (_current != TutorialSteps::PhotoModeTryAR) return;
    if (const Ref<PhotoModeSlice> base = OpenSlice<PhotoModeSlice>()) base->OnTutorialStepStarted(_current);
}

void PhotoModeTutorialStep::OnCompletionEvent() {
    if (_completed) return;
    // Set before the slices and the system are called, so the same event raised from inside those
    // calls is ignored.
    _completed = true;
    if (const Ref<PhotoModeCharacterInteractionSlice> posing = OpenSlice<PhotoModeCharacterInteractionSlice>()) {
        posing->OnTutorialStepEnded(_current);
    }
    if (const Ref<PhotoModeSlice> base = OpenSlice<PhotoModeSlice>()) base->OnTutorialStepEnded(_current);
    if (_next == TutorialSteps::None) return CompleteStep(false);
    // Moving on records this step, which completes itself with the move.
    if (const Ref<IBaseTutorialSystem> system = GetSystem<IBaseTutorialSystem>()) system->SetCurrentTutorialStep(_next);
}

void PhotoModeTutorialStep::OnStepComplete() {
    EventProvider::TryRemoveListener(_completionEvent, {this, &PhotoModeTutorialStep::OnCompletionEvent});
}

void PhotoModeTutorialSet::StartTutorial() {
    BaseTutorialSet::StartTutorial();
    SetCurrentStep(TutorialSteps::PhotoModeCharacters);
}

// A step without a row ends in ThrowUnsupported, so a new hint needs its own row as well as a
// `next` that leads to it.
Shared<BaseTutorialStep> PhotoModeTutorialSet::CreateTutorialStep(TutorialSteps step) {
    for (const StepRow& row : kSteps) {
        if (row.current == step) {
            return MakeShared<PhotoModeTutorialStep>(row.current, row.next, row.delayMilliseconds, row.completion);
        }
    }
    ThrowUnsupported(step);
}

}  // namespace Brantel::Vovezur
