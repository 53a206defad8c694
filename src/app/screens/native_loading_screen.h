#pragma once

#include "libs/boot/bootstrapper.h"
#include "platform/animation/tween.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/navigation/screen_covers.h"

namespace Brantel {
class Material;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class LoadingScreenData;
class ModularBackgroundColorReceiver;

/// What a scene change asks of the screen that covers it.
class INativeLoadingScreen {
public:
    virtual ~INativeLoadingScreen() = default;

    /// The data may be null.
    virtual void ShowWith(Shared<LoadingScreenData> data) = 0;
    virtual void Hide() = 0;
    /// Whether it covers everything.
    virtual bool IsReady() const = 0;
    /// From `ShowWith` until `Hide`.
    virtual bool IsShowing() const = 0;
};

/// Covers the screen during a scene change, and spells out a text if that takes long. It follows the change's boot,
/// and shows nothing of its progress or failure.
class NativeLoadingScreen : public LoadingCover, public INativeLoadingScreen, public IBootstrapWatcher {
public:
    static constexpr float MaxProgress = 1;
    /// In seconds.
    static constexpr float LoadingTextDelay = 3;

    /// Null until the shared scene has booted.
    static Ref<NativeLoadingScreen> Instance() { return _current.As<NativeLoadingScreen>(); }

    void ShowWith(Shared<LoadingScreenData> data) override;
    void Hide() override;
    bool IsReady() const override { return _progress >= MaxProgress; }
    bool IsShowing() const override { return _isShowing; }

    void OnBootstrapProgress(const BootstrapProgress& /*progress*/) override {}
    void OnBootstrapFailure(const BootstrapFailure& /*failure*/) override {}

private:
    DESCRIBED(NativeLoadingScreen);

    void OnCreated() override;
    void OnUpdate() override;
    void ShowImage(const std::string& id);
    Tween StartTransition(bool show);
    void OnTransitionProgress(float value);
    Routine RevealText();

    Ref<TextLabel> _loadingLabel;
    Ref<SceneObject> _mainImage;
    Ref<ImageLoader> _mainImageLoader;
    Ref<ModularBackgroundColorReceiver> _colorReceiver;
    Shared<Material> _transitionMaterial;
    float _progress = 0;
    /// -1 once the label is shown.
    float _loadingTextShownDelay = LoadingTextDelay;
    /// Already in the player's language.
    std::string _loadingTextString;
    RoutineHandle _reveal;
    Tween _tween;
};

}  // namespace Brantel::Vovezur
