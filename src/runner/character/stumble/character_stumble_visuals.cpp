/*
 * Shows stumble effects from a table of reusable instances. An effect is created when its
 * template's name is first needed, and hiding keeps it for the next show. The hide and theme calls
 * walk the same table.
 */
#include "runner/character/stumble/character_stumble_visuals.h"

#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

void CharacterStumbleVisuals::AddAndShowEffect(StumbleGroup group, Ref<StumbleEffectBase> effect,
                                               Ref<Transform> effectsRoot, Ref<Transform> characterTransform,
                                               Ref<ModelAttachPoints> characterAttachPoints) {
    if (!effect) return;
    // The name is the key, so two templates with the same name share one instance.
    Ref<StumbleEffectBase> instance = _effectInstances.GetOrDefault(effect->ObjectName()).Effect;
    if (!instance) {
        instance = Instantiate(effect, effectsRoot);
        // A new instance catches up with a theme that was applied before it existed.
        if (_currentTheme) instance->ApplyTheme(*_currentTheme);
    }
    // Rewritten at each show: an effect shown for one group and then another is hidden only with
    // the second.
    _effectInstances.Set(effect->ObjectName(), EffectInstance{group, instance});
    instance->AttachToCharacter(characterTransform, characterAttachPoints);
    instance->Show();
}

void CharacterStumbleVisuals::HideEffects(StumbleGroup group) {
    for (const EffectInstance& instance : _effectInstances.Values()) {
        if (instance.Effect && instance.CurrentGroup == group) instance.Effect->Hide();
    }
}

void CharacterStumbleVisuals::HideAll() {
    for (const EffectInstance& instance : _effectInstances.Values()) {
        if (instance.Effect) instance.Effect->Hide();
    }
}

void CharacterStumbleVisuals::ApplyTheme(Shared<ThemeConfig> theme) {
    _currentTheme = std::move(theme);
    for (const EffectInstance& instance : _effectInstances.Values()) {
        if (instance.Effect && _currentTheme) instance.Effect->ApplyTheme(*_currentTheme);
    }
}

}  // namespace Brantel::Vovezur
