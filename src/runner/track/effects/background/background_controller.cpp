/*
 * Builds the skyline for each theme that is loaded and keeps this object ahead of the main camera.
 * HandleThemePrepared removes the old copies, takes over the theme's settings, and makes a
 * coloured copy and then a depth copy. OnLateUpdate moves the object along z, and destruction
 * cleans up both copies.
 */
#include "runner/track/effects/background/background_controller.h"

#include "core/variables/variable_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/transform.h"
#include "runner/track/effects/shader_constants.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

DESCRIBE(BackgroundController) {
    FIELD(_baseMaterial, RequiredInContent());
    FIELD(_DepthMaterial, RequiredInContent());
}

void BackgroundController::OnCreated() {
    ThemeSystem::Instance().NotifyOnThemeLoaded({this, &BackgroundController::HandleThemePrepared});
}

void BackgroundController::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || VariableProvider::GetBool(BoolVariableId::RunPaused)->Value()) return;
    // Only z follows the camera; x and y stay 0. With the camera at z 100 and a distance of 400,
    // the object goes to 500. During a pause it stays where it was.
    GetTransform().SetPosition({0, 0, camera->GetTransform().Position().z + _distanceToPlayer});
}

void BackgroundController::OnDestroyed() {
    Clean();
}

void BackgroundController::HandleThemePrepared(const Shared<ThemeConfig>& config) {
    // Must precede CreateMaterial, since it also drops the template material.
    Clean();
    _distanceToPlayer = config->DistanceFromPlayer;
    _backgroundConfiguration = config->BackgroundLayer;
    _backgroundTemplateMaterial = CreateMaterial(_backgroundConfiguration);
    Prepare();
    // Has to follow Prepare, whose coloured copy it checks for.
    ForceSkylineToBack(_DepthMaterial);
}

// Clearing the references makes repeated calls harmless, as on the first theme or when a theme
// change is followed by destruction.
void BackgroundController::Clean() {
    if (_background) _background->GetObject().Destroy();
    if (_backgroundDepth) _backgroundDepth->GetObject().Destroy();
    _background = nullptr;
    _backgroundDepth = nullptr;
    _backgroundTemplateMaterial = nullptr;
}

// A theme without a prefab gets no skyline: the reference stays null after Clean, and
// ForceSkylineToBack then makes no depth copy either.
void BackgroundController::Prepare() {
    if (!_backgroundConfiguration.Prefab) return;
    _background = Instantiate(_backgroundConfiguration.Prefab, this);
    _background->SetMaterialAsRendered(*_backgroundTemplateMaterial);
}

void BackgroundController::ForceSkylineToBack(const Shared<Material>& depthMaterial) {
    if (!_background) return;
    _backgroundDepth = Instantiate(_backgroundConfiguration.Prefab, this);
    _backgroundDepth->HideNonDepthObjects();
    _backgroundDepth->SetMaterialAsDepth(depthMaterial);
    _backgroundDepth->GetObject().SetName(_backgroundDepth->ObjectName() + "(Depth)");
}

Shared<Material> BackgroundController::CreateMaterial(const BackgroundConfiguration& configuration) const {
    using enum BgLayerColorMode;

    // A clone, so that one theme's keywords and colours do not stay behind in the base material
    // for the next.
    const Shared<Material> material = _baseMaterial->Clone();
    // The coloured parts write no depth, so their order among themselves rests on the queue: with
    // the base of 1900, a part of index 3 draws at 1903.
    material->SetInt(ShaderConstants::_ZWrite, 0);
    material->SetQueue(SkylineFirstDrawQueue);
    // Each keyword is set on or off explicitly, so whatever the base material had switched on
    // cannot linger beside the chosen mode.
    material->SetKeyword(ShaderKeywords::COLOR_MODE_FULL.keyword, configuration.ColorMode == Full);
    material->SetKeyword(ShaderKeywords::COLOR_MODE_GRADIENT.keyword, configuration.ColorMode == Gradient);
    material->SetKeyword(ShaderKeywords::COLOR_MODE_VERTEX_COLOR.keyword, configuration.ColorMode == VertexColor);
    if (configuration.ColorMode == Full) {
        material->SetMainColor(configuration.Tint);
    } else if (configuration.ColorMode == Gradient) {
        material->SetColor(ShaderConstants::_GradientA, configuration.GradientA);
        material->SetColor(ShaderConstants::_GradientB, configuration.GradientB);
    }
    return material;
}

}  // namespace Brantel::Vovezur
