/*
 * Runs two small authoring helpers and describes the fields of several components that only hold
 * data. `RotateAroundObject` picks one drag per frame in `OnUpdate` and leaves the turning to
 * `Turn`, while `UIViewTester` waits for a key and queues its view with the navigation manager.
 */
#include "tools/authoring/small_tools.h"

#include "meta/widgets/flying_sprite.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/pointers.h"
#include "platform/device/input.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config.h"

using namespace Brantel;

void RotateAroundObject::OnUpdate() {
    if (!_pivot) return;
    Vector2 drag{0, 0};
    if (!_autoRotate) {
        // The primary button or a finger; the keyboard's gestures turn nothing, nor does a finger on the interface:
        // in the previewer, dragging the frame slider or pressing a button would swing the camera away as well.
        bool held = false;
        // The first touch that passes the filter supplies the whole drag; further fingers are
        // ignored.
        for (const Touch& touch : Input::Touches()) {
            if (touch.source == TouchSource::Gesture || touch.IsLifted() || Pointers::IsOverUi(touch.fingerId))
                continue;
            drag = touch.delta;
            held = true;
            break;
        }
        if (!held) return;
    }
    Turn(drag, FrameTime::Delta());
}

void RotateAroundObject::Turn(Vector2 drag, float frameSeconds) {
    // Checked again because `Turn` is public and can be called without `OnUpdate`.
    if (!_pivot) return;
    Transform& transform = GetTransform();
    const Vector3 pivot = _pivot->Position();
    // Turning on its own ignores both the drag and the invert flags.
    if (_autoRotate) {
        transform.RotateAround(pivot, Vector3(0, 1, 0), _rotationSpeeds.x * frameSeconds);
        transform.RotateAround(pivot, Vector3(1, 0, 0), _rotationSpeeds.y * frameSeconds);
        return;
    }
    const float speedX = _invertMouseX ? -_rotationSpeeds.x : _rotationSpeeds.x;
    const float speedY = _invertMouseY ? -_rotationSpeeds.y : _rotationSpeeds.y;
    // With a speed of 10, a drag of 3 pixels in a frame of 0.02 seconds turns 3 * 10 * 10 * 0.02 =
    // 6 degrees. The sideways turn is applied first; swapping the two would end in a different
    // pose.
    transform.RotateAround(pivot, Vector3(0, 1, 0), drag.x * speedX * kDragFactor * frameSeconds);
    transform.RotateAround(pivot, Vector3(1, 0, 0), drag.y * speedY * kDragFactor * frameSeconds);
}

void UIViewTester::OnStart() {
    // Keeps the key working after a navigation loads another scene.
    GetObject().KeepAcrossScenes();
}

void UIViewTester::OnUpdate() {
    if (Input::WasKeyPressed(Key::Digit0)) OpenView();
}

// Does nothing without a view or a navigation manager. A view with an empty name is queued by its
// asset key instead.
void UIViewTester::OpenView() const {
    if (!_view) return;
    if (const Ref<Vovezur::NavigationManager> navigation = Vovezur::NavigationManager::TryGetInstance()) {
        navigation->QueueNavigation(_view->Name().empty() ? _view->AssetKey() : _view->Name());
    }
}

DESCRIBE(RotateAroundObject) {
    FIELD(_pivot);
    FIELD(_rotationSpeeds);
    FIELD(_invertMouseX);
    FIELD(_invertMouseY);
    FIELD(_autoRotate);
}

DESCRIBE(UIViewTester) {
    FIELD(_view);
    METHOD(OpenView);
}

namespace Scenes::FlyingScene {

DESCRIBE(RotatingSpriteSheetGenerator) {}

DESCRIBE(FlyingCurrencyModelBaker) {
    FIELD(RemakeAtlas);
    FIELD(SpriteName);
    FIELD(AmountOfSprites);
    FIELD(SpriteSideSize);
    FIELD(AnimationCurve);
    FIELD(FlyingSpritePrefab, OptionalReference());
}

}  // namespace Scenes::FlyingScene

namespace Brantel::Common::MaterialTest {

DESCRIBE(MaterialPermutationTester) {
    FIELD(_shader);
    FIELD(_texture, OptionalReference());
}

}  // namespace Brantel::Common::MaterialTest
