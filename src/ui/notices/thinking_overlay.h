#pragma once

#include "platform/animation/tween.h"
#include "platform/base/hold.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
}

namespace Brantel::Vovezur {

/// The full-screen waiting overlay. It stays up while any caller waits, and stops touches from the first moment, but
/// fades in only after a short delay. Without an overlay in the scene every call does nothing.
class ThinkingOverlay : public Component {
public:
    /// Call these in pairs, or use `ShowWhileHeld`.
    static void Show();
    static void Hide();
    static Hold ShowWhileHeld();
    static bool IsShowing() { return _instance && _instance->_isShowing; }

protected:
    void OnCreated() override;

private:
    DESCRIBED(ThinkingOverlay);

    void OnUpdateThinkingOverlay(bool show);
    void SetIsShowing(bool showing);

    static inline Ref<ThinkingOverlay> _instance;

    Ref<SceneObject> _mainLayer;
    Ref<Image> _background;
    Ref<Image> _thinkingSprite;
    float _displayDelay = 0.2f;

    int _retainCount = 0;
    bool _isShowing = false;
    float _defaultAlpha = 1;
    Tween _showSequence;
};

}  // namespace Brantel::Vovezur
