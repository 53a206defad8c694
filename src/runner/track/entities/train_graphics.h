#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
class Renderer;
}  // namespace Brantel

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

    /// Scratch lists that every train shares.
    static std::vector<Ref<Renderer>> RendererHelper;
    static std::vector<Shared<Material>> MaterialHelper;

    /// From each source material to this train's copy of it.
    OrderedMap<Shared<Material>, Shared<Material>> _materialCache;
    /// The copies, as they were made.
    std::vector<Shared<Material>> _materials;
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
