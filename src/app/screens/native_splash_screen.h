#pragma once

#include <string>

#include "libs/boot/bootstrapper.h"
#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class CanvasGroup;
class Material;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;
class SimpleProgressBar;

/// What the player sees during the boot: its progress, the game's version and, once there are texts, a tip.
class NativeSplashScreen : public Component, public IBootstrapWatcher {
public:
    static constexpr float MaxProgress = 1.0f;

    /// Null once the boot scene is gone.
    static Ref<NativeSplashScreen> Instance() { return _instance; }

    bool IsShowing() const { return _isShowing; }
    /// While the splash is up it hides the whole screen, so nothing that a camera draws beneath it can be seen.
    static bool CoversScreen() { return _instance && _instance->_isShowing; }
    /// Once the splash no longer covers the screen.
    static inline Event<> OnHidden;
    /// At once; the callback runs inside the call.
    void Hide(const Listener<>& callback);

    void OnBootstrapProgress(const BootstrapProgress& progress) override;
    /// The whole percentage, rounded up and at most 100: "43%".
    static std::string PercentText(float totalProgress);
    void OnBootstrapFailure(const BootstrapFailure& /*failure*/) override {}
    /// Sets the cover's wipe; nothing animates it, and 1 leaves the splash uncovered.
    void OnTransitionProgress(float value);

private:
    DESCRIBED(NativeSplashScreen);

    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void OnTryToShowTips();
    Task<> OnDebugGameVersionButton();

    static inline Ref<NativeSplashScreen> _instance;

    Ref<SimpleProgressBar> _progressBar;
    Ref<TextLabel> _gameVersionLabel;
    Ref<TextLabel> _progressLabel;
    Ref<TextLabel> _loadingTipsLabel;
    Ref<SimpleButton> _gameVersionButton;
    Ref<CanvasGroup> _loadingTipsAlphaGroup;
    Shared<Material> _transitionMaterial;
    float _progress = MaxProgress;
    bool _isShowing = false;
};

}  // namespace Brantel::Vovezur
