#pragma once

#include <string>

#include "libs/boot/bootstrapper.h"
#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/navigation/screen_covers.h"

namespace Brantel {
class CanvasGroup;
class Material;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;
class SimpleProgressBar;

/// What the player sees during the boot: its progress, the game's version and, once there are texts, a tip.
class NativeSplashScreen : public SplashCover, public IBootstrapWatcher {
public:
    static constexpr float MaxProgress = 1.0f;

    /// Null once the boot scene is gone.
    static Ref<NativeSplashScreen> Instance() { return _current.As<NativeSplashScreen>(); }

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

    Ref<SimpleProgressBar> _progressBar;
    Ref<TextLabel> _gameVersionLabel;
    Ref<TextLabel> _progressLabel;
    Ref<TextLabel> _loadingTipsLabel;
    Ref<SimpleButton> _gameVersionButton;
    Ref<CanvasGroup> _loadingTipsAlphaGroup;
    Shared<Material> _transitionMaterial;
    float _progress = MaxProgress;
    /// Run when it is hidden.
    Listener<> _callback;
};

}  // namespace Brantel::Vovezur
