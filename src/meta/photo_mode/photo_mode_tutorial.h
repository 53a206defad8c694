#pragma once

#include "core/events/event_id.h"
#include "platform/base/task.h"
#include "runner/session/tutorial/base_tutorial_system.h"
#include "runner/session/tutorial/tutorial_data.h"
#include "runner/session/tutorial/tutorial_set.h"

namespace Brantel::Vovezur {

/// The tutorial system of the photo-mode scene; its data lists the set `PhotoMode`.
class PhotoModeTutorialSystem final : public BaseTutorialSystem<BaseTutorialSystemData, IBaseTutorialSystem> {};

/// One hint of the photo-mode tutorial: after its delay the open photo-mode views show it, and the player's action
/// (its completion event) ends it and moves the set on.
class PhotoModeTutorialStep final : public BaseTutorialStep {
public:
    PhotoModeTutorialStep(TutorialSteps current, TutorialSteps next, int delayMilliseconds, EventId completionEvent)
        : _current(current), _next(next), _delay(delayMilliseconds), _completionEvent(completionEvent) {}

    TutorialSteps StepID() const override { return _current; }
    bool AutoCompleted() const override { return true; }
    bool Completed() const { return _completed; }

private:
    void OnStartStep() override;
    void OnStepComplete() override;
    Task<> WaitForDelay();
    void OnDelayOver();
    void OnCompletionEvent();

    TutorialSteps _current;
    TutorialSteps _next;
    int _delay = 0;
    EventId _completionEvent;
    bool _completed = false;
};

/// Guides a first visit through the courier choice, the backgrounds and AR.
class PhotoModeTutorialSet final : public BaseTutorialSet {
public:
    using BaseTutorialSet::BaseTutorialSet;

    void StartTutorial() override;

protected:
    Shared<BaseTutorialStep> CreateTutorialStep(TutorialSteps step) override;
};

}  // namespace Brantel::Vovezur
