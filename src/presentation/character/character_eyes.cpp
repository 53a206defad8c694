/*
 * Animates a character's eyes: it copies a control transform into blend shapes, blinks at random
 * intervals, and shifts the eye texture so that the eyes follow a point. CharacterEyesConfig hands
 * its settings to the blink and focus controllers, and each switches itself on once it has both
 * settings and a fitting mesh, whichever comes first. The focus controller asks for a blink
 * whenever the eyes lose or regain their target. While an animation controls the eyes, timed
 * blinks pause and the focus uses a separate origin and target.
 */
#include "presentation/character/character_eyes.h"

#include <algorithm>
#include <cmath>

#include "core/random/brantel_random.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics.h"

namespace Brantel::Vovezur {

DESCRIBE(EyeBlinkSettings) {
    FIELD(Enable);
    FIELD(BlinkDuration);
    FIELD(MinTimeBetweenBlinks);
    FIELD(MaxTimeBetweenBlinks);
}

DESCRIBE(EyeFocusSettings) {
    FIELD(Enable);
    FIELD(EyeMaterialIndex);
    FIELD(FocusAreaSize);
    FIELD(TextureOffsetLimit);
    FIELD(OutOfFocusOffsetDecrease);
    FIELD(FocusShiftDuration);
    FIELD(MaxTimeBetweenShifts);
    FIELD(MinTimeBetweenShifts);
}

// Has to list the same enumerators as the switch in ReadParameter.
DESCRIBE_ENUM(BlendShapeControlParameter, Position_X, Position_Y, Position_Z, Rotation_X, Rotation_Y, Rotation_Z,
              Scale_X, Scale_Y, Scale_Z);

DESCRIBE(BlendShapeConnection) {
    FIELD(Source);
    FIELD(TargetIndex);
}

DESCRIBE(BlendShapeListener) {
    FIELD(_connections);
    FIELD(_adjustBlendShapes);
    FIELD(_blendShapeController, OptionalReference());
}

DESCRIBE(CharacterBlinkController) {
    FIELD(_blinkBlendShapeIndex);
    FIELD(_closedEyeValue);
    FIELD(_openEyeValue);
    FIELD(_faceRenderer, OptionalReference());
}

DESCRIBE(CharacterEyeFocusController) {
    FIELD(_textureOffsetMultiplier);
    FIELD(_headTransform);
    FIELD(_defaultFocusOrigin);
    FIELD(_focusOriginWhenAnimated, OptionalReference());
    FIELD(_focusTargetWhenAnimated, OptionalReference());
    FIELD(_focusAreaScale);
    FIELD(_debugMode);
}

DESCRIBE(CharacterEyesConfig) {
    FIELD(ForceResetSettings);
    FIELD(BlinkSettings);
    FIELD(FocusSettings);
}

namespace {

float RandomBetween(float min, float max) {
    return BrantelRandomContainer::Instance().Random.Range(min, max);
}

}  // namespace

// --- Blend shapes ---

float BlendShapeListener::ReadParameter(const Transform& controller, BlendShapeControlParameter parameter) {
    const Vector3 position = controller.LocalPosition();
    // The rotation cases return raw quaternion components, not angles. A turn of 90 degrees about
    // x reads as about 0.707, not 90.
    const Quaternion rotation = controller.LocalRotation();
    const Vector3 scale = controller.LocalScale();
    switch (parameter) {
        case BlendShapeControlParameter::Position_X:
            return position.x;
        case BlendShapeControlParameter::Position_Y:
            return position.y;
        case BlendShapeControlParameter::Position_Z:
            return position.z;
        case BlendShapeControlParameter::Rotation_X:
            return rotation.x;
        case BlendShapeControlParameter::Rotation_Y:
            return rotation.y;
        case BlendShapeControlParameter::Rotation_Z:
            return rotation.z;
        case BlendShapeControlParameter::Scale_X:
            return scale.x;
        case BlendShapeControlParameter::Scale_Y:
            return scale.y;
        case BlendShapeControlParameter::Scale_Z:
            return scale.z;
    }
    // Reached only by a value outside the enumerators, such as one from bad data.
    return 0.0f;
}

void BlendShapeListener::OnCreated() {
    _renderer = GetComponent<SkinnedMeshRenderer>();
}

// Changes each connection that drives this blend shape, since several may share a target. The
// blink controller uses it to decide who writes the blink shape.
void BlendShapeListener::SetBlendShapeEnabled(int index, bool enabled) {
    for (BlendShapeConnection& connection : _connections) {
        if (connection.TargetIndex == index) connection.Disabled = !enabled;
    }
}

void BlendShapeListener::OnLateUpdate() {
    if (!_blendShapeController || !_renderer || !_renderer->SharedMesh()) return;
    const int count = _renderer->SharedMesh()->BlendShapeCount();
    for (const BlendShapeConnection& connection : _connections) {
        // Targets come from content, so an index the current mesh does not have is skipped and the
        // other connections still apply.
        if (connection.Disabled || connection.TargetIndex < 0 || connection.TargetIndex >= count) continue;
        const float value = ReadParameter(*_blendShapeController, connection.Source);
        // With adjustment on, the sign is dropped and the value is capped at 1, then scaled to a
        // weight: -0.25 gives 25 and 1.7 gives 100. With it off, the value is written as it is.
        _renderer->SetBlendShapeWeight(connection.TargetIndex,
                                       _adjustBlendShapes ? std::clamp(std::abs(value), 0.0f, 1.0f) * 100.0f : value);
    }
}

// --- Blinks ---

void CharacterBlinkController::AssignMeshRenderer(Ref<SkinnedMeshRenderer> renderer) {
    // A null renderer is ignored and the former one stays in use.
    if (!renderer) return;
    _faceRenderer = renderer;
    // If the settings came first, this is the call that starts the blinking.
    EnableBlinkIfValid();
}

// Starts over with open-eye timing and takes a copy of the settings, so the caller's object need
// not live on. Null clears them, which makes OnUpdate return early. It does not touch the mesh;
// EnableBlinkIfValid opens the eyes.
void CharacterBlinkController::Initialize(const EyeBlinkSettings* settings) {
    _isBlinking = false;
    _blinkTimer = 0.0f;
    _blinkSettings.reset();
    if (settings) _blinkSettings = *settings;
    // Has to come after the settings are stored, because RandomWait reads them.
    _blinkWaitTime = RandomWait();
}

float CharacterBlinkController::RandomWait() const {
    return _blinkSettings ? RandomBetween(_blinkSettings->MinTimeBetweenBlinks, _blinkSettings->MaxTimeBetweenBlinks)
                          : 0.0f;
}

// Without a renderer or settings the enabled state is left as it was, so the order in which the
// two arrive does not matter.
void CharacterBlinkController::EnableBlinkIfValid() {
    if (!_faceRenderer || !_blinkSettings) return;
    const Shared<Mesh>& mesh = _faceRenderer->SharedMesh();
    // An index equal to the count is already out of range: index 3 needs a mesh with at least 4
    // blend shapes.
    SetEnabled(mesh && mesh->BlendShapeCount() > _blinkBlendShapeIndex);
    if (IsEnabled()) SetWeight(_openEyeValue);
}

void CharacterBlinkController::DisableBlink() {
    // If the eyes are shut at this moment they are opened first, because no later update would do
    // it.
    if (_isBlinking) {
        _isBlinking = false;
        SetWeight(_openEyeValue);
        _blinkTimer = 0.0f;
        _blinkWaitTime = RandomWait();
    }
    SetEnabled(false);
}

// Requests a blink by making the wait look finished; the eyes close on the next update that
// reaches the timer. During a blink it is ignored, so the eyes do not open early.
void CharacterBlinkController::Blink() {
    if (!_isBlinking) _blinkTimer = _blinkWaitTime;
}

void CharacterBlinkController::SetWeight(float weight) {
    if (_faceRenderer) _faceRenderer->SetBlendShapeWeight(_blinkBlendShapeIndex, weight);
}

// Switches between closed and open and starts the next wait. It reads _blinkSettings without a
// test, so callers have to check them first, as OnUpdate does.
void CharacterBlinkController::Toggle() {
    if (!IsEnabled()) return;
    _isBlinking = !_isBlinking;
    SetWeight(_isBlinking ? _closedEyeValue : _openEyeValue);
    _blinkTimer = 0.0f;
    // A closed eye waits for the fixed blink duration, and an open one for a new random time.
    _blinkWaitTime = _isBlinking ? _blinkSettings->BlinkDuration : RandomWait();
}

void CharacterBlinkController::OnUpdate() {
    if (!_faceRenderer || !_faceRenderer->GetObject().IsActiveInHierarchy() || !_blinkSettings) return;
    // While an animation holds the eyes, its blend-shape controller closes them.
    if (_headBlendShapeListener)
        _headBlendShapeListener->SetBlendShapeEnabled(_blinkBlendShapeIndex, IsEyeBeingAnimated);
    // The timer stands still during the animation, so a blink requested in the meantime comes
    // after it.
    if (IsEyeBeingAnimated) return;
    _blinkTimer += FrameTime::Delta();
    if (_blinkTimer >= _blinkWaitTime) Toggle();
}

// --- Focus ---

void CharacterEyeFocusController::Initialize(CharacterGraphics& graphics, const EyeFocusSettings* settings) {
    // Keeps the blink controller so that a change of focus state can trigger a blink.
    _blinkController = graphics.BlinkController();
    _focusSettings.reset();
    if (settings) {
        _focusSettings = *settings;
        _currentOffsetLimits = settings->TextureOffsetLimit;
        // The area is scaled for this character here, so a later change to the scale needs another
        // Initialize.
        _focusAreaSize = settings->FocusAreaSize * _focusAreaScale;
    }
    RefreshMaterialCache();
}

// Turns focus off by dropping the settings, which OnUpdate requires, but keeps the link to the
// blink controller.
void CharacterEyeFocusController::ClearSettings(Ref<CharacterBlinkController> blink) {
    _focusSettings.reset();
    _blinkController = blink;
    RefreshMaterialCache();
}

void CharacterEyeFocusController::AssignMeshRenderer(Ref<SkinnedMeshRenderer> renderer) {
    if (!renderer) return;
    _faceRenderer = renderer;
    // The cache has to be filled before the next call, which checks the eye material's index
    // against its size.
    RefreshMaterialCache();
    EnableEyeFocusIfValid();
}

void CharacterEyeFocusController::AssignScreenFocusPoint(Ref<Transform> point) {
    _defaultFocusTarget = point;
    // Remembers the resting place, from which every random shift is measured.
    if (point) _originalFocusPosition = point->LocalPosition();
}

void CharacterEyeFocusController::EnableEyeFocusIfValid() {
    if (!_faceRenderer || !_focusSettings) return;
    const int index = _focusSettings->EyeMaterialIndex;
    SetEnabled(_faceRenderer->SharedMesh() && index >= 0 &&
               index < static_cast<int>(_faceRendererMaterialsCache.size()));
    // Undoes the last random shift, so the eyes start from the resting point.
    if (IsEnabled() && _defaultFocusTarget) _defaultFocusTarget->SetLocalPosition(_originalFocusPosition);
}

void CharacterEyeFocusController::DestroyCache() {
    _faceRendererMaterialsCache.clear();
}

// Takes the renderer's own materials, so that the offset written to the eyes is not meant for
// other characters using the same source material.
void CharacterEyeFocusController::RefreshMaterialCache() {
    DestroyCache();
    if (_faceRenderer) _faceRendererMaterialsCache = _faceRenderer->OwnMaterials();
}

void CharacterEyeFocusController::OnDestroyed() {
    DestroyCache();
}

// Gives the horizontal and vertical angles, in radians, between the head's z axis and the line
// from the target to the origin. A local direction along +z gives (0, 0), and one with equal x and
// z gives about 0.785 for x. If a transform is missing the result is zero, which centres the eyes.
Vector2 CharacterEyeFocusController::FocusOffset() const {
    const Ref<Transform>& origin = IsEyeBeingAnimated ? _focusOriginWhenAnimated : _defaultFocusOrigin;
    const Ref<Transform>& target = IsEyeBeingAnimated ? _focusTargetWhenAnimated : _defaultFocusTarget;
    if (!origin || !target || !_headTransform) return Vector2(0);
    const Vector3 between = origin->Position() - target->Position();
    // Points that coincide give no direction; normalizing it would write NaN into the eye texture's offset.
    if (Math::SquaredLength(between) <= 0.0f) return Vector2(0);
    // Taken into the head's space, so turning the head changes the angles even when origin and
    // target stand still.
    const Vector3 local = _headTransform->InverseTransformDirection(Math::Normalized(between));
    return {std::atan2(local.x, local.z), std::atan2(local.y, local.z)};
}

void CharacterEyeFocusController::UpdateLimits() {
    _currentOffsetLimits = _focusSettings->TextureOffsetLimit;
    // Narrower limits while looking away keep the state from flickering at the edge. With a limit
    // of 0.5 and a decrease of 0.1, focus is lost above 0.5 but regained only at 0.4 or less.
    if (_currentState == FocusState::LookingAway) _currentOffsetLimits -= _focusSettings->OutOfFocusOffsetDecrease;
}

// Reads the settings without a test, so they have to exist; the material index is checked here
// because the cache may have changed.
void CharacterEyeFocusController::ApplyOffset(Vector2 offset) {
    const int index = _focusSettings->EyeMaterialIndex;
    if (index < 0 || index >= static_cast<int>(_faceRendererMaterialsCache.size())) return;
    if (const Shared<Material>& material = _faceRendererMaterialsCache[index]) {
        material->SetMainTextureOffset(offset * _textureOffsetMultiplier);
    }
}

void CharacterEyeFocusController::OnUpdate() {
    if (!_faceRenderer || !_focusSettings || !_defaultFocusTarget) return;
    if (!_faceRenderer->GetObject().IsActiveInHierarchy()) return;
    const auto clamp = [this](Vector2 offset) {
        return Vector2(std::clamp(offset.x, -_currentOffsetLimits.x, _currentOffsetLimits.x),
                       std::clamp(offset.y, -_currentOffsetLimits.y, _currentOffsetLimits.y));
    };
    if (_debugMode) {
        // In debug mode the target's present position becomes the resting point on each update, so
        // moving it by hand takes effect at once. Random shifts, focus states and blinks are
        // skipped.
        IsEyeBeingAnimated = false;
        _originalFocusPosition = _defaultFocusTarget->LocalPosition();
        UpdateLimits();
        ApplyOffset(clamp(FocusOffset()));
        return;
    }

    _focusShiftTimer += FrameTime::Delta();
    // The timer also runs while the eyes look away, so a shift that fell due then happens on the
    // first update after focus returns.
    if (_currentState == FocusState::LookingAtFocusPoint && _focusShiftTimer >= _focusShiftWaitTime) {
        // Measured from the resting point, not the present one, so shifts do not add up and drift.
        // A focus area of 0.1 means up to 0.1 to either side.
        _defaultFocusTarget->SetLocalPosition(_originalFocusPosition +
                                              Vector3(RandomBetween(-_focusAreaSize.x, _focusAreaSize.x),
                                                      RandomBetween(-_focusAreaSize.y, _focusAreaSize.y), 0.0f));
        _focusShiftTimer = 0.0f;
        _focusShiftWaitTime = RandomBetween(_focusSettings->MinTimeBetweenShifts, _focusSettings->MaxTimeBetweenShifts);
    }

    const Vector2 offset = FocusOffset();
    // Tested against the limits left by the last update, which depend on the state at that time.
    const bool within = std::abs(offset.x) <= _currentOffsetLimits.x && std::abs(offset.y) <= _currentOffsetLimits.y;
    // An animation always counts as focus, so its offset is clamped to the limits instead of being
    // dropped.
    const FocusState state = IsEyeBeingAnimated || within ? FocusState::LookingAtFocusPoint : FocusState::LookingAway;
    if (state != _currentState) {
        _currentState = state;
        // The eyes are centred once, on losing the target, and stay so until focus returns.
        if (state == FocusState::LookingAway) ApplyOffset(Vector2(0));
        // Runs on both changes, so a blink goes with the jump of the eyes.
        if (_blinkController) _blinkController->Blink();
    }
    // Follows the state change, so the clamp below already uses the full limits when focus has
    // just returned.
    UpdateLimits();
    if (_currentState == FocusState::LookingAtFocusPoint) ApplyOffset(clamp(offset));
}

// --- Config ---

void CharacterEyesConfig::ApplyToCharacter(CharacterGraphics& graphics) const {
    // Moves the eye control switch to the world origin, whether or not blinking and focus are
    // enabled.
    if (ForceResetSettings && graphics.EyeControlSwitchTransform()) {
        graphics.EyeControlSwitchTransform()->SetPosition(Math::kZero);
    }
    if (const Ref<CharacterBlinkController> blink = graphics.BlinkController()) {
        // Null settings are passed on purpose when blinking is disabled: they clear those of an
        // earlier config.
        blink->Initialize(BlinkSettings.Enable ? &BlinkSettings : nullptr);
        if (BlinkSettings.Enable) blink->EnableBlinkIfValid();
    }
    if (const Ref<CharacterEyeFocusController> focus = graphics.EyeFocusController()) {
        if (FocusSettings.Enable) {
            focus->Initialize(graphics, &FocusSettings);
            // Comes after Initialize, which stores the settings and fills the material cache that
            // this check needs.
            focus->EnableEyeFocusIfValid();
        } else {
            focus->ClearSettings(graphics.BlinkController());
        }
    }
}

}  // namespace Brantel::Vovezur
