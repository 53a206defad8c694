#pragma once

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
}

namespace Brantel::Vovezur {

class CharacterMotor;

/// Gives a train materials of its own, through which its picture is moved.
class TrainMaterialHelper : public Component {
public:
    /// This train's copy of a material, or null.
    Shared<Material> GetCachedMaterial(const Shared<Material>& source) const {
        return _materialCache.GetOrDefault(source);
    }
    void Displace(float position);

private:
    void OnStart() override { CacheMaterials(); }
    void CacheMaterials();

    OrderedMap<Shared<Material>, Shared<Material>> _materialCache;
};

struct MovingTrainBlinkerConfig {
    /// From 0, dark, to 1, lit.
    KeyframeCurve Animation;
    float Duration = 0;
    int Loops = 1;
};

/// Flashes the lights of an oncoming train. It sits beside or directly below the `TrainMaterialHelper`.
class MovingTrainBlinker : public Component {
public:
    void OnCharacterEnter(Ref<CharacterMotor> motor);

private:
    DESCRIBED(MovingTrainBlinker);

    void OnDisabled() override { _tweener.Kill(true); }
    const Shared<Material>& CachedMaterial();
    void UpdateMaterial(int value);

    MovingTrainBlinkerConfig _config;
    Shared<Material> _cachedMaterial;
    Tween _tweener;
    Color _color{0, 0, 0};
};

}  // namespace Brantel::Vovezur
