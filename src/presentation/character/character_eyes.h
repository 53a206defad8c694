#pragma once

#include <optional>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
class SkinnedMeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterGraphics;

struct EyeBlinkSettings {
    bool Enable = true;
    /// How long the eyes stay closed.
    float BlinkDuration = 0.15f;
    float MinTimeBetweenBlinks = 0.4f;
    float MaxTimeBetweenBlinks = 5.7f;
};

struct EyeFocusSettings {
    bool Enable = true;
    /// Among the head's materials.
    int EyeMaterialIndex = 0;
    /// How far the focus point wanders about its place.
    Vector2 FocusAreaSize{25, 20};
    Vector2 TextureOffsetLimit{0.5f, 0.5f};
    /// Narrows the limits while the eyes look away, so that they come back only once the point is well inside.
    Vector2 OutOfFocusOffsetDecrease{0.1f, 0.1f};
    float FocusShiftDuration = 0.04f;
    float MaxTimeBetweenShifts = 1.0f;
    float MinTimeBetweenShifts = 0.1f;
};

enum class BlendShapeControlParameter {
    Position_X,
    Position_Y,
    Position_Z,
    Rotation_X,
    Rotation_Y,
    Rotation_Z,
    Scale_X,
    Scale_Y,
    Scale_Z
};

struct BlendShapeConnection {
    BlendShapeControlParameter Source = BlendShapeControlParameter::Position_X;
    int TargetIndex = 0;
    /// Not saved: switched by the blink while an animation holds the eyes.
    bool Disabled = false;
};

/// Copies the pose of a transform that clips move into the blend shapes of its object's mesh.
class BlendShapeListener : public Component {
public:
    virtual void AssignController(Ref<Transform> controller) { _blendShapeController = controller; }
    void SetBlendShapeEnabled(int index, bool enabled);
    const std::vector<BlendShapeConnection>& Connections() const { return _connections; }

    /// What a connection reads from the controller.
    static float ReadParameter(const Transform& controller, BlendShapeControlParameter parameter);

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    DESCRIBED(BlendShapeListener);

    std::vector<BlendShapeConnection> _connections;
    /// Makes a weight of |value| x 100, at most 100.
    bool _adjustBlendShapes = true;
    Ref<SkinnedMeshRenderer> _renderer;
    Ref<Transform> _blendShapeController;
};

/// Closes and opens the eyes through one blend shape of the head, at random times.
class CharacterBlinkController : public Component {
public:
    void AssignMeshRenderer(Ref<SkinnedMeshRenderer> renderer);
    void AssignHeadBlendShapeListener(Ref<BlendShapeListener> listener) { _headBlendShapeListener = listener; }
    /// No settings: it never blinks.
    void Initialize(const EyeBlinkSettings* settings);
    void EnableBlinkIfValid();
    /// Leaves the eyes open.
    void DisableBlink();
    /// Closes the eyes in the next frame, when they are open.
    void Blink();

    bool IsBlinking() const { return _isBlinking; }
    /// Set every frame by the model while an animation holds the eyes.
    bool IsEyeBeingAnimated = false;

private:
    DESCRIBED(CharacterBlinkController);

    void OnUpdate() override;
    void Toggle();
    void SetWeight(float weight);
    float RandomWait() const;

    int _blinkBlendShapeIndex = 0;
    float _closedEyeValue = 100.0f;
    float _openEyeValue = 0.0f;
    Ref<SkinnedMeshRenderer> _faceRenderer;
    Ref<BlendShapeListener> _headBlendShapeListener;
    float _blinkTimer = 0.0f;
    float _blinkWaitTime = 0.0f;
    bool _isBlinking = false;
    std::optional<EyeBlinkSettings> _blinkSettings;
};

/// Makes the eyes look at a point by shifting the texture of the eye material; the point wanders a little, and the eyes
/// look away when it is too far to the side.
class CharacterEyeFocusController : public Component {
public:
    enum class FocusState { LookingAway, LookingAtFocusPoint };

    void Initialize(CharacterGraphics& graphics, const EyeFocusSettings* settings);
    /// Without settings it does nothing.
    void ClearSettings(Ref<CharacterBlinkController> blink);
    void AssignMeshRenderer(Ref<SkinnedMeshRenderer> renderer);
    void AssignScreenFocusPoint(Ref<Transform> point);
    void EnableEyeFocusIfValid();
    void RefreshMaterialCache();

    /// The angles, in radians, from the eyes' origin to the target, in the head's space.
    Vector2 FocusOffset() const;
    FocusState CurrentState() const { return _currentState; }
    Vector2 CurrentOffsetLimits() const { return _currentOffsetLimits; }

    bool IsEyeBeingAnimated = false;

private:
    DESCRIBED(CharacterEyeFocusController);

    void OnUpdate() override;
    void OnDestroyed() override;
    void UpdateLimits();
    void ApplyOffset(Vector2 offset);
    void DestroyCache();

    Vector2 _textureOffsetMultiplier{0.1f, 0.1f};
    Ref<Transform> _headTransform;
    Ref<Transform> _defaultFocusOrigin;
    Ref<Transform> _focusOriginWhenAnimated;
    Ref<Transform> _focusTargetWhenAnimated;
    Vector2 _focusAreaScale{1, 1};
    bool _debugMode = false;
    Ref<Transform> _defaultFocusTarget;
    Ref<CharacterBlinkController> _blinkController;
    Ref<SkinnedMeshRenderer> _faceRenderer;
    std::vector<Shared<Material>> _faceRendererMaterialsCache;
    std::optional<EyeFocusSettings> _focusSettings;
    FocusState _currentState = FocusState::LookingAtFocusPoint;
    float _focusShiftTimer = 0.0f;
    float _focusShiftWaitTime = 0.0f;
    Vector3 _originalFocusPosition{0};
    Vector2 _currentOffsetLimits{0};
    Vector2 _focusAreaSize{0};
};

/// The blink and focus settings of an outfit.
class CharacterEyesConfig : public ConfigAsset {
public:
    void ApplyToCharacter(CharacterGraphics& graphics) const;

    bool ForceResetSettings = false;
    EyeBlinkSettings BlinkSettings;
    EyeFocusSettings FocusSettings;
};

}  // namespace Brantel::Vovezur
