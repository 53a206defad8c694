#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel {

/// Hands an object that was placed in a scene to a pool, when it starts.
class PreRuntimePoolItem : public Component {
public:
    std::string poolName;
    std::string prefabName;
    bool despawnOnStart = false;
    bool doNotReparent = false;

private:
    void OnStart() override;
};

/// Despawns its object when the particles on it have run out.
class ParticleSystemRecycler : public Component {
    void OnCreated() override;
};

}  // namespace Brantel
