#include <algorithm>
#include <cmath>

#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/device/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

/// Works the platform's showcase scene: swipes change the lane, and the back key closes the popup. It logs what it
/// does, for the test that plays the scene in a real window. The game itself never uses it.
class ShowcaseControls final : public Component {
    DESCRIBED(ShowcaseControls);

    static constexpr float kLaneWidth = 20;
    static constexpr float kCameraFollow = 0.75f;
    static constexpr float kLaneChangeSeconds = 0.23f;
    /// As a share of the screen's height.
    static constexpr float kShortestSwipe = 0.037f;

    void OnStart() override { Diagnostics::Info("Showcase: started"); }

    void OnUpdate() override {
        if (_popup->IsActiveSelf()) {
            if (Input::WasBackPressed()) ShowPopup(false);
            return;
        }
        for (const Touch& touch : Input::Touches()) {
            const Vector2 swipe = (touch.position - touch.startPosition) / static_cast<float>(Graphics::ScreenSize().y);
            const bool isSideways = std::abs(swipe.x) > std::max(std::abs(swipe.y), kShortestSwipe);
            if (touch.phase == TouchPhase::Ended && isSideways) ChangeLane(swipe.x > 0 ? 1 : -1);
        }
    }

    void ShowPopup(bool shown) {
        _popup->SetActive(shown);
        _studio->SetActive(shown);
        Diagnostics::Info(shown ? "Showcase: popup opened" : "Showcase: popup closed");
    }

    void ChangeLane(int direction) {
        _lane = std::clamp(_lane + direction, -1, 1);
        const float x = static_cast<float>(_lane) * kLaneWidth;
        Tweens::MoveLocalOnAxis(_runner, 0, x, kLaneChangeSeconds);
        Tweens::MoveLocalOnAxis(_camera, 0, x * kCameraFollow, kLaneChangeSeconds);
        Diagnostics::Info(fmt::format("Showcase: lane {}", _lane));
    }

    Ref<Transform> _runner;
    Ref<Transform> _camera;
    Ref<SceneObject> _popup;
    Ref<SceneObject> _studio;
    int _lane = 0;
};

DESCRIBE(ShowcaseControls) {
    FIELD(_runner);
    FIELD(_camera);
    FIELD(_popup);
    FIELD(_studio);
    METHOD(ShowPopup);
}

}  // namespace Brantel::Vovezur
