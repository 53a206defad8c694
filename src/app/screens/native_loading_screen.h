#pragma once

#include "platform/animation/tween.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class Material;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class LoadingScreenData;
class ModularBackgroundColorReceiver;

/// Covers the screen during a scene change, and spells out a text if that takes long.
class NativeLoadingScreen : public Component {
public:
    static constexpr float MaxProgress = 1;
    /// In seconds.
    static constexpr float LoadingTextDelay = 3;

    /// Null until the shared scene has booted.
    static Ref<NativeLoadingScreen> Instance() { return _instance; }

    /// The data may be null.
    void ShowWith(Shared<LoadingScreenData> data);
    void Hide();
    /// Whether it covers everything.
    bool IsReady() const { return _progress >= MaxProgress; }
    /// From `ShowWith` until `Hide`.
    bool IsShowing() const { return _isShowing; }

private:
    DESCRIBED(NativeLoadingScreen);

    void OnCreated() override;
    void OnUpdate() override;
    void ShowImage(const std::string& id);
    Tween StartTransition(bool show);
    void OnTransitionProgress(float value);
    Routine RevealText();

    static inline Ref<NativeLoadingScreen> _instance;

    Ref<TextLabel> _loadingLabel;
    Ref<SceneObject> _mainImage;
    Ref<ImageLoader> _mainImageLoader;
    Ref<ModularBackgroundColorReceiver> _colorReceiver;
    Shared<Material> _transitionMaterial;
    float _progress = 0;
    float _loadingTextShownDelay = LoadingTextDelay;
    RoutineHandle _reveal;
    Tween _tween;
    bool _isShowing = false;
};

}  // namespace Brantel::Vovezur
