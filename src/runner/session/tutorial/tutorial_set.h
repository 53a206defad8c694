#pragma once

#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "runner/session/tutorial/tutorial_data.h"

namespace Brantel::Vovezur {

class TutorialModel;

/// One step of a tutorial set: it waits for an action of the player, or shows a message.
class BaseTutorialStep : public Object {
public:
    /// Whether it was skipped, and so is not saved.
    Event<bool> TutorialStepCompleted;

    virtual TutorialSteps StepID() const = 0;
    /// A required step must be saved before its set counts as completed.
    virtual bool IsRequired() const { return true; }
    /// Saved when the set moves on to another step.
    virtual bool AutoCompleted() const { return false; }
    virtual void ShowUI();
    virtual void HideUI();

    void StartStep();
    /// Once for each start: a step that is already complete is not completed again.
    void CompleteStep(bool skip);
    bool IsRunning() const { return _running; }

protected:
    virtual void OnStartStep() = 0;
    virtual void OnStepComplete() = 0;

private:
    bool _running = false;
};

/// An ordered list of steps, moved along by the track's step triggers. Completion is saved in the tutorial model.
class BaseTutorialSet : public Object {
public:
    explicit BaseTutorialSet(const TutorialSetData& data) : ID(data.ID), SetID(data.SetID), _data(data) {}

    Event<> TutorialSetCompleted;
    const TutorialID ID;
    const Vovezur::TutorialSet SetID;

    /// Makes the steps of the data; throws for a step that this set does not know.
    virtual void StartTutorial();
    /// Logs an error for a step that is not in the set, and keeps the present one.
    void SetCurrentStep(TutorialSteps step);
    void CompleteTutorial(DateTime time);
    /// Completes the current step, as done, and then the set.
    void ForceComplete();
    /// Ends the current step unsaved, and leaves.
    void Clear();

    const TutorialSetData& Data() const { return _data; }
    const Shared<BaseTutorialStep>& CurrentStep() const { return _currentStep; }

protected:
    /// Throws `InvalidOperationException` for a step that the set does not know.
    virtual Shared<BaseTutorialStep> CreateTutorialStep(TutorialSteps step) = 0;
    /// Puts the run back as it was; on completion and on clearing.
    virtual void OnTutorialExit() {}

    [[noreturn]] static void ThrowUnsupported(TutorialSteps step);
    static TutorialModel& Model();

private:
    void OnStepCompleted(bool skip);

    TutorialSetData _data;
    Shared<BaseTutorialStep> _currentStep;
    OrderedMap<TutorialSteps, Shared<BaseTutorialStep>> _steps;
    bool _exited = false;
};

/// A set that keeps the run simple while it lasts: the runner does not speed up and a double tap spends no board. Its
/// exit puts both back.
class SimplifiedRunTutorialSet : public BaseTutorialSet {
public:
    using BaseTutorialSet::BaseTutorialSet;

    void StartTutorial() override;

protected:
    void OnTutorialExit() override;
    /// Applies the run's settings, or puts them back.
    virtual void Simplify(bool simplified);
};

/// Builds the class that plays a set; null, with an error, for one that this game cannot play.
namespace TutorialSetFactory {
Shared<BaseTutorialSet> CreateTutorialSet(const TutorialSetData& data);
}

}  // namespace Brantel::Vovezur
