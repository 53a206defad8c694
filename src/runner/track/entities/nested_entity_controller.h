#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class ThemedAsset;
class VovezurEntity;

/// Spawns and despawns the entities inside a themed asset along with it.
class NestedEntityController : public Component {
private:
    DESCRIBED(NestedEntityController);

    void OnCreated() override;
    void SpawnEntities();
    void DespawnEntities();

    Ref<ThemedAsset> _asset;
    std::vector<Ref<VovezurEntity>> _nestedEntities;
};

}  // namespace Brantel::Vovezur
