/*
 * Keeps effect instances by template name, each tagged with the stumble group that last showed it,
 * so one group's effects can be hidden together.
 */
#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "runner/character/stumble/stumble_config.h"
#include "runner/character/stumble/stumble_effects.h"

namespace Brantel::Vovezur {

/// Shows stumble effects, keeping one instance of each template.
class CharacterStumbleVisuals {
public:
    /// A null template shows nothing.
    void AddAndShowEffect(StumbleGroup group, Ref<StumbleEffectBase> effect, Ref<Transform> effectsRoot,
                          Ref<Transform> characterTransform, Ref<ModelAttachPoints> characterAttachPoints);
    void HideEffects(StumbleGroup group);
    void HideAll();
    void ApplyTheme(Shared<ThemeConfig> theme);

private:
    struct EffectInstance {
        StumbleGroup CurrentGroup = StumbleGroup::Default;
        Ref<StumbleEffectBase> Effect;
    };

    OrderedMap<std::string, EffectInstance> _effectInstances;
    // Remembered for instances made later. While it is null, new effects get no theme and existing
    // ones keep their look.
    Shared<ThemeConfig> _currentTheme;
};

}  // namespace Brantel::Vovezur
