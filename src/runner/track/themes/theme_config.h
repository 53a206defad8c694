#pragma once

#include <vector>

#include "core/data_assets/data_asset_with_name.h"
#include "platform/base/color.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "runner/track/effects/background_configuration.h"
#include "runner/track/effects/legendary_prefab.h"

namespace Brantel {
class Material;
class Mesh;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BoundaryConfig;
class ChaserGraphics;
class Theme;
class ThemeEffect;

/// All that makes a city look like that city.
class ThemeConfig : public KeyDataAsset {
public:
    /// Sets the world's fog, sky and train lights.
    void ApplyRenderSettings() const;

    Shared<Vovezur::Theme> Theme;
    Shared<BoundaryConfig> Boundaries;

    Ref<ChaserGraphics> ChaserGraphicsPrefab;
    Shared<Mesh> PrimaryChaserMesh;
    Shared<Mesh> SecondaryChaserMesh;
    Shared<Material> ChaserMaterial;

    /// The material that all train lights share; it takes the colour `TrainLight`.
    Shared<Material> Lights;
    Color TrainLight{1, 169 / 255.0f, 0};
    std::vector<Ref<ThemeEffect>> ThemeEffects;
    Color BushCollisionColor{24 / 255.0f, 130 / 255.0f, 45 / 255.0f};
    Color RollDirtRockColor;
    Color RollDirtDustColorMin;
    Color RollDirtDustColorMax;

    Color FogColor;
    float FogStartDistance = 0;
    float FogEndDistance = 0;
    float CameraFar = 1100;
    /// Of the skyline.
    float DistanceFromPlayer = 1000;
    Shared<Material> OverrideShadowMaterial;
    Shared<Material> Skybox;
    BackgroundConfiguration BackgroundLayer;
    std::vector<LegendaryPrefabConfig> LegendaryPrefabs;
};

}  // namespace Brantel::Vovezur
