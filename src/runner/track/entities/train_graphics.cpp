/*
 * Gives each train clones of its materials, so that moving or blinking one train leaves the source
 * materials untouched. CacheMaterials swaps the clones into the child renderers on start, and
 * Displace writes its position to each clone. The blinker tweens the main colour of the clone made
 * from the theme's Lights material, and changes nothing until the helper has made it.
 */
#include "runner/track/entities/train_graphics.h"

#include <utility>
#include <vector>

#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/effects/shader_constants.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

DESCRIBE(TrainMaterialHelper) {}

DESCRIBE(MovingTrainBlinkerConfig) {
    FIELD(Animation);
    FIELD(Duration);
    FIELD(Loops);
}

DESCRIBE(MovingTrainBlinker) {
    FIELD(_config);
    METHOD(OnCharacterEnter);
}

std::vector<Ref<Renderer>> TrainMaterialHelper::RendererHelper;
std::vector<Shared<Material>> TrainMaterialHelper::MaterialHelper;

void TrainMaterialHelper::CacheMaterials() {
    _materialCache.Clear();
    _materials.clear();
    constexpr std::size_t kHelperCapacity = 5;
    RendererHelper.reserve(kHelperCapacity);
    MaterialHelper.reserve(kHelperCapacity);
    RendererHelper = GetComponentsInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : RendererHelper) {
        MaterialHelper.clear();
        for (const Shared<Material>& source : renderer->SharedMaterials()) {
            // Keyed by source, so renderers that share a material go on sharing one copy: three
            // renderers on one source yield one clone and one entry in _materials, which Displace
            // sets once.
            Shared<Material>& copy = _materialCache[source];
            if (!copy) {
                copy = source->Clone();
                copy->SetName("[CACHED]" + source->Name());
                copy->SetQueue(source->Queue() + 1);
                _materials.push_back(copy);
            }
            MaterialHelper.push_back(copy);
        }
        renderer->SetSharedMaterials(MaterialHelper);
    }
    RendererHelper.clear();
    MaterialHelper.clear();
}

void TrainMaterialHelper::Displace(float position) {
    for (const Shared<Material>& copy : _materials) {
        copy->SetFloat(ShaderConstants::_Displacement, position);
    }
}

void MovingTrainBlinker::OnCharacterEnter(Ref<CharacterMotor> /*motor*/) {
    // Ends a flash still running, so that two tweens never write the same colour.
    _tweener.Kill();
    _tweener = Tweens::Value(this, 0, 1, _config.Duration, [this](int value) { UpdateMaterial(value); })
                   .SetEase(_config.Animation)
                   .SetLoops(_config.Loops);
}

const Shared<Material>& MovingTrainBlinker::CachedMaterial() {
    if (_cachedMaterial) return _cachedMaterial;
    const Ref<TrainMaterialHelper> helper = GetObject().Parent()->GetComponentInChildren<TrainMaterialHelper>();
    const Shared<ThemeConfig>& theme = ThemeSystem::Instance().Theme();
    if (helper && theme) _cachedMaterial = helper->GetCachedMaterial(theme->Lights);
    // Read once, before UpdateMaterial first scales it; read after a 0 it would be black, and the
    // lights would stay dark. A failed lookup is not kept, so the next update tries again.
    if (_cachedMaterial) _color = _cachedMaterial->MainColor();
    return _cachedMaterial;
}

void MovingTrainBlinker::UpdateMaterial(int value) {
    if (const Shared<Material>& material = CachedMaterial()) material->SetMainColor(_color * static_cast<float>(value));
}

}  // namespace Brantel::Vovezur
