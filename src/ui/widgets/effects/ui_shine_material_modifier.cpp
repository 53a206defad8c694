/*
 * Writes a progress value into the material's mask property, at once through SetProgress, or from
 * OnUpdate when polling is on and the field has changed since the last poll.
 */
#include "ui/widgets/effects/ui_shine_material_modifier.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/material.h"

namespace Brantel::Vovezur {
namespace {

const PropertyId kMaskProgress("_MaskProgress");

}  // namespace

DESCRIBE(UIShineMaterialModifier) {
    FIELD(Material);
    FIELD(Image, OptionalReference());
    FIELD(_progress);
    FIELD(_runInUpdate);
}

void UIShineMaterialModifier::SetProgress(float progress) {
    _progress = progress;
    if (Material) Material->SetFloat(kMaskProgress, progress);
}

void UIShineMaterialModifier::OnCreated() {
    _prevProgress = _progress;
    // An image that is already set leaves Material as it is, while one found on the object
    // replaces it.
    if (Image) return;
    Image = GetComponent<Brantel::Image>();
    if (Image) Material = Image->GetMaterial();
}

void UIShineMaterialModifier::OnUpdate() {
    if (!_runInUpdate || _progress == _prevProgress) return;
    _prevProgress = _progress;
    if (Material) Material->SetFloat(kMaskProgress, _progress);
}

}  // namespace Brantel::Vovezur
