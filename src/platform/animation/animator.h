#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/animation/animation_driver.h"
#include "platform/animation/animator_behaviour.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_types.h"

namespace Brantel {

class AnimatorInstance;

/// Runs a controller's state machines and writes the blend of their clips to its object and those below. A property
/// that no clip drives any more goes back to the value that it had before.
///
/// Unknown parameters, states and layers are harmless: writes do nothing and reads give zero. Disabling the component
/// pauses it; deactivating the object also returns states and parameters to their defaults.
class Animator : public AnimationDriver {
public:
    static constexpr int kAllLayers = -1;

    const Shared<AnimatorController>& Controller() const { return _controller; }
    /// Between controllers with the same original, states, parameters, layer weights and behaviours all stay.
    void SetController(Shared<AnimatorController> controller);

    /// In the order declared.
    std::span<const AnimatorParameter> Parameters() const;
    /// Null if there is none.
    const AnimatorParameter* FindParameter(AnimatorId id) const;
    /// A trigger stays set until it is reset or a transition uses it. All layers see it in the step that does.
    void SetTrigger(AnimatorId id) { SetValue(id, 1.0); }
    void ResetTrigger(AnimatorId id) { SetValue(id, 0.0); }
    void SetBool(AnimatorId id, bool value) { SetValue(id, value ? 1.0 : 0.0); }
    void SetInteger(AnimatorId id, int value) { SetValue(id, value); }
    void SetFloat(AnimatorId id, float value) { SetValue(id, value); }
    /// Also tells whether a trigger is set.
    bool GetBool(AnimatorId id) const { return Value(id) != 0.0; }
    int GetInteger(AnimatorId id) const { return Math::ToInt(Value(id)); }
    float GetFloat(AnimatorId id) const { return static_cast<float>(Value(id)); }

    int LayerCount() const;
    /// -1 if there is none.
    int LayerIndex(std::string_view name) const;
    /// How much a layer covers those before it. The first layer's is always 1.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Jumps to a state in the next step, on each given layer that has it. The empty name means the present state.
    void Play(AnimatorId state, int layer = kAllLayers, float normalizedTime = 0.0f);
    bool HasState(int layer, AnimatorId state) const;
    /// During a fade, the current state is the one being left and the next is the one being entered.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// Refills `clips` with those of the current state. Outside a fade the weight is exactly 1.
    void GetCurrentClips(int layer, std::vector<WeightedClip>& clips) const;

    /// This animator's behaviours of a class or its subclasses, in the order of the controller's file.
    template <class T>
    std::vector<Ref<T>> GetBehaviours() const {
        std::vector<Ref<T>> found;
        for (const Shared<AnimatorBehaviour>& behaviour : Behaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour.Get())) found.emplace_back(match);
        }
        return found;
    }

    /// Shows one clip from its start in place of the controller, which goes on unseen and raises no clip events, until
    /// `StopClip`. It needs no controller.
    void PlayClip(Shared<AnimationClip> clip);
    void StopClip() { PlayClip(nullptr); }
    /// Readies a clip that `PlayClip` will be given later, so that it starts without allocating in that frame.
    void PrepareClip(const Shared<AnimationClip>& clip);
    /// What `PlayClip` was given, or null.
    const Shared<AnimationClip>& PlayingClip() const { return _soloClip; }
    /// Whether that clip has played through once. It then holds its last pose, or loops on.
    bool IsClipDone() const { return _soloClip && _soloTime >= _soloClip->Length(); }
    float ClipTime() const { return static_cast<float>(_soloTime); }
    void SetClipTime(float seconds) { _soloTime = seconds; }

    /// Returns states and parameters to their defaults, with no exit hooks.
    void ResetState();

private:
    DESCRIBED(Animator);

    void Step(float seconds) override;
    void OnDeactivated() override { ResetState(); }
    void StepSoloClip(float seconds);
    /// Made on first use, so that an animator can be set up while inactive. Null without a controller.
    AnimatorInstance* Instance() const;
    std::span<const Shared<AnimatorBehaviour>> Behaviours() const;
    double Value(AnimatorId id) const;
    void SetValue(AnimatorId id, double value);

    // The forms that content can bind.
    void Trigger(std::string_view name) { SetTrigger(name); }
    void PlayState(std::string_view name) { Play(name); }

    Shared<AnimatorController> _controller;

    mutable std::shared_ptr<AnimatorInstance> _instance;
    Shared<AnimationClip> _soloClip;
    double _soloTime = 0.0;
};

}  // namespace Brantel
