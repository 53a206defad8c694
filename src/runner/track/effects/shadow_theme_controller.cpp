/*
 * Passes the shadow material of a loaded theme to the shadow's controller, or the default one
 * where the theme has none of its own. The subscription made at creation does all the work.
 */
#include "runner/track/effects/shadow_theme_controller.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

DESCRIBE(ShadowThemeController) {
    FIELD(_defaultMaterial, RequiredInContent());
    FIELD(_shadowController);
}

void ShadowThemeController::OnCreated() {
    ThemeSystem::Instance().NotifyOnThemeLoaded({this, [this](const Shared<ThemeConfig>& config) {
                                                     // The controller clones what it is given, so fading
                                                     // the shadow leaves the theme's material as it was.
                                                     _shadowController->SetShadowMaterial(
                                                         config->OverrideShadowMaterial ? config->OverrideShadowMaterial
                                                                                        : _defaultMaterial);
                                                 }});
}

}  // namespace Brantel::Vovezur
