#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/routine.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class CanvasGroup;
}

namespace Brantel::Vovezur {

class FadingText;
struct PowerupStateData;
struct RunHint;

/// One look of a run hint; it fades in when shown and out when hidden.
class RunHintComponent : public Component {
    DESCRIBED(RunHintComponent);

public:
    void Show();
    void Hide();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    Ref<CanvasGroup> _canvasGroup;
    float _fadeInTime = 1;
    float _fadeOutTime = 1;
    Tween _fade;
};

/// Which template shows a hint's visual id.
struct HintVisuals {
    std::string VisualId;
    Ref<RunHintComponent> Prefab;
};

/// Over the run: shows the visual of the run hint that asks for it, and keeps it while the same one is asked for again.
class RunHintSlice : public Slice {
    DESCRIBED(RunHintSlice);

public:
    void PrepareHide() override;

private:
    void OnPrepare() override;
    void OnShowHint(const Shared<RunHint>& hint);
    void OnHideHints();

    std::vector<HintVisuals> _hintVisuals;
    Ref<SceneObject> _root;
    Ref<RunHintComponent> _hintVisualInstance;
    std::string _lastVisualHintId;
};

/// Flashes a short text when some power-ups start.
class RunHintTextController : public Component {
    DESCRIBED(RunHintTextController);

public:
    void ShowText(const std::string& key);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPowerup(const PowerupStateData& state);

    Ref<FadingText> _fadingText;
    float _fadeTime = 0.3f;
    float _fadeWait = 1;
};

}  // namespace Brantel::Vovezur
