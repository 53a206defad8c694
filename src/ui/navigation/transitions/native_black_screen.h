#pragma once

#include "platform/animation/tween.h"
#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class Material;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Wipes to black and fades back, in unscaled time, to hide a change of view. Each call ends the one before it, whose
/// callback is dropped.
class NativeBlackScreen : public Component {
public:
    static constexpr float MaxProgress = 1.2f;

    /// Null until the shared scene is active.
    static Ref<NativeBlackScreen> Instance() { return _instance; }

    /// Calls back once all is black. `alphaTime` is for the next `Hide`; both are in seconds.
    void Show(float sprayTime, float alphaTime, Listener<> callback);
    void Hide(Listener<> callback);

    /// The wipe: `MaxProgress` uncovers all, 0 covers all.
    float Progress() const { return _progress; }
    void OnTransitionProgress(float value);

private:
    DESCRIBED(NativeBlackScreen);

    void InvokeCallback();
    void OnCreated() override;

    static inline Ref<NativeBlackScreen> _instance;

    Shared<Material> _transitionMaterial;
    Ref<Image> _fader;
    Ref<Image> _cutOff;
    Tween _tween;
    float _progress = MaxProgress;
    float _sprayTime = 0;
    float _alphaTime = 0;
    /// Of the running show or hide.
    Listener<> _callback;
};

}  // namespace Brantel::Vovezur
