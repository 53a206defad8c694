#pragma once

namespace Brantel {

enum class TimeScaleKey { Default, Pause, TimeLimitedRun, HoverboardTutorial, Debug, Tutorial, MysteryHurdleRun };

/// Lets each feature own one factor of the game's time scale. Nothing resets a factor: its owner puts it back to 1.
namespace TimeScaleController {

/// Sets the factor at once, or ramps it from where it is over `duration` unscaled seconds.
void ChangeTimeScale(TimeScaleKey key, float target, float duration = 0);
float GetTimeScale(TimeScaleKey key);
/// The product of all factors.
float TimeScale();
/// Advances the ramps. `TimeBehavior` calls it once a frame.
void Update(float unscaledDeltaTime);

}  // namespace TimeScaleController
}  // namespace Brantel
