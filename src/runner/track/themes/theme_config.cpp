/*
 * Describes the fields of a city's look and pushes those that concern the whole scene into shared
 * render state. `ApplyRenderSettings` writes to globals and to a shared material, so the
 * configuration applied last is the one in force.
 */
#include "runner/track/themes/theme_config.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/atmosphere.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "runner/character/chaser/chaser_graphics.h"
#include "runner/track/chunks/boundary_config.h"
#include "runner/track/effects/shader_constants.h"
#include "runner/track/effects/theme_effect.h"
#include "runner/track/themes/theme.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeConfig) {
    FIELD(Theme, RequiredInContent());
    FIELD(Boundaries);
    FIELD(ChaserGraphicsPrefab);
    FIELD(PrimaryChaserMesh);
    FIELD(SecondaryChaserMesh);
    FIELD(ChaserMaterial);
    FIELD(Lights);
    FIELD(TrainLight);
    FIELD(ThemeEffects);
    FIELD(BushCollisionColor);
    FIELD(RollDirtRockColor);
    FIELD(RollDirtDustColorMin);
    FIELD(RollDirtDustColorMax);
    FIELD(FogColor);
    FIELD(FogStartDistance);
    FIELD(FogEndDistance);
    FIELD(CameraFar);
    FIELD(DistanceFromPlayer);
    FIELD(OverrideShadowMaterial);
    FIELD(Skybox);
    FIELD(BackgroundLayer);
    FIELD(LegendaryPrefabs);
}

// Fog and sky are written on every call, even a null `Skybox`, so nothing of the previous city's
// atmosphere settings shown here lingers.
void ThemeConfig::ApplyRenderSettings() const {
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.fog = true;
    atmosphere.fogColor = FogColor;
    atmosphere.fogStart = FogStartDistance;
    atmosphere.fogEnd = FogEndDistance;
    atmosphere.sky = Skybox;
    // Without a material there is nothing to colour, and `TrainLight` has no effect.
    if (Lights) Lights->SetMainColor(TrainLight);
    // Set as a shader global, so no material has to be passed in to receive it.
    Shader::Globals().SetFloat(ShaderConstants::_BGDistanceFromPlayer, DistanceFromPlayer);
}

}  // namespace Brantel::Vovezur
