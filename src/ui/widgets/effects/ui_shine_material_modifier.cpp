#include "ui/widgets/effects/ui_shine_material_modifier.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/material.h"

namespace Brantel::Vovezur {
namespace {

const PropertyId kMaskProgress("_MaskProgress");

}  // namespace

DESCRIBE(UIShineMaterialModifier) {
    FIELD(Material);
    FIELD(_progress);
    FIELD(_runInUpdate);
}

void UIShineMaterialModifier::SetProgress(float progress) {
    _prevProgress = _progress = progress;
    if (Material) Material->SetFloat(kMaskProgress, progress);
}

void UIShineMaterialModifier::OnCreated() {
    if (const Ref<Image> image = GetComponent<Image>(); !Material && image && image->GetMaterial()) {
        Material = image->GetMaterial()->Clone();
        image->SetMaterial(Material);
    }
    SetProgress(_progress);
}

void UIShineMaterialModifier::OnUpdate() {
    if (_runInUpdate && _progress != _prevProgress) SetProgress(_progress);
}

}  // namespace Brantel::Vovezur
