#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "runner/track/effects/legendary_prefab.h"

namespace Brantel::Vovezur {

class CharacterMotor;
class ThemeConfig;

/// Keeps one of each of the loaded theme's set pieces, and moves them along with the run.
class ThemeLegendariesController : public Component {
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void HandleThemePrepared(const Shared<ThemeConfig>& config);
    void OnGameEnded();
    void OnWorldRepositioned(float distance);
    /// Destroys every set piece and forgets them.
    void DestroyInstance();

    Ref<CharacterMotor> _motor;
    std::vector<LegendaryPrefabInstance> _instances;
};

}  // namespace Brantel::Vovezur
