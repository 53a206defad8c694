#include "ui/widgets/effects/ui_override_color_modifier.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/material.h"

namespace Brantel::Vovezur {
namespace {

const PropertyId kMultiplier("_Multiplier");

}  // namespace

DESCRIBE(UiOverrideColorModifier) {
    FIELD(Material);
    FIELD(OverrideIntensity);
    METHOD(ResetOverride);
}

void UiOverrideColorModifier::OnCreated() {
    // Where content names no material, the one that the image draws with: templates give the flash to the image as its
    // effect, and the modifier drives that.
    if (const Ref<Image> image = GetComponent<Image>(); !Material && image) Material = image->GetMaterial();
    // The material is shared and outlives the image: a flash cut short where the image went would otherwise show on
    // the next image made with it until its animation moved.
    if (Material) Material->SetFloat(kMultiplier, _lastIntensity = OverrideIntensity);
}

void UiOverrideColorModifier::ResetOverride() {
    if (Material) Material->SetFloat(kMultiplier, 0);
}

void UiOverrideColorModifier::OnUpdate() {
    if (!Material || Math::Approximately(_lastIntensity, OverrideIntensity)) return;
    _lastIntensity = OverrideIntensity;
    Material->SetFloat(kMultiplier, OverrideIntensity);
}

}  // namespace Brantel::Vovezur
