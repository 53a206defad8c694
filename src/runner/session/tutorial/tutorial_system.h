#pragma once

#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/session/tutorial/tutorial_ids.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

enum class RunnerStates;
struct DeathCause;

/// What a scene's tutorial system offers: one set at a time, whose completion is saved so that it never comes again.
class IBaseTutorialSystem {
public:
    virtual ~IBaseTutorialSystem() = default;

    /// Raised with the set that has just been completed.
    virtual Event<TutorialSet>& OnTutorialCompleted() = 0;
    /// Starts the set unless it has no data or is completed already.
    virtual void SetActiveTutorialSet(TutorialSet set) = 0;
    /// Ends the current set without saving it as completed.
    virtual void ClearCurrentTutorialSet() = 0;
    virtual bool IsTutorialActive() const = 0;
    virtual bool IsTutorialActive(TutorialID id) const = 0;
    /// The current set's view in the run, if it has one.
    virtual std::optional<std::string> GetCurrentTutorialUI() const = 0;
    virtual std::optional<std::string> GetCurrentTutorialSectionID() const = 0;
    virtual void ForceCompleteCurrentTutorial() = 0;
    /// Does nothing without a current set.
    virtual void SetCurrentTutorialStep(TutorialSteps step) = 0;
};

/// Carries the runner back after a crash in a tutorial, in place of a death.
class ITutorialRevive {
public:
    virtual ~ITutorialRevive() = default;

    virtual bool IsReviving() const = 0;
    /// With no cause there is no fake death; `immediately` also skips the sink.
    virtual void StartRevive(Shared<DeathCause> cause, bool immediately) = 0;
    virtual void SetCheckpoint(Ref<Transform> checkpoint) = 0;
    /// In each frame of the state `BeingMoved`.
    virtual void Update() = 0;
    virtual void ReviveDone() = 0;
    /// Read when the state machine is made, which then leads there from `BeingMoved`.
    virtual void SetStateAfterRevive(RunnerStates state) = 0;
    virtual RunnerStates GetStateAfterRevive() const = 0;
};

/// The tutorial system of the run, which also rewinds crashes, places the guide arrow and nags for a board.
class ITutorialSystem : public IBaseTutorialSystem {
public:
    /// Null while no set rewinds.
    virtual Shared<ITutorialRevive> ReviveSystem() const = 0;
    /// Whether a crash rewinds instead of killing.
    virtual bool IsReviveAllowed() const = 0;
    virtual void PlayerReachedCheckpoint(Ref<Transform> checkpoint) = 0;
    virtual void ShowHoverboardHint() = 0;
    /// The main menu that the current set names, if it names one.
    virtual std::optional<std::string> GetCurrentTutorialMainMenu() const = 0;
    /// Ignored during a rewind.
    virtual void ShowArrow(TutorialArrowDirection direction, bool isLoop) = 0;
    virtual void StopArrowLoop() = 0;
};

}  // namespace Brantel::Vovezur
