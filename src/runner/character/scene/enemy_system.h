/*
 * Lets a scene component name its chaser, and passes that reference on through an abstract
 * interface, so that callers need not know the component.
 */
#pragma once

#include "core/systems/scene_systems.h"
#include "runner/character/chaser/chaser_behaviour.h"

namespace Brantel::Vovezur {

/// Hands out the chaser of the scene.
class EnemySystem {
public:
    virtual ~EnemySystem() = default;
    virtual Ref<Vovezur::ChaserBehaviour> ChaserBehaviour() const = 0;
};

class MainEnemySystemData : public Component {
public:
    Ref<ChaserBehaviour> Enemy;
};

class MainEnemySystem : public DataThemeSystem<MainEnemySystemData, EnemySystem>, public EnemySystem {
public:
    // The component must be in place before this is called.
    Ref<Vovezur::ChaserBehaviour> ChaserBehaviour() const override { return _data->Enemy; }
};

}  // namespace Brantel::Vovezur
