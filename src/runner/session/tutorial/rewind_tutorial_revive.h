#pragma once

#include "platform/base/maths.h"
#include "runner/session/states/runner_states.h"
#include "runner/session/tutorial/tutorial_data.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

/// A crash in a tutorial does not end the run: the runner plays a short fake death, sinks, and is carried back to the
/// last checkpoint, after which the run goes on. Time is the game's, so a stopped game stops the rewind.
class RewindTutorialRevive final : public Object, public ITutorialRevive {
public:
    explicit RewindTutorialRevive(TutorialRewindSetting setting) : _setting(std::move(setting)) {}

    bool IsReviving() const override { return _rewinding; }
    void StartRevive(Shared<DeathCause> cause, bool immediately) override;
    void SetCheckpoint(Ref<Transform> checkpoint) override { _lastCheckpoint = std::move(checkpoint); }
    void Update() override;
    void ReviveDone() override;
    void SetStateAfterRevive(RunnerStates state) override { _stateAfterRevive = state; }
    RunnerStates GetStateAfterRevive() const override { return _stateAfterRevive; }

private:
    /// Where the carry back ends: the checkpoint, or with none the place of the crash.
    Vector3 Target() const;

    TutorialRewindSetting _setting;
    bool _rewinding = false;
    float _time = 0;
    Vector3 _stumblePos{};
    Vector3 _stumbleGroundPos{};
    Vector3 _fallVelocity{};
    Ref<Transform> _lastCheckpoint;
    RunnerStates _stateAfterRevive = RunnerStates::Playing;
};

}  // namespace Brantel::Vovezur
