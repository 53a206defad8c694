#pragma once

#include <vector>

#include "platform/base/curve.h"
#include "runner/character/camera/camera_config.h"

namespace Brantel::Vovezur {

class CharacterAbilityBlueprint;
class CharacterMotor;
class CustomJumpingState;
class MainCharacterSystem;

/// One step in working out where the camera wants to be. The runner's scene must list it, so that it is initialised.
class CameraModifier : public ConfigAsset {
public:
    virtual void Initialize();
    /// Returns whether it had a say beyond the config's plain offset.
    virtual bool Apply(CameraContext& context) = 0;

    /// The config that is applying it.
    Ref<const CameraConfig> Config;

protected:
    const CharacterMotor& Motor() const;
    /// Where the config alone puts the camera.
    Vector3 BasePosition(const CameraContext& context) const;
    /// Limits the height to those that keep the runner in the frame.
    Vector3 ClampPosition(Vector3 position, const CameraContext& context) const;
    /// Scales each axis of the position by that of the bias.
    static Vector3 AddBias(Vector3 position, Vector3 bias) { return position * bias; }

private:
    Ref<MainCharacterSystem> _mainCharacterSystem;
};

/// The first in most lists.
class CameraOffsetModifier : public CameraModifier {
public:
    bool Apply(CameraContext& context) override;
};

/// Keeps the camera level during a jump.
class CameraGroundedModifier : public CameraModifier {
public:
    bool Apply(CameraContext& context) override;
};

/// Lets the camera rise with the jumps of certain abilities.
class CameraJumpModifier : public CameraModifier {
public:
    struct AbilityWrapper {
        Shared<CharacterAbilityBlueprint> Ability;
        /// The share of the jump's height.
        float OffsetFactor = 0.0f;
    };

    bool Apply(CameraContext& context) override;

private:
    DESCRIBED(CameraJumpModifier);

    std::vector<AbilityWrapper> _abilitySettings;
    /// Chosen once for each jump.
    const AbilityWrapper* _activeSettings = nullptr;
    int _lastJump = 0;
};

/// Its curves run over the progress of the climb.
class CameraFlyModifier : public CameraModifier {
public:
    bool Apply(CameraContext& context) override;

private:
    DESCRIBED(CameraFlyModifier);

    KeyframeCurve _yPositionOffset;
    KeyframeCurve _zPositionOffset;
    KeyframeCurve _yFocusOffset;
};

/// Its curves run over the progress of the bounce.
class CameraPogoModifier : public CameraModifier {
public:
    bool Apply(CameraContext& context) override;

private:
    DESCRIBED(CameraPogoModifier);

    /// From the height at take-off (0) to the runner's (1).
    KeyframeCurve _yPositionOffset;
    KeyframeCurve _yFocusOffset;
    Shared<CustomJumpingState> _jumpState;
    Vector3 _originalPosition;
};

/// Eases to the config's field of view, widened by certain abilities.
class CameraFieldOfViewModifier : public CameraModifier {
public:
    struct AbilityWrapper {
        /// No ability, and no widening: what applies while none of the settings is in effect.
        static const AbilityWrapper Empty;

        Shared<CharacterAbilityBlueprint> Ability;
        int FieldOfViewOffset = 0;
    };

    bool Apply(CameraContext& context) override;

private:
    DESCRIBED(CameraFieldOfViewModifier);

    float _smoothSpeed = 0.5f;
    std::vector<AbilityWrapper> _abilitySettings;
};

}  // namespace Brantel::Vovezur
