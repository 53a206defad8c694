/*
 * Copies one animated value to many members: an alpha, a scale with a rotation, or a normalized
 * position. In late update the base class calls Sync if there are members and HasPropertiesChanged
 * sees a difference from the last synced value, so each Sync must store what it copied or it would
 * run again every frame. Positions take a second step, in which each controller turns its
 * fractions into a local position.
 */
#include "ui/widgets/animation/propagators.h"

#include <cmath>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "ui/navigation/slice_panel.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kAlphaSnapDistance = 0.01f;

}  // namespace

DESCRIBE(RootPropagator) {}

DESCRIBE(AlphaPropagator) {
    FIELD(_members);
    FIELD(_alpha);
}

DESCRIBE(ScaleRotationPropagator) {
    FIELD(_members);
}

DESCRIBE(NormalizedPositionController) {
    FIELD(XPositionNormalized);
    FIELD(YPositionNormalized);
}

DESCRIBE(NormalizedPositionPropagator) {
    FIELD(_members);
    FIELD(XPositionNormalized);
    FIELD(YPositionNormalized);
}

DESCRIBE(AnimationPropagator) {
    FIELD(_associatedPanels);
    FIELD(_propagators);
}

void AlphaPropagator::Sync() {
    const float whole = Math::Round(_alpha);
    // An alpha of 0.995 rounds to 1, is 0.005 away and becomes 1; 0.98 is 0.02 away and stays. The
    // snapped value is also the one remembered below.
    if (std::abs(whole - _alpha) < kAlphaSnapDistance) _alpha = whole;
    for (const Ref<CanvasGroup>& member : _members) {
        member->SetAlpha(_alpha);
    }
    _lastFrameAlpha = _alpha;
}

bool ScaleRotationPropagator::HasPropertiesChanged() const {
    return GetTransform().LocalScale() != _lastFrameLocalScale || GetTransform().Rotation() != _lastFrameRotation;
}

void ScaleRotationPropagator::Sync() {
    _lastFrameLocalScale = GetTransform().LocalScale();
    _lastFrameRotation = GetTransform().Rotation();
    for (const Ref<RectTransform>& member : _members) {
        member->SetLocalScale(_lastFrameLocalScale);
        member->SetRotation(_lastFrameRotation);
    }
}

void NormalizedPositionController::OnCreated() {
    const Ref<SceneObject> parent = GetObject().Parent();
    if (parent && parent->GetComponent<Canvas>()) {
        // Stays null without a canvas as parent, and OnLateUpdate then does nothing.
        _canvasRect = RectTransform::Of(*parent);
        return;
    }
    AppLegacyLoggers::Instance().UI.Error(
        "NormalizedPositionController is expected to be placed on the child of a canvas! This must be addressed for "
        "position related animations to function.");
}

void NormalizedPositionController::OnLateUpdate() {
    // The comparison also stores the new fractions, so the position is written only when they
    // change.
    if (!_canvasRect || !AssignIfDifferent(_lastFramePosition, {XPositionNormalized, YPositionNormalized})) return;
    Transform& transform = GetTransform();
    // On a canvas 1000 wide, a fraction of 0.5 gives a local x of 500. The depth is kept.
    transform.SetLocalPosition(Vector3(_canvasRect->Size() * _lastFramePosition, transform.LocalPosition().z));
}

bool NormalizedPositionPropagator::HasPropertiesChanged() const {
    return Vector2(XPositionNormalized, YPositionNormalized) != _lastFramePosition;
}

void NormalizedPositionPropagator::Sync() {
    for (const Ref<NormalizedPositionController>& member : _members) {
        member->XPositionNormalized = XPositionNormalized;
        member->YPositionNormalized = YPositionNormalized;
    }
    _lastFramePosition = {XPositionNormalized, YPositionNormalized};
}

}  // namespace Brantel::Vovezur
