#pragma once

namespace Brantel {

/// The phases of one frame, in the order in which they run.
enum class FramePhase {
    Input,
    /// Tasks resume, and workers hand back their results.
    FinishedWork,
    Time,
    Start,
    Update,
    /// Routines, then tweens.
    Routines,
    Animators,
    Triggers,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
};

/// A platform module's share of every frame. Declare one at namespace scope in the module's `.cpp`:
///
///     const FrameStep kStep(FramePhase::Triggers, &DetectTriggers);
///
/// A step runs after the loop's own work of that phase; the steps of one phase run by rising `order`.
class FrameStep {
public:
    FrameStep(FramePhase phase, void (*run)(), int order = 0);
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

private:
    FramePhase _phase;
};

/// Puts a module's global state back as it was at launch. Declared like a `FrameStep`; it runs in `FrameLoop::Reset`,
/// after all scene objects are gone.
class ResetStep {
public:
    explicit ResetStep(void (*run)());
    ~ResetStep();
    ResetStep(const ResetStep&) = delete;
    ResetStep& operator=(const ResetStep&) = delete;
};

/// Runs frames. It needs no window. An exception from a hook, a routine or a step is logged and the frame goes on.
class FrameLoop {
public:
    /// Runs every phase once. `realSeconds` is the time that has passed since the last frame.
    static void RunFrame(double realSeconds);

    /// These call the matching hook of every created component on an active object.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    /// Unwinds every task, destroys every scene and object, forgets the loaded assets and puts time back to zero.
    /// For the end of the program, and between tests.
    static void Reset();
};

}  // namespace Brantel
